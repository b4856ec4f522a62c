#include "windows/workingwindow.h"

#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "desktop/windowframe.h"
#include "windows/exactsteps.h"
#include "windows/reasonbox.h"
#include "windows/stepsview.h"
#include "windows/workingviews.h"
#include "working/exactworking.h"
#include "working/working.h"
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

// The value kept for a base, made on its first request; nothing where making
// it failed (the error display has said why).
template <typename T, typename TMake>
const T* KeptFor(std::map<int, std::unique_ptr<T>>& kept, int base, TMake make)
{
    auto found = kept.find(base);
    if (found == kept.end()) {
        bool made = false;
        RunGuarded([&] {
            found = kept.emplace(base, std::make_unique<T>(make())).first;
            made = true;
        });
        if (!made)
            return nullptr;
    }
    return found->second.get();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The divisions a table shows at least before the window may be made smaller.
constexpr int LeastDivisionRows = 3;
// All the multiplications: there are ten at most (of the stored number).
constexpr int AllMultiplicationRows = 10;
// The most lines each "Почему так" line takes: the first tells the most.
constexpr int ReasonLineCounts[] = {3, 2, 2};

// A table of steps whose value columns share the width; the narrow columns
// (remainder, digit) keep the width of their heading.
TStepsView* StepsView(TStepsModel* model, QList<int> narrowColumns, int leastRows, QWidget* parent)
{
    auto* view = new TStepsView(leastRows, parent);
    view->setModel(model);
    view->setItemDelegate(new TStepsDelegate(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate shortens the values; what still does not fit is cut at its end.
    view->setTextElideMode(Qt::ElideRight);
    view->setWordWrap(false);
    // Tab moves on to the next control, not from cell to cell.
    view->setTabKeyNavigation(false);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int column : narrowColumns) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        header->resizeSection(column, header->fontMetrics().horizontalAdvance(heading) + 16);
    }
    // One row height for all rows, so long tables scroll without measuring each row.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return view;
}

QString BaseText(int base)
{
    return QString::number(base);
}

} // namespace

TWorkingWindow::TWorkingWindow() : QDialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ход перевода"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(UsualSize);

    NumberLabel = new TShortenedLabel(1, this);
    StoredLabel = new TShortenedLabel(2, this);
    SignLabel = new QLabel(this);
    SignLabel->setTextFormat(Qt::PlainText);
    SignLabel->setWordWrap(true);

    // Why the digits are what they are, before the tables.
    ReasonBox = new TReasonBox(QString::fromUtf8(radix::ReasonHeading), this);
    ReasonBox->setObjectName(QStringLiteral("ReasonBox"));
    int reasonLine = 0;
    for (int lines : ReasonLineCounts)
        ReasonBox->AddLine(lines)->setObjectName(QStringLiteral("ReasonLabel%1").arg(++reasonLine));

    BaseBox = new QComboBox(this);
    BaseBox->setObjectName(QStringLiteral("BaseBox"));
    auto* baseLabel = new QLabel(QStringLiteral("&Основание:"), this);
    baseLabel->setBuddy(BaseBox);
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
    auto* convertedLabel = new QLabel(QStringLiteral("&Переводится:"), this);
    convertedLabel->setBuddy(ConvertedBox);

    DivisionsModel = new TStepsModel(TStepsModel::Kind::Divisions, this);
    ExactDivisionsModel = new TExactStepsModel(TStepsModel::Kind::Divisions, this);
    DivisionsBox = new QGroupBox(this);
    DivisionsView = StepsView(DivisionsModel, {2, 3}, LeastDivisionRows, DivisionsBox);
    DivisionsView->setObjectName(QStringLiteral("DivisionsView"));
    // The digits are read from the last remainder up.
    DivisionsView->SetKeepsLastRowsInView(true);
    WholeDigitsLabel = new TShortenedLabel(1, DivisionsBox);

    MultiplicationsModel = new TStepsModel(TStepsModel::Kind::Multiplications, this);
    ExactMultiplicationsModel = new TExactStepsModel(TStepsModel::Kind::Multiplications, this);
    MultiplicationsBox = new QGroupBox(this);
    MultiplicationsView =
        StepsView(MultiplicationsModel, {2}, AllMultiplicationRows, MultiplicationsBox);
    MultiplicationsView->setObjectName(QStringLiteral("MultiplicationsView"));
    FractionDigitsLabel = new TShortenedLabel(1, MultiplicationsBox);
    FractionEndLabel = new QLabel(MultiplicationsBox);
    FractionEndLabel->setTextFormat(Qt::PlainText);
    FractionEndLabel->setWordWrap(true);

    ResultLabel = new TShortenedLabel(1, this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    // The check breaks onto a few lines before it leaves out terms.
    CheckLabel = new TShortenedLabel(3, this);
    CheckLabel->setObjectName(QStringLiteral("CheckLabel"));
    ShortfallLabel = new TShortenedLabel(2, this);

    // Enter takes no button unless one has the focus.
    auto* practiceButton = FocusOnlyButton(QStringLiteral("&Тренировка…"), "PracticeButton", this);
    auto* copyButton = FocusOnlyButton(QStringLiteral("&Копировать"), "CopyButton", this);
    auto* closeButton = FocusOnlyButton(QStringLiteral("&Закрыть"), "CloseButton", this);

    // Ctrl+C copies the whole working from anywhere in the window.
    auto* copyAction = new QAction(QStringLiteral("Копировать"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);

    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(baseLabel);
    baseRow->addWidget(BaseBox);
    baseRow->addSpacing(baseRow->spacing() * 2);
    baseRow->addWidget(convertedLabel);
    baseRow->addWidget(ConvertedBox, 1);
    auto* divisions = new QVBoxLayout(DivisionsBox);
    divisions->addWidget(DivisionsView);
    divisions->addWidget(WholeDigitsLabel);
    auto* multiplications = new QVBoxLayout(MultiplicationsBox);
    multiplications->addWidget(MultiplicationsView);
    multiplications->addWidget(FractionDigitsLabel);
    multiplications->addWidget(FractionEndLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(practiceButton);
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);

    Content = new QVBoxLayout(this);
    Content->addWidget(NumberLabel);
    Content->addWidget(StoredLabel);
    Content->addWidget(SignLabel);
    Content->addWidget(ReasonBox);
    Content->addLayout(baseRow);
    Content->addWidget(DivisionsBox, 1);
    Content->addWidget(MultiplicationsBox);
    Content->addWidget(ResultLabel);
    Content->addWidget(CheckLabel);
    Content->addWidget(ShortfallLabel);
    Content->addLayout(buttons);

    // A table view would copy its current cell; here Ctrl+C copies the working.
    DivisionsView->installEventFilter(this);
    MultiplicationsView->installEventFilter(this);

    connect(BaseBox, &QComboBox::currentIndexChanged, this, &TWorkingWindow::ShowSelectedBase);
    connect(practiceButton, &QPushButton::clicked, this, &TWorkingWindow::PracticeRequested);
    connect(ConvertedBox, &QComboBox::currentIndexChanged, this, &TWorkingWindow::ShowSelectedBase);
    connect(copyButton, &QPushButton::clicked, this, &TWorkingWindow::CopyWorking);
    connect(copyAction, &QAction::triggered, this, &TWorkingWindow::CopyWorking);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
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
    ExactDivisionsModel->SetWorking(nullptr);
    ExactMultiplicationsModel->SetWorking(nullptr);
}

void TWorkingWindow::Open(const TConversionRecord& conversion, int base)
{
    const bool opening = !isVisible();
    SetConversion(conversion, base);
    if (opening)
        FitAndPlace();
    show();
    raise();
    activateWindow();
}

void TWorkingWindow::Follow(const TConversionRecord& conversion)
{
    const int base =
        conversion.Bases.contains(ShownBase()) ? ShownBase() : conversion.Bases.value(0);
    SetConversion(conversion, base);
}

void TWorkingWindow::SelectStep(TStepTable table, int row)
{
    QTableView* view = table == TStepTable::Divisions ? DivisionsView : MultiplicationsView;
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
    if (!Shown)
        return {};
    if (ShowsTypedNumber() && ShownExact)
        return Text(radix::ExactWorkingText(*ShownExact));
    return Text(radix::WorkingText(*Shown));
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
    FitLeastRows(Neighbour ? ClientRoom(this, Neighbour).height()
                 : shown   ? shown->availableGeometry().height()
                           : QWIDGETSIZE_MAX);
    if (Neighbour) {
        PlaceBeside(this, OpeningSize(), Neighbour, NeighbourKept);
    } else if (shown) {
        resize(OpeningSize().boundedTo(shown->availableGeometry().size()));
    }
}

// Where the screen is too low for the tables' least rows, fewer, so that the
// whole window fits: the divisions first, down to one, then the
// multiplications, which are otherwise always shown whole.
void TWorkingWindow::FitLeastRows(int height)
{
    int divisions = LeastDivisionRows;
    int multiplications = AllMultiplicationRows;
    DivisionsView->SetLeastRows(divisions);
    MultiplicationsView->SetLeastRows(multiplications);
    ReasonBox->SetLeastHeight(QWIDGETSIZE_MAX);
    RenewLayout();
    const int row = DivisionsView->HeightForRows(1) - DivisionsView->HeightForRows(0);
    // Counted as if both tables showed their least rows, whatever the working
    // shown now: the window follows new workings at the size it has.
    int excess = minimumSizeHint().height() - height;
    for (const auto& [view, rows] :
         {std::pair(DivisionsView, divisions), std::pair(MultiplicationsView, multiplications)})
        excess +=
            view->HeightForRows(rows) - (view->isHidden() ? 0 : view->minimumSizeHint().height());
    for (int* rows : {&divisions, &multiplications}) {
        while (excess > 0 && *rows > 1) {
            --*rows;
            excess -= row;
        }
    }
    DivisionsView->SetLeastRows(divisions);
    MultiplicationsView->SetLeastRows(multiplications);
    // Then "Почему так" gives up room, its lines scrolled.
    if (excess > 0)
        ReasonBox->SetLeastHeight(ReasonBox->sizeHint().height() - excess);
    RenewLayout();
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
}

// The divisions take the room left over, where there are any; else the
// multiplications. The multiplications keep all their rows, the divisions
// as many as fit, the last in view.
void TWorkingWindow::GiveRoomToTheTables(bool divides, bool multiplies)
{
    Content->setStretchFactor(DivisionsBox, divides ? 1 : 0);
    Content->setStretchFactor(MultiplicationsBox, !divides && multiplies ? 1 : 0);
}

void TWorkingWindow::SetConversion(const TConversionRecord& conversion, int base)
{
    Conversion = conversion;
    // The views let go of the old workings before they go.
    ReleaseWorkings();
    Workings.clear();
    ExactWorkings.clear();
    Shown = nullptr;
    ShownExact = nullptr;
    const QSignalBlocker blocker(BaseBox);
    BaseBox->clear();
    for (int each : conversion.Bases)
        BaseBox->addItem(BaseText(each), each);
    BaseBox->setCurrentIndex(std::max(0, static_cast<int>(conversion.Bases.indexOf(base))));
    ShowSelectedBase();
}

const radix::TWorking* TWorkingWindow::WorkingFor(int base)
{
    return KeptFor(Workings, base, [&] {
        return radix::WorkOut(Conversion.NumberText.toStdString(), Conversion.DecimalSeparator,
                              base);
    });
}

const radix::TExactWorking* TWorkingWindow::ExactWorkingFor(int base)
{
    return KeptFor(ExactWorkings, base, [&] {
        return radix::WorkOutExactly(Conversion.NumberText.toStdString(),
                                     Conversion.DecimalSeparator, base);
    });
}

// Each table shows the stored number's steps or the typed number's.
void TWorkingWindow::SetTableModels(bool typed)
{
    const auto use = [](QTableView* view, QAbstractItemModel* model) {
        if (view->model() == model)
            return;
        QItemSelectionModel* old = view->selectionModel();
        view->setModel(model);
        delete old; // a view leaves its old selection model to whoever set the model
    };
    use(DivisionsView,
        typed ? static_cast<QAbstractItemModel*>(ExactDivisionsModel) : DivisionsModel);
    use(MultiplicationsView,
        typed ? static_cast<QAbstractItemModel*>(ExactMultiplicationsModel) : MultiplicationsModel);
}

void TWorkingWindow::ShowSelectedBase()
{
    const int base = BaseBox->currentIndex() < 0 ? 0 : BaseBox->currentData().toInt();
    Shown = base > 0 ? WorkingFor(base) : nullptr;
    ShownExact = Shown ? ExactWorkingFor(base) : nullptr;
    DivisionsModel->SetWorking(Shown);
    MultiplicationsModel->SetWorking(Shown);
    ExactDivisionsModel->SetWorking(ShownExact);
    ExactMultiplicationsModel->SetWorking(ShownExact);
    const bool typed = ShowsTypedNumber() && ShownExact;
    SetTableModels(typed);
    if (!Shown)
        return;

    ReasonBox->setVisible(ShownExact != nullptr);
    if (ShownExact)
        ReasonBox->SetLines(radix::ReasonPieces(ShownExact->Explanation));

    const QString baseText = BaseText(base);
    const bool divides = DivisionsView->model()->rowCount() > 0;
    const bool multiplies = MultiplicationsView->model()->rowCount() > 0;
    DivisionsBox->setTitle(divides ? QStringLiteral("Целая часть: деление на ") + baseText
                                   : QStringLiteral("Целая часть"));
    DivisionsView->setVisible(divides);
    MultiplicationsBox->setTitle(multiplies
                                     ? QStringLiteral("Дробная часть: умножение на ") + baseText
                                     : QStringLiteral("Дробная часть"));
    MultiplicationsView->setVisible(multiplies);
    FractionDigitsLabel->setVisible(multiplies);
    GiveRoomToTheTables(divides, multiplies);
    if (typed)
        ShowTypedNumber(*ShownExact);
    else
        ShowStoredNumber(*Shown);
}

void TWorkingWindow::ShowStoredNumber(const radix::TWorking& working)
{
    NumberLabel->SetLine({{"Число:"}, {working.NumberText, radix::TPieceKind::Number}});
    StoredLabel->SetLine(radix::StoredLine(working));
    StoredLabel->setVisible(true);
    SignLabel->setText(Text(radix::SignLine(working)));
    SignLabel->setVisible(working.Negative);
    WholeDigitsLabel->SetLine(radix::WholeDigitsLine(working));
    FractionDigitsLabel->SetLine(radix::FractionDigitsLine(working));
    FractionEndLabel->setText(Text(radix::FractionEndLine(working)));
    ResultLabel->SetLine(radix::ResultLine(working));
    CheckLabel->SetLine(radix::CheckLine(working));
    CheckLabel->setVisible(true);
    ShortfallLabel->SetLine(radix::ShortfallLine(working));
}

// The typed number has no stored value to show, nor a check of digits cut.
void TWorkingWindow::ShowTypedNumber(const radix::TExactWorking& working)
{
    NumberLabel->SetLine(radix::ExactNumberLine(working));
    StoredLabel->setVisible(false);
    SignLabel->setText(Text(radix::ExactSignLine(working)));
    SignLabel->setVisible(working.Negative());
    WholeDigitsLabel->SetLine(radix::ExactWholeDigitsLine(working));
    FractionDigitsLabel->SetLine(radix::ExactFractionDigitsLine(working));
    FractionEndLabel->setText(Text(radix::ExactFractionEndLine(working)));
    ResultLabel->SetLine(radix::ExactResultLine(working));
    CheckLabel->setVisible(false);
    ShortfallLabel->SetLine(radix::ExactValueLine(working));
}
