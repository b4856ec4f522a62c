#include "windows/workingwindow.h"

#include "controls/contentscroller.h"
#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "desktop/windowframe.h"
#include "windows/reasonbox.h"
#include "windows/stepsview.h"
#include "windows/workingviews.h"
#include "working/workingtext.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <utility>

namespace {

// The divisions a table shows at least; on a screen too low for them the window's content scrolls.
constexpr int LeastDivisionRows = 3;
// All the multiplications: there are ten at most (of the stored number).
constexpr int AllMultiplicationRows = 10;
// The most lines each "Почему так" line takes: the first tells the most.
constexpr int ReasonLineCounts[] = {3, 2, 2};

QString BaseText(int base)
{
    return QString::number(base);
}

} // namespace

TWorkingWindow::TWorkingWindow() : QDialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WorkingWindow"));
    setWindowTitle(QStringLiteral("ход перевода"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(UsualSize);
    MakeLines();
    MakeChoices();
    MakeTables();
    MakeButtons();
    LayOut();
    Connect();
}

// The lines of the working above and below the tables, and "Почему так".
void TWorkingWindow::MakeLines()
{
    NumberLabel = new TShortenedLabel(1, this);
    StoredLabel = new TShortenedLabel(2, this);
    StoredLabel->setObjectName(QStringLiteral("StoredLabel"));
    SignLabel = new QLabel(this);
    SignLabel->setTextFormat(Qt::PlainText);
    SignLabel->setWordWrap(true);

    // Why the digits are what they are, before the tables.
    ReasonBox = new TReasonBox(QString::fromUtf8(radix::ReasonHeading), this);
    ReasonBox->setObjectName(QStringLiteral("ReasonBox"));
    int reasonLine = 0;
    for (int lines : ReasonLineCounts)
        ReasonBox->AddLine(lines)->setObjectName(QStringLiteral("ReasonLabel%1").arg(++reasonLine));

    ResultLabel = new TShortenedLabel(1, this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    // The check breaks onto a few lines before it leaves out terms.
    CheckLabel = new TShortenedLabel(3, this);
    CheckLabel->setObjectName(QStringLiteral("CheckLabel"));
    ValueLabel = new TShortenedLabel(2, this);
}

// The base shown and what is converted.
void TWorkingWindow::MakeChoices()
{
    BaseBox = new QComboBox(this);
    BaseBox->setObjectName(QStringLiteral("BaseBox"));
    BaseLabel = new QLabel(QStringLiteral("&Основание:"), this);
    BaseLabel->setBuddy(BaseBox);
    // The stored number by default, so that the working explains the result shown.
    ConvertedBox = new QComboBox(this);
    ConvertedBox->setObjectName(QStringLiteral("ConvertedBox"));
    ConvertedBox->addItem(QStringLiteral("хранимое число (как в результатах)"), false);
    ConvertedBox->addItem(QStringLiteral("введённое число точно"), true);
    // As wide as the row has room for, its text shortened where the window is
    // narrow, so that it widens the window no more than the base does.
    ConvertedBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ConvertedBox->setMinimumContentsLength(3);
    ConvertedBox->setAccessibleName(QStringLiteral("Переводится"));
    ConvertedLabel = new QLabel(QStringLiteral("&Переводится:"), this);
    ConvertedLabel->setBuddy(ConvertedBox);
}

// The divisions and the multiplications, each in a box with the digits they give.
void TWorkingWindow::MakeTables()
{
    DivisionsModel = new TStepsModel(radix::TStepKind::Division, this);
    DivisionsBox = new QGroupBox(this);
    DivisionsView = new TStepsView(DivisionsModel, {2, 3}, LeastDivisionRows, DivisionsBox);
    DivisionsView->setObjectName(QStringLiteral("DivisionsView"));
    // The digits are read from the last remainder up.
    DivisionsView->SetKeepsLastRowsInView(true);
    WholeDigitsLabel = new TShortenedLabel(1, DivisionsBox);

    MultiplicationsModel = new TStepsModel(radix::TStepKind::Multiplication, this);
    MultiplicationsBox = new QGroupBox(this);
    MultiplicationsView =
        new TStepsView(MultiplicationsModel, {2}, AllMultiplicationRows, MultiplicationsBox);
    MultiplicationsView->setObjectName(QStringLiteral("MultiplicationsView"));
    FractionDigitsLabel = new TShortenedLabel(1, MultiplicationsBox);
    FractionEndLabel = new QLabel(MultiplicationsBox);
    FractionEndLabel->setTextFormat(Qt::PlainText);
    FractionEndLabel->setWordWrap(true);
}

void TWorkingWindow::MakeButtons()
{
    // Enter takes no button unless one has the focus.
    PracticeButton = FocusOnlyButton(QStringLiteral("&Тренировка…"), "PracticeButton", this);
    MemoryButton = FocusOnlyButton(QStringLiteral("&Число в памяти…"), "MemoryButton", this);
    CopyButton = FocusOnlyButton(QStringLiteral("&Копировать"), "CopyButton", this);
    CloseButton = FocusOnlyButton(QStringLiteral("&Закрыть"), "CloseButton", this);

    // Ctrl+C copies the whole working from anywhere in the window.
    CopyAction = new QAction(QStringLiteral("Копировать"), this);
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(CopyAction);
}

void TWorkingWindow::LayOut()
{
    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(BaseLabel);
    baseRow->addWidget(BaseBox);
    baseRow->addSpacing(baseRow->spacing() * 2);
    baseRow->addWidget(ConvertedLabel);
    baseRow->addWidget(ConvertedBox, 1);
    auto* divisions = new QVBoxLayout(DivisionsBox);
    divisions->addWidget(DivisionsView);
    divisions->addWidget(WholeDigitsLabel);
    auto* multiplications = new QVBoxLayout(MultiplicationsBox);
    multiplications->addWidget(MultiplicationsView);
    multiplications->addWidget(FractionDigitsLabel);
    multiplications->addWidget(FractionEndLabel);
    // Beside the number it shows in memory, so the buttons' row keeps the window's least width.
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(NumberLabel, 1);
    numberRow->addWidget(MemoryButton, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PracticeButton);
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);

    // All but the buttons scroll where the screen is too low for the tables'
    // least rows and every line; the buttons stay in view.
    auto* body = new QWidget(this);
    Content = new QVBoxLayout(body);
    Content->setContentsMargins(0, 0, 0, 0);
    Content->addLayout(numberRow);
    Content->addWidget(StoredLabel);
    Content->addWidget(SignLabel);
    Content->addWidget(ReasonBox);
    Content->addLayout(baseRow);
    Content->addWidget(DivisionsBox, 1);
    Content->addWidget(MultiplicationsBox);
    Content->addWidget(ResultLabel);
    Content->addWidget(CheckLabel);
    Content->addWidget(ValueLabel);
    Content->addStretch(0);
    Scroller = new TContentScroller(body, TContentScroller::TWidths::Free, this);
    Scroller->setObjectName(QStringLiteral("WorkingScroller"));
    auto* window = new QVBoxLayout(this);
    window->addWidget(Scroller, 1);
    window->addLayout(buttons);
}

void TWorkingWindow::Connect()
{
    // A table view would copy its current cell; here Ctrl+C copies the working.
    DivisionsView->installEventFilter(this);
    MultiplicationsView->installEventFilter(this);

    connect(BaseBox, &QComboBox::currentIndexChanged, this, &TWorkingWindow::ShowSelectedBase);
    connect(PracticeButton, &QPushButton::clicked, this, &TWorkingWindow::PracticeRequested);
    connect(MemoryButton, &QPushButton::clicked, this, &TWorkingWindow::MemoryRequested);
    connect(ConvertedBox, &QComboBox::currentIndexChanged, this, &TWorkingWindow::ShowSelectedBase);
    connect(CopyButton, &QPushButton::clicked, this, &TWorkingWindow::CopyWorking);
    connect(CopyAction, &QAction::triggered, this, &TWorkingWindow::CopyWorking);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// The views outlive the workings while the base class closes the window, so
// they let go of them first.
TWorkingWindow::~TWorkingWindow()
{
    ReleaseWorkings();
}

void TWorkingWindow::ReleaseWorkings()
{
    DivisionsModel->SetWorking(nullptr);
    MultiplicationsModel->SetWorking(nullptr);
}

void TWorkingWindow::Open(const TConversionRecord& conversion, int base)
{
    const bool opening = !isVisible();
    SetConversion(conversion, base);
    BringUp(opening);
}

void TWorkingWindow::OpenSolution(radix::TWorking working)
{
    const bool opening = !isVisible();
    ShowChoices(false);
    // The working stands ready where the window looks for its base and number.
    ReleaseWorkings();
    Workings.clear();
    Shown = nullptr;
    const int base = working.Base;
    const bool typed = working.Converted == radix::TConverted::TypedNumber;
    Conversion = {QString::fromStdString(working.NumberText), working.DecimalSeparator, {base}};
    Workings.emplace(std::pair(base, working.Converted),
                     std::make_unique<radix::TWorking>(std::move(working)));
    {
        const QSignalBlocker blocker(ConvertedBox);
        ConvertedBox->setCurrentIndex(ConvertedBox->findData(typed));
    }
    SetBases(Conversion.Bases, base);
    BringUp(opening);
}

// A window that was hidden opens at its opening size beside its neighbour.
void TWorkingWindow::BringUp(bool opening)
{
    if (opening)
        FitAndPlace();
    show();
    raise();
    activateWindow();
}

// The choices of the base and of the number converted, and the memory
// window's button, which a conversion has and a solution has not.
void TWorkingWindow::ShowChoices(bool shown)
{
    BaseLabel->setVisible(shown);
    BaseBox->setVisible(shown);
    ConvertedLabel->setVisible(shown);
    ConvertedBox->setVisible(shown);
    MemoryButton->setVisible(shown);
}

void TWorkingWindow::Follow(const TConversionRecord& conversion)
{
    const int base =
        conversion.Bases.contains(ShownBase()) ? ShownBase() : conversion.Bases.value(0);
    SetConversion(conversion, base);
}

void TWorkingWindow::SelectStep(radix::TStepKind table, int row)
{
    QTableView* view = table == radix::TStepKind::Division ? DivisionsView : MultiplicationsView;
    const QModelIndex index = view->model()->index(row, 0);
    if (!index.isValid()) {
        view->clearSelection();
        return;
    }
    view->setCurrentIndex(index);
    view->selectRow(row);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    view->setFocus(Qt::OtherFocusReason);
}

int TWorkingWindow::ShownBase() const
{
    return Shown ? Shown->Base : 0;
}

bool TWorkingWindow::ShowsTypedNumber() const
{
    return ConvertedBox->currentData().toBool();
}

QString TWorkingWindow::WorkingText() const
{
    return Shown ? QString::fromStdString(radix::WorkingText(*Shown)) : QString();
}

void TWorkingWindow::CopyWorking()
{
    QGuiApplication::clipboard()->setText(WorkingText());
}

bool TWorkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyWorking();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TWorkingWindow::OpenBeside(QWidget* window, const QRect& kept)
{
    Neighbour = window;
    NeighbourKept = kept;
}

QSize TWorkingWindow::OpeningSize() const
{
    // Each table asks for all its rows.
    return {UsualSize.width(), qMax(UsualSize.height(), sizeHint().height())};
}

void TWorkingWindow::FitAndPlace()
{
    ensurePolished();
    const QScreen* shown = screen();
    KeepContentWhole(Neighbour ? ClientRoom(this, Neighbour)
                     : shown   ? FrameRoom(shown).size().shrunkBy(FrameMargins(this))
                               : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (Neighbour) {
        PlaceBeside(this, OpeningSize(), Neighbour, NeighbourKept);
    } else if (shown) {
        // No wider than it was made, where it was placed narrower.
        resize(
            OpeningSize().boundedTo(FrameRoom(shown).size()).boundedTo({width(), QWIDGETSIZE_MAX}));
    }
}

// The window is never made lower than its content's least height, the
// tables' least rows and every line, where the room on the screen allows;
// where it does not, the content scrolls in the room there is.
void TWorkingWindow::KeepContentWhole(QSize room)
{
    Scroller->SetHeightCap(QWIDGETSIZE_MAX);
    RenewLayout();
    // Where the whole least content does not fit, the window may be made as
    // low as the window manager's frame needs, which a program knows only
    // roughly before it is shown: none of it is kept then.
    if (minimumSizeHint().height() > room.height()) {
        Scroller->SetHeightCap(0);
        RenewLayout();
    }
}

// A window that is not shown does not hear of its tables' new sizes: its
// layouts forget what they knew.
void TWorkingWindow::RenewLayout()
{
    for (QGroupBox* box : {static_cast<QGroupBox*>(ReasonBox), DivisionsBox, MultiplicationsBox}) {
        box->layout()->invalidate();
        box->updateGeometry();
    }
    Content->invalidate();
    Scroller->widget()->updateGeometry();
    layout()->invalidate();
}

// The divisions take the room left over, where there are any; else the
// multiplications. The multiplications keep all their rows, the divisions
// as many as fit, the last in view. With no rows at all, an empty stretch
// above the buttons takes it, so that no part grows into a band of nothing.
void TWorkingWindow::GiveRoomToTheTables(bool divides, bool multiplies)
{
    Content->setStretchFactor(DivisionsBox, divides ? 1 : 0);
    Content->setStretchFactor(MultiplicationsBox, !divides && multiplies ? 1 : 0);
    const int aboveButtons = Content->indexOf(ValueLabel) + 1;
    Content->setStretch(aboveButtons, !divides && !multiplies ? 1 : 0);
}

void TWorkingWindow::SetConversion(const TConversionRecord& conversion, int base)
{
    ShowChoices(true);
    Conversion = conversion;
    // The views let go of the old workings before they go.
    ReleaseWorkings();
    Workings.clear();
    Shown = nullptr;
    SetBases(conversion.Bases, base);
}

// The bases to choose from, that base shown.
void TWorkingWindow::SetBases(const QList<int>& bases, int base)
{
    const QSignalBlocker blocker(BaseBox);
    BaseBox->clear();
    for (int each : bases)
        BaseBox->addItem(BaseText(each), each);
    BaseBox->setCurrentIndex(std::max(0, static_cast<int>(bases.indexOf(base))));
    ShowSelectedBase();
}

// The working of the conversion in a base, made on its first request;
// nothing where making it failed (the error display has said why).
const radix::TWorking* TWorkingWindow::WorkingFor(int base, radix::TConverted converted)
{
    const auto key = std::pair(base, converted);
    auto found = Workings.find(key);
    if (found == Workings.end()) {
        RunGuarded([&] {
            const auto reach = converted == radix::TConverted::TypedNumber
                                   ? radix::TFractionReach::UpToTheRepeat()
                                   : radix::TFractionReach();
            auto working = std::make_unique<radix::TWorking>(
                radix::WorkOut(Conversion.NumberText.toStdString(), Conversion.DecimalSeparator,
                               base, converted, reach));
            // The window shows every line: made here, where a failure is shown.
            working->Lines();
            found = Workings.emplace(key, std::move(working)).first;
        });
        if (found == Workings.end())
            return nullptr;
    }
    return found->second.get();
}

void TWorkingWindow::ShowSelectedBase()
{
    const int base = BaseBox->currentIndex() < 0 ? 0 : BaseBox->currentData().toInt();
    const auto converted =
        ShowsTypedNumber() ? radix::TConverted::TypedNumber : radix::TConverted::StoredNumber;
    Shown = base > 0 ? WorkingFor(base, converted) : nullptr;
    DivisionsModel->SetWorking(Shown);
    MultiplicationsModel->SetWorking(Shown);
    if (Shown)
        Show(*Shown);
}

// The lines and the tables of a working; the typed number has no stored
// value to show, nor a check of digits cut.
void TWorkingWindow::Show(const radix::TWorking& working)
{
    const radix::TWorkingLines& lines = working.Lines();
    NumberLabel->SetLine(lines.Number);
    StoredLabel->SetLine(lines.Stored);
    StoredLabel->setVisible(!lines.Stored.empty());
    SignLabel->setText(QString::fromStdString(lines.Sign));
    SignLabel->setVisible(!lines.Sign.empty());
    // Hidden, the line is still in the window's tree that screen readers walk.
    SignLabel->setAccessibleName(lines.Sign.empty() ? QStringLiteral("Знак: число не отрицательное")
                                                    : SignLabel->text());
    // An exercise's solution has no "Почему так".
    ReasonBox->setVisible(!lines.Reason.empty());
    if (!lines.Reason.empty())
        ReasonBox->SetLines(lines.Reason);

    const QString baseText = BaseText(working.Base);
    const bool divides = DivisionsModel->rowCount() > 0;
    const bool multiplies = MultiplicationsModel->rowCount() > 0;
    DivisionsBox->setTitle(divides ? QStringLiteral("Целая часть: деление на ") + baseText
                                   : QStringLiteral("Целая часть"));
    DivisionsView->setVisible(divides);
    // A screen reader names each table as its box does.
    DivisionsView->setAccessibleName(DivisionsBox->title());
    WholeDigitsLabel->SetLine(lines.WholeDigits);
    MultiplicationsBox->setTitle(multiplies
                                     ? QStringLiteral("Дробная часть: умножение на ") + baseText
                                     : QStringLiteral("Дробная часть"));
    MultiplicationsView->setVisible(multiplies);
    MultiplicationsView->setAccessibleName(MultiplicationsBox->title());
    FractionDigitsLabel->SetLine(lines.FractionDigits);
    FractionDigitsLabel->setVisible(multiplies);
    FractionEndLabel->setText(QString::fromStdString(lines.FractionEnd));
    GiveRoomToTheTables(divides, multiplies);

    ResultLabel->SetLine(lines.Result);
    CheckLabel->SetLine(lines.Check);
    CheckLabel->setVisible(!lines.Check.empty());
    ValueLabel->SetLine(lines.Value);
}
