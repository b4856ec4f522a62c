#include "windows/practicewindow.h"

#include "controls/contentscroller.h"
#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "core/planfile.h"
#include "core/regionalsettings.h"
#include "desktop/accessibility.h"
#include "desktop/clearplace.h"
#include "desktop/windowframe.h"
#include "exercises/exercisetexts.h"
#include "exercises/kinds/fromdecimal.h"
#include "exercises/kindtable.h"
#include "numbers/readers.h"
#include "printing/classsetpages.h"
#include "printing/wholefile.h"
#include "windows/handin.h"
#include "windows/memorywindow.h"
#include "windows/setwindow.h"
#include "windows/workingwindow.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int MarkColumn = 1;
// The exercise's line whole, where the list shows it shortened.
constexpr int WholeLineRole = Qt::UserRole + 1;
// The lines the verdict has room for before the window grows.
constexpr int VerdictLines = 2;
// The marks are characters in the colour of the text, readable under any
// colour scheme; screen readers hear words.
constexpr char16_t RightMark[] = u"✓";
constexpr char16_t WrongMark[] = u"✗";

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The working window's title where it shows an exercise's solution.
QString SolutionTitle()
{
    return QStringLiteral("решение упражнения");
}

// What the solution box says of a working shown in its own window: the
// divisions, and for a number with a fraction the multiplications too.
QString WorkingNote(const radix::TExercise& exercise, const std::optional<radix::TWorkingRow>& row)
{
    const QString note = QStringLiteral("Решение — в окне «%1»: ").arg(SolutionTitle()) +
                         (exercise.Level == radix::TExerciseLevel::Fraction
                              ? QStringLiteral("деления целой части и умножения дробной.")
                              : QStringLiteral("деления числа на основание."));
    if (!row)
        return note;
    return note + QStringLiteral(" Первую неверную цифру даёт %1-я строка %2; она выделена.")
                      .arg(row->Row + 1)
                      .arg(row->Table == radix::TStepKind::Division ? QStringLiteral("делений")
                                                                    : QStringLiteral("умножений"));
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TPracticeWindow::TPracticeWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(QStringLiteral("тренировка"));
    // Announced as a window of its own, not as a plain filler.
    SetAccessibleRole(this, QAccessible::Window);
    DecimalSeparator = SystemDecimalSeparator();

    MakeChoosers();
    MakeExerciseParts();
    MakeSolutionBox();
    MakeButtons();
    LayOut();
    Connect();
    LoadVariant();
    SizeTheList();
    OnScreen(size()); // the cap first, which the sizes below count
    resize(OnScreen(FirstSize()));
    Held = size();
    FollowLatinKeys(this);
    AnswerBox->setFocus();
}

TPracticeWindow::~TPracticeWindow() = default;

// The variant, kind and level; the variant a random one.
void TPracticeWindow::MakeChoosers()
{
    VariantBox = new QSpinBox(this);
    VariantBox->setObjectName(QStringLiteral("VariantBox"));
    VariantBox->setRange(radix::MinVariant, radix::MaxVariant);
    // A typed number takes effect on Enter or when the focus leaves, not digit by digit.
    VariantBox->setKeyboardTracking(false);
    VariantBox->setAccessibleName(QStringLiteral("Вариант"));
    VariantBox->setValue(
        QRandomGenerator::global()->bounded(radix::MinVariant, radix::MaxVariant + 1));

    KindBox = new QComboBox(this);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->setAccessibleName(QStringLiteral("Вид упражнений"));
    for (const radix::TKindRow& row : radix::KindTable())
        KindBox->addItem(Text(radix::KindName(row.Kind)), static_cast<int>(row.Kind));
    LevelBox = new QComboBox(this);
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    LevelBox->setAccessibleName(QStringLiteral("Уровень"));
    OfferLevels(radix::KindTable().front().Kind);
}

void TPracticeWindow::OfferLevels(radix::TExerciseKind kind)
{
    const std::vector<radix::TExerciseLevel> levels = radix::KindLevels(kind);
    LevelBox->setEnabled(levels.size() > 1 && !OpenPlan);
    const bool offered = std::cmp_equal(LevelBox->count(), levels.size()) &&
                         std::ranges::all_of(levels, [this](radix::TExerciseLevel level) {
                             return LevelBox->findData(static_cast<int>(level)) >= 0;
                         });
    if (offered)
        return;
    const QSignalBlocker blocker(LevelBox);
    const QVariant chosen = LevelBox->currentData();
    LevelBox->clear();
    for (radix::TExerciseLevel level : levels)
        LevelBox->addItem(Text(radix::LevelName(level)), static_cast<int>(level));
    LevelBox->setCurrentIndex(std::max(0, LevelBox->findData(chosen)));
}

// The list of the exercises and the one shown: its text, the answer box, the
// verdict and the tally.
void TPracticeWindow::MakeExerciseParts()
{
    ExerciseList = new QTreeWidget(this);
    ExerciseList->setObjectName(QStringLiteral("ExerciseList"));
    ExerciseList->setAccessibleName(QStringLiteral("Упражнения"));
    // The headings are for screen readers; the label above names the list.
    ExerciseList->setHeaderLabels({QStringLiteral("Упражнение"), QStringLiteral("Отметка")});
    ExerciseList->setHeaderHidden(true);
    ExerciseList->setRootIsDecorated(false);
    ExerciseList->setUniformRowHeights(true);
    ExerciseList->setAllColumnsShowFocus(true);
    ExerciseList->setSelectionMode(QAbstractItemView::SingleSelection);
    ExerciseList->header()->setStretchLastSection(false);
    ExerciseList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ExerciseList->header()->setSectionResizeMode(MarkColumn, QHeaderView::ResizeToContents);
    ExerciseList->header()->setSectionsMovable(false);
    ExerciseList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExerciseList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As high as its ten exercises, and as wide as the longest any variant
    // has, so the window keeps its size from variant to variant.
    ExerciseList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ExerciseList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    NumberLabel = new QLabel(this);
    NumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    NumberLabel->setTextFormat(Qt::PlainText);
    ExerciseLabel = new QLabel(this);
    ExerciseLabel->setObjectName(QStringLiteral("ExerciseLabel"));
    ExerciseLabel->setTextFormat(Qt::PlainText);
    QFont large = ExerciseLabel->font();
    if (large.pixelSize() > 0)
        large.setPixelSize(large.pixelSize() * 7 / 5);
    else
        large.setPointSizeF(large.pointSizeF() * 1.4);
    ExerciseLabel->setFont(large);
    ExerciseFont = large;
    // As wide as the longest exercise of any variant, so the window keeps its size.
    ExerciseLabel->setMinimumWidth(
        ExerciseLabel->fontMetrics().horizontalAdvance(QStringLiteral("888888,888888₁₆ → ?₁₆")));
    // Where the answer is cut, a line of its own says so; the line is kept
    // empty for the others, so the window keeps its layout.
    CutLabel = new QLabel(this);
    CutLabel->setObjectName(QStringLiteral("CutLabel"));
    CutLabel->setTextFormat(Qt::PlainText);
    CutLabel->setMinimumHeight(CutLabel->fontMetrics().height());

    AnswerBox = new QLineEdit(this);
    AnswerBox->setObjectName(QStringLiteral("AnswerBox"));
    AnswerBox->setAccessibleName(QStringLiteral("Ответ"));
    // Room for the longest answer: twelve digits, a point and a minus.
    AnswerBox->setMinimumWidth(AnswerBox->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                   (radix::MaxExerciseDigits + 2) +
                               AnswerBox->fontMetrics().averageCharWidth() * 2);
    VerdictLabel = new QLabel(this);
    VerdictLabel->setObjectName(QStringLiteral("VerdictLabel"));
    VerdictLabel->setTextFormat(Qt::PlainText);
    VerdictLabel->setWordWrap(true);
    QFont bold = VerdictLabel->font();
    bold.setBold(true);
    VerdictLabel->setFont(bold);
    // Room for two lines, so that the window keeps its size for most
    // verdicts (ShowVerdict makes room for more): as high as two lines are
    // laid out, which may be more than twice the font's line spacing.
    VerdictLabel->setText(QStringList(VerdictLines, QStringLiteral("X")).join(QLatin1Char('\n')));
    VerdictRoom = VerdictLabel->heightForWidth(QWIDGETSIZE_MAX);
    VerdictLabel->clear();
    VerdictLabel->setMinimumHeight(VerdictRoom);
    VerdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TallyLabel = new QLabel(this);
    TallyLabel->setObjectName(QStringLiteral("TallyLabel"));
    TallyLabel->setTextFormat(Qt::PlainText);
}

void TPracticeWindow::MakeSolutionBox()
{
    SolutionBox = new QPlainTextEdit(this);
    SolutionBox->setObjectName(QStringLiteral("SolutionBox"));
    SolutionBox->setAccessibleName(QStringLiteral("Решение"));
    SolutionBox->setReadOnly(true);
    SolutionBox->setTabChangesFocus(true);
    SolutionBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The groups of digits stand in columns.
    SolutionBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for five lines at least: a long expansion wraps to three, groups
    // take two; a longer solution gets the lines it has (SizeSolutionBox).
    SolutionBox->setFixedHeight(LeastSolutionHeight());
}

int TPracticeWindow::LeastSolutionHeight() const
{
    return SolutionBox->fontMetrics().lineSpacing() * 5 +
           2 * (SolutionBox->frameWidth() +
                static_cast<int>(SolutionBox->document()->documentMargin()));
}

// The solution box's height for the text, its wrapped lines whole.
int TPracticeWindow::SolutionBoxHeight(const QString& text) const
{
    const int margin = static_cast<int>(SolutionBox->document()->documentMargin());
    const int width = std::max(1, SolutionBox->viewport()->width() - 2 * margin -
                                      SolutionBox->verticalScrollBar()->sizeHint().width());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, SolutionBox->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            height += row.height();
        }
        layout.endLayout();
    }
    // A margin more below the text: the box scrolls where its last line
    // comes nearer its edge than that.
    return static_cast<int>(std::ceil(height)) + 2 * SolutionBox->frameWidth() + 3 * margin;
}

// The solution box as high as the text needs and no lower than its five
// lines, but no higher than the screen's room leaves beside the rest of the
// window: beyond that the box scrolls.
void TPracticeWindow::SizeSolutionBox(const QString& text)
{
    const int least = LeastSolutionHeight();
    // The content's own height, not the scroller's, which the cap bounds.
    ActivateLayouts();
    const QWidget* content = Scroller->widget();
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(content->width())
                                                    : content->minimumSizeHint().height();
    const int rest = needed - SolutionBox->height();
    const int room = std::max(least, Scroller->CappedHeight() - rest);
    SolutionBox->setFixedHeight(std::clamp(SolutionBoxHeight(text), least, room));
}

// Enter belongs to the answer box; a button takes it only with the focus.
void TPracticeWindow::MakeButtons()
{
    CheckButton = FocusOnlyButton(QStringLiteral("&Проверить"), "CheckButton", this);
    SolutionButton = FocusOnlyButton(QStringLiteral("Показать &решение"), "SolutionButton", this);
    NextButton = FocusOnlyButton(QStringLiteral("&Следующее"), "NextButton", this);
    CloseButton = FocusOnlyButton(QStringLiteral("&Закрыть"), "CloseButton", this);
    PrintButton = FocusOnlyButton(QStringLiteral("Пе&чать…"), "PrintButton", this);
    PdfButton = FocusOnlyButton(QStringLiteral("Сохранить PD&F…"), "PdfButton", this);
    SetButton = FocusOnlyButton(QStringLiteral("Ко&нтрольная…"), "SetButton", this);
    OpenPlanButton = FocusOnlyButton(QStringLiteral("Открыть з&адание…"), "OpenPlanButton", this);
    HandInButton = FocusOnlyButton(QStringLiteral("Сдать рабо&ту…"), "HandInButton", this);
}

// The choosers on top, the list beside the exercise, the solution below;
// Tab goes from the choosers through the list to the answer and its buttons.
void TPracticeWindow::LayOut()
{
    auto* choosers = new QGridLayout;
    choosers->addWidget(BuddyLabel(QStringLiteral("&Вариант:"), VariantBox, this), 0, 0);
    choosers->addWidget(VariantBox, 0, 1);
    choosers->addWidget(BuddyLabel(QStringLiteral("Ви&д:"), KindBox, this), 0, 2);
    choosers->addWidget(KindBox, 0, 3);
    choosers->addWidget(BuddyLabel(QStringLiteral("&Уровень:"), LevelBox, this), 1, 2);
    choosers->addWidget(LevelBox, 1, 3);
    choosers->setColumnStretch(3, 1);

    auto* list = new QVBoxLayout;
    list->addWidget(BuddyLabel(QStringLiteral("Упра&жнения:"), ExerciseList, this));
    list->addWidget(ExerciseList);
    list->addStretch();

    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(BuddyLabel(QStringLiteral("&Ответ:"), AnswerBox, this));
    answerRow->addWidget(AnswerBox, 1);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(CheckButton);
    checkRow->addWidget(SolutionButton);
    auto* exercise = new QVBoxLayout;
    exercise->addWidget(NumberLabel);
    exercise->addWidget(ExerciseLabel);
    exercise->addWidget(CutLabel);
    exercise->addLayout(answerRow);
    exercise->addLayout(checkRow);
    exercise->addWidget(VerdictLabel);
    exercise->addStretch();
    exercise->addWidget(NextButton);
    exercise->addWidget(TallyLabel);

    auto* middle = new QHBoxLayout;
    middle->addLayout(list);
    middle->addLayout(exercise, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    buttons->addWidget(OpenPlanButton);
    buttons->addWidget(HandInButton);
    buttons->addWidget(SetButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    // The whole window scrolls where the screen is too low for it.
    auto* body = new QWidget(this);
    auto* content = new QVBoxLayout(body);
    content->addLayout(choosers);
    content->addLayout(middle, 1);
    content->addWidget(BuddyLabel(QStringLiteral("Решение:"), SolutionBox, this));
    content->addWidget(SolutionBox);
    content->addLayout(buttons);
    Scroller = new TContentScroller(body, TContentScroller::TWidths::Content, this);
    Scroller->setObjectName(QStringLiteral("PracticeScroller"));
    auto* window = new QVBoxLayout(this);
    // The content keeps the margins of a window's own layout.
    content->setContentsMargins(window->contentsMargins());
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(Scroller);

    QWidget* const order[] = {VariantBox,  KindBox,        LevelBox,   ExerciseList, AnswerBox,
                              CheckButton, SolutionButton, NextButton, SolutionBox,  CloseButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The page's buttons come before the window's own.
    QWidget::setTabOrder(SolutionBox, PrintButton);
    QWidget::setTabOrder(PrintButton, PdfButton);
    QWidget::setTabOrder(PdfButton, OpenPlanButton);
    QWidget::setTabOrder(OpenPlanButton, HandInButton);
    QWidget::setTabOrder(HandInButton, SetButton);
    QWidget::setTabOrder(SetButton, CloseButton);
}

void TPracticeWindow::Connect()
{
    connect(VariantBox, &QSpinBox::valueChanged, this, &TPracticeWindow::LoadVariant);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &TPracticeWindow::LoadVariant);
    connect(LevelBox, &QComboBox::currentIndexChanged, this, &TPracticeWindow::LoadVariant);
    connect(ExerciseList, &QTreeWidget::currentItemChanged, this,
            &TPracticeWindow::ShowSelectedExercise);
    // Enter on an exercise of the list goes on to its answer.
    connect(ExerciseList, &QTreeWidget::itemActivated, this, &TPracticeWindow::FocusAnswer);
    connect(AnswerBox, &QLineEdit::returnPressed, this, &TPracticeWindow::EnterTheAnswer);
    connect(CheckButton, &QPushButton::clicked, this, &TPracticeWindow::CheckTheAnswer);
    connect(SolutionButton, &QPushButton::clicked, this, &TPracticeWindow::ShowSolution);
    connect(NextButton, &QPushButton::clicked, this, &TPracticeWindow::GoToNextExercise);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(PrintButton, &QPushButton::clicked, this, &TPracticeWindow::PrintVariant);
    connect(PdfButton, &QPushButton::clicked, this, &TPracticeWindow::SaveVariantPdf);
    connect(SetButton, &QPushButton::clicked, this, &TPracticeWindow::OpenSetWindow);
    connect(OpenPlanButton, &QPushButton::clicked, this, &TPracticeWindow::ChoosePlanFile);
    connect(HandInButton, &QPushButton::clicked, this, &TPracticeWindow::HandIn);
}

// The list as wide as the longest exercise line any variant has ("10.
// 255,87₁₀ → ?₁₆ (до 4 знаков)", "10. CD,CC₁₅ → ?₁₀ (до 3 знаков)"), with
// the margins the style
// gives an item's text, and its mark column.
void TPracticeWindow::SizeTheList()
{
    const QFontMetrics metrics = ExerciseList->fontMetrics();
    const int textMargin =
        ExerciseList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ExerciseList) + 1;
    int longest = 0;
    for (const QString& line : {QStringLiteral("10. 888,88₁₀ → ?₁₆ (до 12 знаков)"),
                                QStringLiteral("10. DD,DD₁₅ → ?₁₀ (до 12 знаков)"),
                                QStringLiteral("10. 888,888888₁₀ → ?₁₆"),
                                // A code's second line.
                                QStringLiteral("(дополнительный код, 16 бит) → ?₁₀")})
        longest = std::max(longest, metrics.horizontalAdvance(line));
    ListTextRoom = longest + metrics.averageCharWidth();
    const int mark = std::max(metrics.horizontalAdvance(QString::fromUtf16(RightMark)),
                              metrics.horizontalAdvance(QString::fromUtf16(WrongMark)));
    // The header, hidden as it is, still sizes the mark column after its heading.
    const QHeaderView* header = ExerciseList->header();
    const int markColumn =
        std::max({mark + 2 * textMargin + metrics.averageCharWidth(),
                  header->sectionSize(MarkColumn), header->sectionSizeHint(MarkColumn)});
    ExerciseList->setMinimumWidth(ListTextRoom + 2 * textMargin + markColumn +
                                  2 * ExerciseList->frameWidth());
}

void TPracticeWindow::Choose(std::optional<int> variant, radix::TExerciseKind kind,
                             radix::TExerciseLevel level)
{
    {
        const QSignalBlocker variantBlocker(VariantBox);
        const QSignalBlocker kindBlocker(KindBox);
        const QSignalBlocker levelBlocker(LevelBox);
        if (variant)
            VariantBox->setValue(*variant);
        KindBox->setCurrentIndex(KindBox->findData(static_cast<int>(kind)));
        OfferLevels(kind);
        LevelBox->setCurrentIndex(std::max(0, LevelBox->findData(static_cast<int>(level))));
    }
    LoadVariant();
}

void TPracticeWindow::KeepClearOf(QWidget* window, const QList<QRect>& parts)
{
    assert(!parts.isEmpty());
    KeptWindow = window;
    KeptParts = parts;
}

void TPracticeWindow::PlaceClearOfOtherWindows()
{
    // Its size as it opens, its fonts and style applied.
    ensurePolished();
    ActivateLayouts();
    resize(OnScreen(Largest.isValid() ? size() : FirstSize()));
    Held = size();
    // Where no place is clear of the other windows, it opens beside the
    // window kept in view, which moves to make room where it can.
    if (!::PlaceClearOfOtherWindows(this, TWorkingWindow::UsualSize) && KeptWindow &&
        KeptWindow->isVisible())
        PlaceBeside(this, size(), KeptWindow, KeptParts.front());
}

// The least width, so that the window fits beside the converter centred on a
// screen 1280 pixels wide; all the height it would like.
QSize TPracticeWindow::FirstSize() const
{
    return {minimumSizeHint().width(), sizeHint().height()};
}

// The window's layout and its content's, now: what is measured or shown next
// stands where it will be drawn.
void TPracticeWindow::ActivateLayouts() const
{
    Scroller->Activate();
}

// A size no larger than the room on the window's screen, its frame counted
// as the window manager draws it (or the kept window's, before this one has
// one); the content scrolls in what the room allows.
QSize TPracticeWindow::OnScreen(QSize size)
{
    const QScreen* shown = screen();
    if (!shown)
        return size;
    QMargins frame = FrameMargins(this);
    if (frame.isNull() && KeptWindow)
        frame = FrameMargins(KeptWindow);
    const QSize room = FrameRoom(shown).size().shrunkBy(frame);
    Scroller->SetHeightCap(room.height());
    return size.boundedTo(room);
}

// The largest size any exercise of any kind and level needs, found once; the
// choice shown is kept.
QSize TPracticeWindow::LargestSize()
{
    if (Largest.isValid())
        return Largest;
    Measuring = true;
    const int kind = KindBox->currentIndex();
    const int level = LevelBox->currentIndex();
    const int exercise = std::max(0, CurrentExercise());
    const QString answer = AnswerBox->text();
    // The verdict shown, which may be a hint that no record keeps.
    const QString verdict = VerdictLabel->text();
    QSize largest = size();
    int longestHeight = 0;
    for (int k = 0; k < KindBox->count(); ++k) {
        KindBox->setCurrentIndex(k);
        for (int l = 0; l < LevelBox->count(); ++l) {
            LevelBox->setCurrentIndex(l);
            // Each exercise with the longest of its usual verdicts.
            for (int i = 0; i < static_cast<int>(ItemCount()); ++i) {
                ShowExercise(i);
                const radix::TItem& item = Session->Items()[static_cast<std::size_t>(i)];
                ShowVerdict(LongestVerdict(item));
                largest = largest.expandedTo(NeededSize(largest.width()));
                // The solutions the box shows itself, in place of a note on a window's.
                const bool inBox =
                    std::holds_alternative<radix::TTask>(item) ||
                    (std::holds_alternative<radix::TExercise>(item) &&
                     std::get<radix::TExercise>(item).Kind != radix::TExerciseKind::FromDecimal);
                if (const QString solution = inBox ? BoxSolution(item) : QString();
                    SolutionBoxHeight(solution) > longestHeight) {
                    longestHeight = SolutionBoxHeight(solution);
                    LongestSolution = solution;
                }
            }
        }
    }
    KindBox->setCurrentIndex(kind);
    LevelBox->setCurrentIndex(level);
    ExerciseList->setCurrentItem(ExerciseList->topLevelItem(exercise));
    AnswerBox->setText(answer);
    ShowVerdict(verdict);
    // The box as high as the longest solution needs, where the screen has room.
    const int box = SolutionBox->height();
    SizeSolutionBox(LongestSolution);
    largest.rheight() += std::max(0, SolutionBox->height() - box);
    Measuring = false;
    Largest = largest;
    return largest;
}

// The size the layout needs at least at a width, its wrapped texts whole.
QSize TPracticeWindow::NeededSize(int width) const
{
    ActivateLayouts();
    width = std::max(width, minimumSizeHint().width());
    return {width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                 : minimumSizeHint().height()};
}

// Where what is shown needs more room than the window has, it grows at once
// to the largest any exercise needs, so that it keeps that size from then on.
void TPracticeWindow::HoldSize()
{
    if (Measuring || !layout())
        return;
    // Qt may have enlarged the window already, as far as what is shown needs.
    const QSize needed = NeededSize(width());
    const bool fits = Held.isValid() && size() == Held && needed.width() <= width() &&
                      needed.height() <= height();
    if (Held.isValid() && !fits)
        resize(OnScreen(
            size().expandedTo(LargestSize()).expandedTo(NeededSize(LargestSize().width()))));
    Held = size();
}

void TPracticeWindow::Open()
{
    show();
    raise();
    activateWindow();
}

int TPracticeWindow::Variant() const
{
    return VariantBox->value();
}

int TPracticeWindow::CurrentExercise() const
{
    return ExerciseList->indexOfTopLevelItem(ExerciseList->currentItem());
}

TPracticeWindow::TChoice TPracticeWindow::ShownChoice() const
{
    return {Variant(), static_cast<radix::TExerciseKind>(KindBox->currentData().toInt()),
            static_cast<radix::TExerciseLevel>(LevelBox->currentData().toInt())};
}

// A new variant, kind or level: its ten exercises, with the marks they got
// while the window was open.
void TPracticeWindow::LoadVariant()
{
    RunGuarded([this] {
        const auto kind = static_cast<radix::TExerciseKind>(KindBox->currentData().toInt());
        OfferLevels(kind);
        const auto [variant, chosenKind, level] = ShownChoice();
        const bool codes = radix::KindRow(kind).Family == radix::TKindFamily::Code;
        Session = OpenPlan ? PlanSession(variant) : &Book.Session(variant, chosenKind, level);
        const QSignalBlocker blocker(ExerciseList);
        ExerciseList->clear();
        // A code's line is longer than the list (its bits and the code's
        // name) and takes two lines; a task's would take more, so it stays
        // one line, whole in its tooltip.
        ExerciseList->setWordWrap(codes);
        ExerciseList->setUniformRowHeights(!codes);
        for (std::size_t i = 0; i < ItemCount(); ++i)
            new QTreeWidgetItem(ExerciseList);
        WriteExerciseTexts();
        ExerciseList->setCurrentItem(ExerciseList->topLevelItem(0));
        ShowExercise(0);
        ShowTally();
    });
}

// The exercises in the list, each with its mark.
void TPracticeWindow::WriteExerciseTexts()
{
    const QStringList lines = ListLines();
    for (std::size_t i = 0; i < ItemCount(); ++i) {
        const int index = static_cast<int>(i);
        QTreeWidgetItem* item = ExerciseList->topLevelItem(index);
        item->setData(
            0, WholeLineRole,
            Text(radix::ItemLine(index + 1, Session->Items()[i], DecimalSeparator, false)));
        item->setText(0, lines[index]);
        // A line longer than the list's room wraps onto a second line.
        const QFontMetrics metrics = ExerciseList->fontMetrics();
        const bool twoLines =
            ExerciseList->wordWrap() && metrics.horizontalAdvance(item->text(0)) > ListTextRoom;
        item->setSizeHint(0, twoLines ? QSize(0, metrics.lineSpacing() + metrics.height() + 4)
                                      : QSize());
        MarkExercise(index);
    }
}

// The list's lines. A task's text is longer than the list, and the tasks of
// a kind share most of their words ("Сколько целых чисел x удовлетворяют
// условию …? Основание системы счисления указывать не нужно."): where one
// of them does not fit, each shows the words that tell it from the others
// of its kind (its numbers, its expression), those that half the tasks or
// more have left out, and where that is still too long its beginning and
// end, the middle cut. The whole line is in the tooltip and is what screen
// readers say.
QStringList TPracticeWindow::ListLines() const
{
    const QFontMetrics metrics = ExerciseList->fontMetrics();
    const QString ellipsis = QString(QChar(0x2026));
    std::map<radix::TExerciseKind, QList<QStringList>> kindWords;
    QStringList texts;
    for (const radix::TItem& item : Session->Items()) {
        texts << Text(radix::ItemText(item, DecimalSeparator, false));
        if (std::holds_alternative<radix::TTask>(item))
            kindWords[radix::ItemKind(item)] << texts.back().split(QLatin1Char(' '));
    }
    // The words half the tasks of a kind or more have, where one does not fit.
    std::map<radix::TExerciseKind, QSet<QString>> shared;
    for (const auto& [kind, group] : kindWords) {
        const bool fits = std::ranges::all_of(group, [&](const QStringList& words) {
            return metrics.horizontalAdvance(QStringLiteral("10. ") +
                                             words.join(QLatin1Char(' '))) <= ListTextRoom;
        });
        if (fits || group.size() < 2)
            continue;
        std::map<QString, qsizetype> counts;
        for (const QStringList& words : group)
            for (const QString& word : QSet<QString>(words.begin(), words.end()))
                ++counts[word];
        QSet<QString>& common = shared[kind];
        for (const auto& [word, count] : counts)
            if (2 * count >= group.size())
                common.insert(word);
    }
    QStringList lines;
    // A task's forms of its line, shortest first.
    std::vector<QStringList> choices(Session->Items().size());
    for (std::size_t i = 0; i < Session->Items().size(); ++i) {
        const QString number = QStringLiteral("%1. ").arg(i + 1);
        const QString& text = texts[static_cast<qsizetype>(i)];
        const auto found = shared.find(radix::ItemKind(Session->Items()[i]));
        if (found == shared.end()) {
            lines << number + text;
            continue;
        }
        // The words kept, each run of words left out an ellipsis.
        const auto keep = [&](const auto& kept) {
            QStringList words;
            for (const QString& word : text.split(QLatin1Char(' '))) {
                if (kept(word))
                    words << word;
                else if (words.isEmpty() || words.back() != ellipsis)
                    words << ellipsis;
            }
            return words.join(QLatin1Char(' '));
        };
        const int room = ListTextRoom - metrics.horizontalAdvance(number);
        QString shown = keep([&](const QString& word) { return !found->second.contains(word); });
        // Still too long: its numbers and expressions, the words with
        // digits, where it has them.
        const auto hasDigits = [](const QString& word) {
            return std::ranges::any_of(word, [](QChar c) { return c.isNumber(); });
        };
        const QString numbers = keep(
            [&](const QString& word) { return !found->second.contains(word) && hasDigits(word); });
        // Shorter still: its first expression, the words with digits from
        // the first on and the signs and letters between them ("16:
        // BxyCF₁₆ + By3x₁₆.", "73₁₆ < x < 175₈?").
        QStringList expression;
        for (const QString& word : text.split(QLatin1Char(' '))) {
            if (hasDigits(word) || (!expression.isEmpty() && word.size() == 1))
                expression << word;
            else if (!expression.isEmpty())
                break;
        }
        // The shortest form first; the next ones where two lines would look alike.
        QStringList forms;
        if (metrics.horizontalAdvance(shown) > room && hasDigits(numbers)) {
            forms << ellipsis + QLatin1Char(' ') + expression.join(QLatin1Char(' ')) +
                         QLatin1Char(' ') + ellipsis;
            forms << numbers;
        }
        forms << shown << text;
        for (QString& form : forms) {
            // One ellipsis where words and the cut middle meet.
            form.replace(QRegularExpression(QStringLiteral("…( …)+")), ellipsis);
            form = number + metrics.elidedText(form, Qt::ElideMiddle, room)
                                .replace(QRegularExpression(QStringLiteral("…+ ?…")), ellipsis);
        }
        choices[i] = forms;
        lines << forms.front();
    }
    // Lines alike take their next forms, while they have any.
    for (bool alike = true; alike;) {
        alike = false;
        for (qsizetype i = 0; i < lines.size(); ++i)
            for (qsizetype j = 0; j < i; ++j) {
                if (lines[i].section(QLatin1Char(' '), 1) != lines[j].section(QLatin1Char(' '), 1))
                    continue;
                for (const qsizetype k : {i, j}) {
                    QStringList& forms = choices[static_cast<std::size_t>(k)];
                    if (forms.size() > 1) {
                        forms.removeFirst();
                        lines[k] = forms.front();
                        alike = true;
                    }
                }
            }
    }
    return lines;
}

// A window sized before its frame was known (the room it then had was the
// whole screen's) keeps to the room once the window system has told its
// frame: an X11 window manager tells it with an exposure, without a move.
void TPracticeWindow::KeepToTheRoom()
{
    if (FrameMargins(this).isNull())
        return;
    const QSize fitting = OnScreen(size());
    if (fitting == size())
        return;
    // The solution box no higher than the smaller room leaves it.
    if (Largest.isValid())
        SizeSolutionBox(LongestSolution);
    resize(fitting);
    Held = size();
}

void TPracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* handle = windowHandle(); handle && handle != FramedWindow) {
        FramedWindow = handle;
        handle->installEventFilter(this);
    }
}

bool TPracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FramedWindow &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move))
        QMetaObject::invokeMethod(this, &TPracticeWindow::KeepToTheRoom, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// New regional settings: the exercises written with their separator.
void TPracticeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    DecimalSeparator = SystemDecimalSeparator();
    WriteExerciseTexts();
    const QString answer = AnswerBox->text();
    ShowExercise(CurrentExercise());
    AnswerBox->setText(answer);
}

void TPracticeWindow::ShowSelectedExercise()
{
    ShowExercise(CurrentExercise());
}

void TPracticeWindow::ShowExercise(int index)
{
    if (index < 0 || index >= static_cast<int>(ItemCount()))
        return;
    NumberLabel->setText(QStringLiteral("Упражнение %1 из %2").arg(index + 1).arg(ItemCount()));
    const radix::TItemRecord& record = Session->Record(static_cast<std::size_t>(index));
    AnswerBox->setText(Text(record.Answer));
    ShowVerdict(record.Verdict
                    ? Text(radix::VerdictText(*record.Verdict, record.Mistake, DecimalSeparator))
                    : QString());
    SolutionBox->clear();
    ShowItem(Session->Items()[static_cast<std::size_t>(index)]);
    HoldSize();
}

// The exercise's text, its font and room, and the line below it.
void TPracticeWindow::ShowItem(const radix::TItem& item)
{
    const bool task = std::holds_alternative<radix::TTask>(item);
    // A task's words wrap, in the usual font, on room for six lines or more; a
    // conversion keeps to one line in the large font, and a code (a 16-bit
    // code and its arrow may be wider than the column) wraps in it.
    ExerciseLabel->setWordWrap(!std::holds_alternative<radix::TExercise>(item));
    ExerciseLabel->setFont(task ? font() : ExerciseFont);
    ExerciseLabel->setMinimumHeight(task ? fontMetrics().lineSpacing() * 6 : 0);
    ExerciseLabel->setAccessibleDescription(Text(radix::SpokenItem(item, DecimalSeparator)));
    if (task) {
        ExerciseLabel->setText(Text(radix::ItemText(item, DecimalSeparator, false)));
        // A task longer than six lines has all its lines: the window grows for them.
        const int width = std::max(ExerciseLabel->width(), ExerciseLabel->minimumWidth());
        ExerciseLabel->setMinimumHeight(
            std::max(fontMetrics().lineSpacing() * 6, ExerciseLabel->heightForWidth(width)));
        if (layout())
            ActivateLayouts();
        CutLabel->clear();
        return;
    }
    if (const auto* code = std::get_if<radix::TCodeExercise>(&item)) {
        ShowCodeExercise(*code);
        return;
    }
    const radix::TExercise& exercise = std::get<radix::TExercise>(item);
    // The textbook form without its cut note, which the line below says in full.
    const QString text = Text(radix::ExerciseText(exercise, DecimalSeparator));
    ExerciseLabel->setText(text.chopped(Text(radix::CutNote(exercise)).size()));
    CutLabel->setText(exercise.IsCut()
                          ? QStringLiteral("Ответ до %1-й цифры после %2, без "
                                           "округления.")
                                .arg(exercise.CutDigits)
                                .arg(Text(std::string(radix::SeparatorName(DecimalSeparator))))
                          : QString());
}

// The question in the large font, the code and the width on the line below.
void TPracticeWindow::ShowCodeExercise(const radix::TCodeExercise& exercise)
{
    // A word joiner keeps the "?" with its base's subscript when the line wraps.
    ExerciseLabel->setText(Text(radix::CodeQuestionText(exercise))
                               .replace(QStringLiteral("?₁₀"), QStringLiteral("?\u2060₁₀")));
    CutLabel->setText(Text(radix::CodeNoteText(exercise)));
}

// The height of the verdict label for a text at its width, as the label
// lays its plain text out, measured without showing the text.
int TPracticeWindow::VerdictHeight(const QString& text) const
{
    const QMargins margins = VerdictLabel->contentsMargins();
    const int extra = 2 * VerdictLabel->margin();
    const int width = VerdictLabel->width() - extra - margins.left() - margins.right();
    const QRect box = VerdictLabel->fontMetrics().boundingRect(
        0, 0, std::max(1, width), QWIDGETSIZE_MAX, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        text);
    return std::max(VerdictRoom, box.height() + extra + margins.top() + margins.bottom());
}

// A verdict wrapped at the label's width, all its lines shown: the window
// grows where they need more room than it has.
void TPracticeWindow::ShowVerdict(const QString& text)
{
    VerdictLabel->setMinimumHeight(VerdictHeight(text));
    VerdictLabel->setText(text);
    // The answer box is described by the verdict on it, for screen readers.
    if (!Measuring)
        AnswerBox->setAccessibleDescription(text);
    if (layout())
        ActivateLayouts();
    HoldSize();
}

// The longest of what the verdict may say of the item: what the answer box
// is to hold, why a text is no number, and the verdicts of the usual slips
// with the mistake named.
QString TPracticeWindow::LongestVerdict(const radix::TItem& item) const
{
    const std::string right = radix::ItemAnswerText(item, DecimalSeparator);
    const std::string reversed(right.rbegin(), right.rend());
    QStringList texts = {Text(radix::AskedAnswer(item))};
    const radix::TVerdict notANumber = radix::CheckItem("#", item);
    if (!radix::IsAttempt(notANumber))
        texts << Text(radix::RetryText(notANumber, item, DecimalSeparator));
    for (const std::string& wrong : {reversed, right + "1"}) {
        const radix::TVerdict verdict = radix::CheckItem(wrong, item);
        if (radix::IsAttempt(verdict))
            texts << Text(
                radix::VerdictText(verdict, radix::NamedMistake(item, wrong), DecimalSeparator));
    }
    return *std::ranges::max_element(texts, {}, [this](const QString& text) {
        return std::pair(VerdictHeight(text), text.size());
    });
}

// The verdict on an answer checked is said at once, as a live region's
// change is: its new name (the answer box has its new description too,
// ShowVerdict), and for a wrong answer or a text that is no number an alert.
void TPracticeWindow::AnnounceVerdict(bool wrong)
{
    QAccessibleEvent changed(VerdictLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (wrong) {
        QAccessibleEvent alert(VerdictLabel, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

// Enter checks the answer; on an answer found right, as it was checked, it
// goes on to the next exercise.
void TPracticeWindow::EnterTheAnswer()
{
    const int index = CurrentExercise();
    if (index >= 0) {
        const radix::TItemRecord& record = Session->Record(static_cast<std::size_t>(index));
        if (record.Verdict && record.Verdict->IsRight() &&
            AnswerBox->text().toStdString() == record.Answer) {
            GoToNextExercise();
            return;
        }
    }
    CheckTheAnswer();
}

void TPracticeWindow::CheckTheAnswer()
{
    RunGuarded([this] {
        const int index = CurrentExercise();
        if (index < 0)
            return;
        const auto at = static_cast<std::size_t>(index);
        const radix::TVerdict verdict =
            Session->Check(at, AnswerBox->text().toStdString(), NowText());
        // An empty box, or a text that is no number in any reading, is no
        // attempt: the exercise keeps its mark.
        if (!radix::IsAttempt(verdict)) {
            ShowVerdict(Text(radix::RetryText(verdict, Session->Items()[at], DecimalSeparator)));
            AnnounceVerdict(true);
            return;
        }
        ShowVerdict(
            Text(radix::VerdictText(verdict, Session->Record(at).Mistake, DecimalSeparator)));
        AnnounceVerdict(!verdict.IsRight());
        MarkExercise(index);
        ShowTally();
    });
}

void TPracticeWindow::ShowSolution()
{
    RunGuarded([this] {
        const int index = CurrentExercise();
        if (index < 0)
            return;
        const auto at = static_cast<std::size_t>(index);
        Session->ShowSolution(at, NowText());
        MarkExercise(index);
        ShowTally();
        const radix::TItem& item = Session->Items()[at];
        const auto* exercise = std::get_if<radix::TExercise>(&item);
        if (const auto* code = std::get_if<radix::TCodeExercise>(&item)) {
            ShowCodesOf(*code);
        } else if (exercise && exercise->Kind == radix::TExerciseKind::FromDecimal) {
            SolutionBox->setPlainText(
                WorkingNote(*exercise, ShowWorkingOf(*exercise, Session->Record(at))));
        } else {
            const QString text = BoxSolution(item);
            if (SolutionBoxHeight(text) > SolutionBox->height())
                SizeSolutionBox(text);
            SolutionBox->setPlainText(text);
            ActivateLayouts();
            HoldSize();
        }
        // The pupil goes on answering, the solution in view: this window
        // keeps the keyboard, its answer box the focus.
        activateWindow();
        FocusAnswer();
    });
}

// The solution the box shows itself: its lines without the last line end,
// which would show as an empty line.
QString TPracticeWindow::BoxSolution(const radix::TItem& item) const
{
    return Text(radix::ItemSolution(item, DecimalSeparator)).chopped(1);
}

// On to the next exercise; after the tenth, the result, then the first again.
void TPracticeWindow::GoToNextExercise()
{
    const int count = static_cast<int>(ItemCount());
    const int next = (CurrentExercise() + 1) % count;
    if (next == 0)
        ShowPlainMessage(ResultText(), QStringLiteral("Тренировка"));
    ExerciseList->setCurrentItem(ExerciseList->topLevelItem(next));
    FocusAnswer();
}

void TPracticeWindow::FocusAnswer()
{
    AnswerBox->setFocus();
    AnswerBox->selectAll();
}

// The mark of an exercise in its list row, and for a screen reader the
// exercise with its mark in words: right only when its first answer was.
void TPracticeWindow::MarkExercise(int index)
{
    QTreeWidgetItem* item = ExerciseList->topLevelItem(index);
    const radix::TItemRecord& record = Session->Record(static_cast<std::size_t>(index));
    const bool tried = record.Outcome != radix::TOutcome::NotTried;
    const bool right = record.Outcome == radix::TOutcome::RightFirst;
    item->setText(MarkColumn, !tried  ? QString()
                              : right ? QString::fromUtf16(RightMark)
                                      : QString::fromUtf16(WrongMark));
    const QString said = !tried  ? QStringLiteral("не решено")
                         : right ? QStringLiteral("верно")
                         : record.Outcome == radix::TOutcome::SolutionFirst
                             ? QStringLiteral("с решением")
                             : QStringLiteral("неверно");
    item->setData(MarkColumn, Qt::AccessibleTextRole, said);
    const QString line = item->data(0, WholeLineRole).toString();
    item->setData(0, Qt::AccessibleTextRole, line + QStringLiteral(", ") + said);
    // The line whole, as a task's may not fit the list, and how it went.
    item->setToolTip(0, line + QLatin1Char('\n') +
                            (record.Verdict
                                 ? said + QStringLiteral("; последний ответ: ") +
                                       Text(radix::VerdictText(*record.Verdict, record.Mistake,
                                                               DecimalSeparator))
                                 : said));
    item->setToolTip(MarkColumn, item->toolTip(0));
}

// On two lines, the first answers' and the solutions', within the exercise's width.
void TPracticeWindow::ShowTally()
{
    TallyLabel->setText(
        Text(Session->TallyText()).replace(QStringLiteral("; "), QStringLiteral(";\n")));
}

QString TPracticeWindow::ResultText() const
{
    return Text(Session->ResultText());
}

TWorkingWindow* TPracticeWindow::MakeWorkingWindowOnce()
{
    if (!WorkingWindow) {
        WorkingWindow = std::make_unique<TWorkingWindow>();
        WorkingWindow->setWindowTitle(SolutionTitle());
        connect(WorkingWindow.get(), &TWorkingWindow::PracticeRequested, this,
                &TPracticeWindow::Open);
    }
    return WorkingWindow.get();
}

template <typename TSolutionWindow>
void TPracticeWindow::PlaceSolutionWindow(TSolutionWindow& window, QSize opening)
{
    // The exercise, the answer and the verdict stay in view beside the
    // solution, and so do the number box, buttons and results of the window
    // kept clear of, or at least its number box; where the screen has no
    // room for all, the solution opens beside this window, covering nothing
    // of it where the screen is wide enough.
    const QRect kept =
        PartIn(this, ExerciseLabel) | PartIn(this, AnswerBox) | PartIn(this, VerdictLabel);
    const bool keepsAnother = KeptWindow && KeptWindow->isVisible();
    if (!keepsAnother || !PlaceSolutionWindowClear(&window, opening, kept))
        window.OpenBeside(this, kept);
}

// Places a solution's window, at its opening size, where it covers neither
// the part of this window kept (in its coordinates) nor that of the window
// given to KeepClearOf, this window and that one moving where they must;
// false where the screen has no such place.
bool TPracticeWindow::PlaceSolutionWindowClear(QWidget* window, QSize opening,
                                               const QRect& keptHere)
{
    const QScreen* screen = this->screen();
    if (!screen || KeptParts.isEmpty())
        return false;
    const QRect area = FrameRoom(screen);
    // A few pixels apart, whatever the window manager rounds.
    const QMargins apart(4, 4, 4, 4);
    QList<QRect> parts;
    for (const QRect& part : KeptParts)
        parts << QRect(KeptWindow->mapToGlobal(part.topLeft()), part.size()).marginsAdded(apart);
    const QRect here = frameGeometry();
    const QRect hereKept(mapToGlobal(keptHere.topLeft()), keptHere.size());
    const QMargins frame = FrameMargins(this);
    const std::optional<TThreeFrames> places =
        ClearOfBoth(here, hereKept.marginsAdded(apart),
                    opening.boundedTo(area.size().shrunkBy(frame)).grownBy(frame),
                    window->minimumSizeHint().width() + frame.left() + frame.right(),
                    KeptWindow->frameGeometry(), parts, area);
    if (!places)
        return false;
    if (places->Window.topLeft() != here.topLeft())
        move(places->Window.topLeft());
    if (places->Other.topLeft() != KeptWindow->frameGeometry().topLeft())
        KeptWindow->move(places->Other.topLeft());
    window->resize(places->Companion.size().shrunkBy(frame));
    MoveFrameTo(window, places->Companion.topLeft());
    return true;
}

// The working window on the exercise's solution, the row of the first wrong
// digit selected.
std::optional<radix::TWorkingRow> TPracticeWindow::ShowWorkingOf(const radix::TExercise& exercise,
                                                                 const radix::TItemRecord& record)
{
    MakeWorkingWindowOnce();
    if (!WorkingWindowPlaced) {
        WorkingWindow->ensurePolished();
        PlaceSolutionWindow(*WorkingWindow, WorkingWindow->OpeningSize());
        WorkingWindowPlaced = true;
    }
    WorkingWindow->OpenSolution(radix::ExerciseWorking(exercise, DecimalSeparator));
    const std::optional<radix::TWorkingRow> row =
        record.Verdict ? radix::WorkingRowOf(*record.Verdict, exercise) : std::nullopt;
    if (row)
        WorkingWindow->SelectStep(row->Table, static_cast<int>(row->Row));
    return row;
}

void TPracticeWindow::ShowCodesOf(const radix::TCodeExercise& exercise)
{
    if (!MemoryWindow) {
        MemoryWindow = std::make_unique<TMemoryWindow>();
        MemoryWindow->setWindowTitle(SolutionTitle());
    }
    if (!MemoryWindowPlaced) {
        MemoryWindow->ensurePolished();
        PlaceSolutionWindow(*MemoryWindow, TMemoryWindow::UsualSize);
        MemoryWindowPlaced = true;
    }
    const QString number = QString::number(exercise.Value);
    MemoryWindow->Open({number, DecimalSeparator, {}}, radix::IntegerCell(exercise.Width));
    SolutionBox->setPlainText(QStringLiteral("Решение — в окне «%1»: коды числа %2 %3 с шагами.")
                                  .arg(SolutionTitle(),
                                       Text(radix::SignedDecimalText(exercise.Value)),
                                       Text(radix::InBits(exercise.Width))));
}

// The pupil's page of the variant, kind and level shown.
printing::TClassSet TPracticeWindow::ShownClassSet() const
{
    printing::TClassSet set;
    set.Variants = {Variant()};
    set.Plan = OpenPlan ? *OpenPlan
                        : radix::SingleKindPlan(
                              static_cast<radix::TExerciseKind>(KindBox->currentData().toInt()),
                              static_cast<radix::TExerciseLevel>(LevelBox->currentData().toInt()));
    set.Separator = DecimalSeparator;
    return set;
}

void TPracticeWindow::PrintVariant()
{
    RunGuarded([this] {
        QPrinter printer;
        printing::SetUpPages(printer);
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        const printing::TClassSet set = ShownClassSet();
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [set](QPrinter* target) {
            RunGuarded([&] { printing::PaintClassSet(set, *target); });
        });
        dialog.exec();
    });
}

void TPracticeWindow::SaveVariantPdf()
{
    RunGuarded([this] {
        const QString fileName = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить PDF"), QStringLiteral("вариант-%1.pdf").arg(Variant()),
            QStringLiteral("PDF (*.pdf)"));
        if (fileName.isEmpty())
            return;
        const QString error =
            printing::WriteWholeFile(fileName, printing::ClassSetPdf(ShownClassSet()));
        if (!error.isEmpty())
            ShowError(FileNotWrittenText(fileName, error));
    });
}

void TPracticeWindow::OpenSetWindow()
{
    if (!SetWindow)
        SetWindow = std::make_unique<TSetWindow>();
    SetWindow->Open();
}

radix::TPracticeSession* TPracticeWindow::PlanSession(int variant)
{
    assert(OpenPlan);
    auto found = PlanSessions.find(variant);
    if (found == PlanSessions.end())
        found = PlanSessions.emplace(variant, radix::TPracticeSession(variant, *OpenPlan)).first;
    return &found->second;
}

QString TPracticeWindow::OpenPlanFile(const QString& fileName)
{
    radix::TPlan plan;
    if (const QString error = ReadPlanFromFile(fileName, plan); !error.isEmpty()) {
        ShowError(error);
        return error;
    }
    // The plan's tasks in place of the kind and level, whose boxes wait.
    OpenPlan = plan;
    PlanSessions.clear();
    KindBox->setEnabled(false);
    LevelBox->setEnabled(false);
    setWindowTitle(QStringLiteral("тренировка — ") +
                   (OpenPlan->Title.empty() ? QFileInfo(fileName).fileName()
                                            : QString::fromStdString(OpenPlan->Title)));
    LoadVariant();
    return {};
}

void TPracticeWindow::ChoosePlanFile()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть задание"), QString(),
                                     QStringLiteral("План варианта (*.txt *.plan);;Все файлы (*)"));
    if (!fileName.isEmpty())
        OpenPlanFile(fileName);
}

QString TPracticeWindow::HandInTo(const QString& fileName, const QString& pupil,
                                  const QString& form) const
{
    return WriteRecordFile(fileName, *Session, {pupil, form});
}

void TPracticeWindow::HandIn()
{
    RunGuarded([this] {
        const std::optional<TPupil> pupil = AskPupil(this);
        if (!pupil)
            return;
        const QString fileName = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сдать работу"), RecordFileName(*Session, *pupil),
            QStringLiteral("Работа radix (*.radix)"));
        if (fileName.isEmpty())
            return;
        const QString error = WriteRecordFile(fileName, *Session, *pupil);
        if (!error.isEmpty())
            ShowError(FileNotWrittenText(fileName, error));
    });
}
