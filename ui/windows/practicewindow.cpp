#include "windows/practicewindow.h"

#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "desktop/accessibility.h"
#include "desktop/clearplace.h"
#include "core/regionalsettings.h"
#include "desktop/windowframe.h"
#include "exercises/exercisetexts.h"
#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "windows/workingwindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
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
#include <QScreen>
#include <QSpinBox>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

constexpr int MarkColumn = 1;
// The marks are characters in the colour of the text, readable under any
// colour scheme; screen readers hear words.
constexpr char16_t RightMark[] = u"✓";
constexpr char16_t WrongMark[] = u"✗";

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

constexpr radix::TExerciseKind Kinds[] = {
    radix::TExerciseKind::FromDecimal, radix::TExerciseKind::ToDecimal,
    radix::TExerciseKind::Groups,      radix::TExerciseKind::Sum,
    radix::TExerciseKind::Compare,     radix::TExerciseKind::Arithmetic,
    radix::TExerciseKind::Between,     radix::TExerciseKind::AnyBase,
    radix::TExerciseKind::CountDigits, radix::TExerciseKind::Endings,
    radix::TExerciseKind::UnknownDigit};
constexpr radix::TExerciseLevel Levels[] = {radix::TExerciseLevel::Whole,
                                            radix::TExerciseLevel::Fraction};

// The exercise as a screen reader says it, without subscript digits.
QString SpokenExercise(const radix::TExercise& exercise, const std::string& separator)
{
    return QStringLiteral("перевести %1 из системы с основанием %2 в систему с основанием %3")
               .arg(Text(radix::DigitTextWith(exercise.Number, separator)))
               .arg(exercise.FromBase)
               .arg(exercise.ToBase) +
           Text(radix::CutNote(exercise));
}

// What the solution box says of a working shown in its own window.
QString WorkingNote(const std::optional<radix::TWorkingRow>& row)
{
    const QString note = QStringLiteral("Решение — в окне «ход перевода»: деления целой части "
                                        "и умножения дробной.");
    if (!row)
        return note;
    return note + QStringLiteral(" Первую неверную цифру даёт %1-я строка %2; она выделена.")
                      .arg(row->Row + 1)
                      .arg(row->Table == radix::TStepKind::Division
                               ? QStringLiteral("делений")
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
    for (radix::TExerciseKind kind : Kinds)
        KindBox->addItem(Text(radix::KindName(kind)), static_cast<int>(kind));
    LevelBox = new QComboBox(this);
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    LevelBox->setAccessibleName(QStringLiteral("Уровень"));
    for (radix::TExerciseLevel level : Levels)
        LevelBox->addItem(Text(radix::LevelName(level)), static_cast<int>(level));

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
    TallyLabel = new QLabel(this);
    TallyLabel->setObjectName(QStringLiteral("TallyLabel"));
    TallyLabel->setTextFormat(Qt::PlainText);

    SolutionBox = new QPlainTextEdit(this);
    SolutionBox->setObjectName(QStringLiteral("SolutionBox"));
    SolutionBox->setAccessibleName(QStringLiteral("Решение"));
    SolutionBox->setReadOnly(true);
    SolutionBox->setTabChangesFocus(true);
    SolutionBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The groups of digits stand in columns.
    SolutionBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for five lines: a long expansion wraps to three, groups take two.
    SolutionBox->setFixedHeight(SolutionBox->fontMetrics().lineSpacing() * 5 +
                                2 * (SolutionBox->frameWidth() +
                                     static_cast<int>(SolutionBox->document()->documentMargin())));

    // Enter belongs to the answer box; a button takes it only with the focus.
    auto* checkButton = FocusOnlyButton(QStringLiteral("&Проверить"), "CheckButton", this);
    auto* solutionButton =
        FocusOnlyButton(QStringLiteral("Показать &решение"), "SolutionButton", this);
    auto* nextButton = FocusOnlyButton(QStringLiteral("&Следующее"), "NextButton", this);
    auto* closeButton = FocusOnlyButton(QStringLiteral("&Закрыть"), "CloseButton", this);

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
    checkRow->addWidget(checkButton);
    checkRow->addWidget(solutionButton);
    auto* exercise = new QVBoxLayout;
    exercise->addWidget(NumberLabel);
    exercise->addWidget(ExerciseLabel);
    exercise->addWidget(CutLabel);
    exercise->addLayout(answerRow);
    exercise->addLayout(checkRow);
    exercise->addWidget(VerdictLabel);
    exercise->addStretch();
    exercise->addWidget(nextButton);
    exercise->addWidget(TallyLabel);

    auto* middle = new QHBoxLayout;
    middle->addLayout(list);
    middle->addLayout(exercise, 1);

    auto* buttons = new QHBoxLayout;
    auto* printButton = FocusOnlyButton(QStringLiteral("Пе&чать…"), "PrintButton", this);
    auto* pdfButton = FocusOnlyButton(QStringLiteral("Сохранить &PDF…"), "PdfButton", this);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* content = new QVBoxLayout(this);
    content->addLayout(choosers);
    content->addLayout(middle, 1);
    content->addWidget(BuddyLabel(QStringLiteral("Решение:"), SolutionBox, this));
    content->addWidget(SolutionBox);
    content->addLayout(buttons);

    // Tab goes from the choosers through the list to the answer and its buttons.
    QWidget* const order[] = {VariantBox,  KindBox,        LevelBox,   ExerciseList, AnswerBox,
                              checkButton, solutionButton, nextButton, SolutionBox,  closeButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The page's buttons come before the window's own.
    QWidget::setTabOrder(SolutionBox, printButton);
    QWidget::setTabOrder(printButton, pdfButton);
    QWidget::setTabOrder(pdfButton, closeButton);

    connect(VariantBox, &QSpinBox::valueChanged, this, &TPracticeWindow::LoadVariant);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &TPracticeWindow::LoadVariant);
    connect(LevelBox, &QComboBox::currentIndexChanged, this, &TPracticeWindow::LoadVariant);
    connect(ExerciseList, &QTreeWidget::currentItemChanged, this,
            &TPracticeWindow::ShowSelectedExercise);
    // Enter on an exercise of the list goes on to its answer.
    connect(ExerciseList, &QTreeWidget::itemActivated, this, &TPracticeWindow::FocusAnswer);
    connect(AnswerBox, &QLineEdit::returnPressed, this, &TPracticeWindow::CheckTheAnswer);
    connect(checkButton, &QPushButton::clicked, this, &TPracticeWindow::CheckTheAnswer);
    connect(solutionButton, &QPushButton::clicked, this, &TPracticeWindow::ShowSolution);
    connect(nextButton, &QPushButton::clicked, this, &TPracticeWindow::GoToNextExercise);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(printButton, &QPushButton::clicked, this, &TPracticeWindow::PrintVariant);
    connect(pdfButton, &QPushButton::clicked, this, &TPracticeWindow::SaveVariantPdf);

    LoadVariant();
    // Each column with a little room either side of its text.
    const QFontMetrics metrics = ExerciseList->fontMetrics();
    const int longest =
        metrics.horizontalAdvance(QStringLiteral("10. 888,88₁₀ → ?₁₆ (до 12 знаков)"));
    const int mark = std::max(metrics.horizontalAdvance(QString::fromUtf16(RightMark)),
                              metrics.horizontalAdvance(QString::fromUtf16(WrongMark)));
    ExerciseList->setMinimumWidth(longest + mark + 4 * metrics.averageCharWidth() +
                                  2 * ExerciseList->frameWidth());
    resize(FirstSize());
    AnswerBox->setFocus();
}

TPracticeWindow::~TPracticeWindow() = default;

void TPracticeWindow::PlaceClearOfOtherWindows()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Never larger than the screen, so that its caption and buttons stay in reach.
    resize(size().boundedTo(area.size() * 9 / 10));
    QList<QRect> taken;
    QMargins frame;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            continue;
        taken << window->frameGeometry();
        frame = FrameMargins(window);
    }
    // Before it is first shown the window has no frame: count one like the others'.
    const QSize outer = isVisible() ? frameGeometry().size() : size().grownBy(frame);
    if (taken.isEmpty()) {
        // Alone on the screen: room on its right for the working window, tops
        // level, the two centred together.
        const QSize working = TWorkingWindow::UsualSize.grownBy(frame);
        const QSize pair(outer.width() + working.width(),
                         std::max(outer.height(), working.height()));
        if (pair.width() <= area.width())
            MoveFrameTo(this, {area.left() + (area.width() - pair.width()) / 2,
                               area.top() + std::max(0, (area.height() - pair.height()) / 2)});
        return;
    }
    if (const std::optional<QPoint> place = ClearPlace(outer, area, taken))
        MoveFrameTo(this, *place);
}

// The least width, so that the window fits beside the converter centred on a
// screen 1280 pixels wide; all the height it would like.
QSize TPracticeWindow::FirstSize() const
{
    return {minimumSizeHint().width(), sizeHint().height()};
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

// A new variant, kind or level: its ten exercises, none tried yet.
void TPracticeWindow::LoadVariant()
{
    RunGuarded([this] {
        const auto kind = static_cast<radix::TExerciseKind>(KindBox->currentData().toInt());
        auto level = static_cast<radix::TExerciseLevel>(LevelBox->currentData().toInt());
        // A task of one level has no level to choose.
        const bool levels = !radix::IsTaskKind(kind) || radix::TaskHasFractions(kind);
        LevelBox->setEnabled(levels);
        if (!levels) {
            level = radix::TExerciseLevel::Whole;
            const QSignalBlocker blocker(LevelBox);
            LevelBox->setCurrentIndex(LevelBox->findData(static_cast<int>(level)));
        }
        Tasks = radix::IsTaskKind(kind) ? radix::VariantTasks(Variant(), kind, level)
                                        : std::vector<radix::TTask>();
        Exercises = radix::IsTaskKind(kind) ? std::vector<radix::TExercise>()
                                            : radix::VariantExercises(Variant(), kind, level);
        Attempts.assign(ItemCount(), std::nullopt);
        const QSignalBlocker blocker(ExerciseList);
        ExerciseList->clear();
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
    for (std::size_t i = 0; i < ItemCount(); ++i) {
        const int index = static_cast<int>(i);
        ExerciseList->topLevelItem(index)->setText(
            0, Text(Tasks.empty()
                        ? radix::ExerciseLine(index + 1, Exercises[i], DecimalSeparator, false)
                        : radix::TaskLine(index + 1, Tasks[i], DecimalSeparator, false)));
        MarkExercise(index);
    }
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
    const std::optional<TAttempt>& attempt = Attempts[index];
    AnswerBox->setText(attempt ? attempt->Answer : QString());
    VerdictLabel->setText(attempt ? Text(radix::VerdictText(attempt->Verdict)) : QString());
    SolutionBox->clear();
    // A task's words wrap, in the usual font, on room for six lines; a
    // conversion keeps to one line in the large font.
    ExerciseLabel->setWordWrap(!Tasks.empty());
    ExerciseLabel->setFont(Tasks.empty() ? ExerciseFont : font());
    ExerciseLabel->setMinimumHeight(Tasks.empty() ? 0 : fontMetrics().lineSpacing() * 6);
    if (!Tasks.empty()) {
        const QString text = Text(radix::TaskText(Tasks[index], DecimalSeparator, false));
        ExerciseLabel->setText(text);
        ExerciseLabel->setAccessibleDescription(text);
        CutLabel->clear();
        return;
    }
    const radix::TExercise& exercise = Exercises[index];
    // The textbook form without its cut note, which the line below says in full.
    const QString text = Text(radix::ExerciseText(exercise, DecimalSeparator));
    ExerciseLabel->setText(text.chopped(Text(radix::CutNote(exercise)).size()));
    CutLabel->setText(exercise.IsCut() ? QStringLiteral("Ответ до %1-й цифры после точки, без "
                                                        "округления.")
                                             .arg(exercise.CutDigits)
                                       : QString());
    ExerciseLabel->setAccessibleDescription(SpokenExercise(exercise, DecimalSeparator));
}

void TPracticeWindow::CheckTheAnswer()
{
    RunGuarded([this] {
        const int index = CurrentExercise();
        if (index < 0)
            return;
        const QString answer = AnswerBox->text();
        const std::string text = answer.toStdString();
        const radix::TVerdict verdict = Tasks.empty()
                                            ? radix::CheckAnswer(text, Exercises[index])
                                            : radix::CheckTaskAnswer(text, Tasks[index]);
        // An empty box is no attempt: the exercise keeps its mark.
        if (verdict.Kind == radix::TVerdictKind::NotANumber &&
            verdict.Reading.Fault == radix::TAnswerFault::Empty) {
            const bool list = !Tasks.empty() && Tasks[index].Kind == radix::TExerciseKind::Endings;
            VerdictLabel->setText(
                list ? QStringLiteral("Введите ответ: основания через запятую.")
                     : QStringLiteral("Введите ответ: число в системе с основанием %1.")
                           .arg(Tasks.empty() ? Exercises[index].ToBase : Tasks[index].AnswerBase));
            return;
        }
        Attempts[index] = TAttempt{answer, verdict};
        VerdictLabel->setText(Text(radix::VerdictText(verdict)));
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
        if (!Tasks.empty()) {
            SolutionBox->setPlainText(
                Text(radix::TaskSolutionText(Tasks[index], DecimalSeparator)).chopped(1));
            SolutionBox->setFocus();
            return;
        }
        const radix::TExercise& exercise = Exercises[index];
        if (exercise.Kind == radix::TExerciseKind::FromDecimal) {
            SolutionBox->setPlainText(WorkingNote(ShowWorkingOf(exercise, Attempts[index])));
            return;
        }
        // Its lines without the last line end, which would show as an empty line.
        SolutionBox->setPlainText(Text(radix::SolutionText(exercise, DecimalSeparator)).chopped(1));
        SolutionBox->setFocus();
    });
}

void TPracticeWindow::GoToNextExercise()
{
    const int next = (CurrentExercise() + 1) % static_cast<int>(ItemCount());
    ExerciseList->setCurrentItem(ExerciseList->topLevelItem(next));
    FocusAnswer();
}

void TPracticeWindow::FocusAnswer()
{
    AnswerBox->setFocus();
    AnswerBox->selectAll();
}

// The mark of an exercise in its list row, and for a screen reader the
// exercise with its mark in words.
void TPracticeWindow::MarkExercise(int index)
{
    QTreeWidgetItem* item = ExerciseList->topLevelItem(index);
    const std::optional<TAttempt>& attempt = Attempts[index];
    const bool right = attempt && attempt->Verdict.IsRight();
    item->setText(MarkColumn, !attempt ? QString()
                              : right  ? QString::fromUtf16(RightMark)
                                       : QString::fromUtf16(WrongMark));
    const QString said = !attempt ? QStringLiteral("не решено")
                         : right  ? QStringLiteral("верно")
                                  : QStringLiteral("неверно");
    item->setData(MarkColumn, Qt::AccessibleTextRole, said);
    item->setData(0, Qt::AccessibleTextRole, item->text(0) + QStringLiteral(", ") + said);
    item->setToolTip(0, attempt ? Text(radix::VerdictText(attempt->Verdict)) : said);
    item->setToolTip(MarkColumn, item->toolTip(0));
}

void TPracticeWindow::ShowTally()
{
    const auto right = std::ranges::count_if(Attempts, [](const std::optional<TAttempt>& attempt) {
        return attempt && attempt->Verdict.IsRight();
    });
    TallyLabel->setText(QStringLiteral("верно %1 из %2").arg(right).arg(ItemCount()));
}

TWorkingWindow* TPracticeWindow::MadeWorkingWindow()
{
    if (!WorkingWindow) {
        WorkingWindow = std::make_unique<TWorkingWindow>();
        connect(WorkingWindow.get(), &TWorkingWindow::PracticeRequested, this,
                &TPracticeWindow::Open);
    }
    return WorkingWindow.get();
}

// The working window on the exercise's number and base, the row of the
// first wrong digit selected.
std::optional<radix::TWorkingRow>
TPracticeWindow::ShowWorkingOf(const radix::TExercise& exercise,
                               const std::optional<TAttempt>& attempt)
{
    MadeWorkingWindow();
    if (!WorkingWindowPlaced) {
        // The exercise, the answer and the verdict stay in view beside the solution.
        const QRect kept =
            PartIn(this, ExerciseLabel) | PartIn(this, AnswerBox) | PartIn(this, VerdictLabel);
        WorkingWindow->OpenBeside(this, kept);
        WorkingWindowPlaced = true;
    }
    const QString number = Text(radix::DigitTextWith(exercise.Number, DecimalSeparator));
    WorkingWindow->Open({number, DecimalSeparator, {exercise.ToBase}}, exercise.ToBase);
    const std::optional<radix::TWorkingRow> row =
        attempt ? radix::WorkingRowOf(attempt->Verdict, exercise) : std::nullopt;
    if (row)
        WorkingWindow->SelectStep(row->Table, static_cast<int>(row->Row));
    return row;
}

// The pupil's page of the variant, kind and level shown.
printing::TClassSet TPracticeWindow::ShownClassSet() const
{
    printing::TClassSet set;
    set.Variants = {Variant()};
    set.Kind = static_cast<radix::TExerciseKind>(KindBox->currentData().toInt());
    set.Level = static_cast<radix::TExerciseLevel>(LevelBox->currentData().toInt());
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
            RunGuarded([&] { printing::PrintPages(*printing::ClassSetDocument(set), *target); });
        });
        dialog.exec();
    });
}

void TPracticeWindow::SaveVariantPdf()
{
    RunGuarded([this] {
        const QString fileName = QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить PDF"),
            QStringLiteral("вариант-%1.pdf").arg(Variant()), QStringLiteral("PDF (*.pdf)"));
        if (fileName.isEmpty())
            return;
        const QString error =
            printing::WriteWholeFile(fileName, printing::ClassSetPdf(ShownClassSet()));
        if (!error.isEmpty())
            ShowError(FileNotWrittenText(fileName, error));
    });
}
