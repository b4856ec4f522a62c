/*
 * Builds and drives a window that shows, step by step, how a number is converted to a chosen base:
 * one table for the divisions, one for the multiplications, and labels for the rest. A conversion
 * enters through Open or Follow; both hand it to SetConversion, which refills the base list and
 * ends in ShowSelectedBase, the same slot that runs when the user picks another base. Workings are
 * made on demand and kept per base until the next conversion. Both table models hold bare pointers
 * into that store, so they must be detached before it is emptied.
 */
#include "workingwindow.h"

#include "controls/messages.h"
#include "working.h"
#include "workingtext.h"
#include "workingviews.h"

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

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A table of steps whose value columns share the width; the narrow columns
// (remainder, digit) keep the width of their heading.
QTableView* StepsView(TStepsModel* model, QList<int> narrowColumns, QWidget* parent)
{
    // The parent owns the view, but setModel does not pass on ownership of the model, so the model
    // needs a parent of its own.
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setTextElideMode(Qt::ElideMiddle);
    view->setWordWrap(false);
    // Tab moves on to the next control, not from cell to cell.
    view->setTabKeyNavigation(false);
    QHeaderView* header = view->horizontalHeader();
    // This call sets the mode of all columns at once, so the exceptions below must come after it.
    // They also need the model in place, since the header has no sections before that.
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int column : narrowColumns) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        // The 16 pixels are room around the text: a heading 50 pixels wide gets a column of 66.
        header->resizeSection(column, header->fontMetrics().horizontalAdvance(heading) + 16);
    }
    // One row height for all rows, so long tables scroll without measuring each row.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One height fits all rows because word wrap is off and each row is a single line.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return view;
}

QString BaseText(int base)
{
    return QString::number(base);
}

} // namespace

// The widgets are made once here; a later conversion changes only their contents, visibility and
// stretch. Until the first one arrives Shown is null and the base list is empty.
TWorkingWindow::TWorkingWindow() : QDialog(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ход перевода"));
    // This window does not count when Qt checks whether the last window has closed, so leaving it
    // open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 600);

    NumberLabel = new TShortenedLabel(this);
    StoredLabel = new TShortenedLabel(this);
    SignLabel = new QLabel(this);
    SignLabel->setTextFormat(Qt::PlainText);

    BaseBox = new QComboBox(this);
    BaseBox->setObjectName(QStringLiteral("BaseBox"));
    auto* baseLabel = new QLabel(QStringLiteral("&Основание:"), this);
    baseLabel->setBuddy(BaseBox);

    DivisionsModel = new TStepsModel(TStepsModel::Kind::Divisions, this);
    DivisionsBox = new QGroupBox(this);
    DivisionsView = StepsView(DivisionsModel, {2, 3}, DivisionsBox);
    DivisionsView->setObjectName(QStringLiteral("DivisionsView"));
    WholeDigitsLabel = new TShortenedLabel(DivisionsBox);

    MultiplicationsModel = new TStepsModel(TStepsModel::Kind::Multiplications, this);
    MultiplicationsBox = new QGroupBox(this);
    MultiplicationsView = StepsView(MultiplicationsModel, {2}, MultiplicationsBox);
    MultiplicationsView->setObjectName(QStringLiteral("MultiplicationsView"));
    FractionEndLabel = new QLabel(MultiplicationsBox);
    FractionEndLabel->setTextFormat(Qt::PlainText);

    ResultLabel = new TShortenedLabel(this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    CheckLabel = new TShortenedLabel(this);
    ShortfallLabel = new TShortenedLabel(this);

    auto* practiceButton = new QPushButton(QStringLiteral("&Тренировка…"), this);
    practiceButton->setObjectName(QStringLiteral("PracticeButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in
    // another control could then click one.
    practiceButton->setAutoDefault(false);
    auto* copyButton = new QPushButton(QStringLiteral("&Копировать"), this);
    copyButton->setObjectName(QStringLiteral("CopyButton"));
    auto* closeButton = new QPushButton(QStringLiteral("&Закрыть"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // Enter takes no button unless one has the focus.
    copyButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);

    // Ctrl+C copies the whole working from anywhere in the window.
    auto* copyAction = new QAction(QStringLiteral("Копировать"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; creating it with a parent is
    // not enough.
    addAction(copyAction);

    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(baseLabel);
    baseRow->addWidget(BaseBox);
    baseRow->addStretch();
    auto* divisions = new QVBoxLayout(DivisionsBox);
    divisions->addWidget(DivisionsView);
    divisions->addWidget(WholeDigitsLabel);
    auto* multiplications = new QVBoxLayout(MultiplicationsBox);
    multiplications->addWidget(MultiplicationsView);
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
    Content->addLayout(baseRow);
    // Spare height is split 3 to 2 between the two groups, so 500 spare pixels go about 300 and
    // 200. ShowSelectedBase changes these factors later.
    Content->addWidget(DivisionsBox, 3);
    Content->addWidget(MultiplicationsBox, 2);
    Content->addWidget(ResultLabel);
    Content->addWidget(CheckLabel);
    Content->addWidget(ShortfallLabel);
    Content->addLayout(buttons);

    // A table view would copy its current cell; here Ctrl+C copies the working.
    DivisionsView->installEventFilter(this);
    MultiplicationsView->installEventFilter(this);

    connect(BaseBox, &QComboBox::currentIndexChanged, this, &TWorkingWindow::ShowSelectedBase);
    connect(practiceButton, &QPushButton::clicked, this, &TWorkingWindow::PracticeRequested);
    connect(copyButton, &QPushButton::clicked, this, &TWorkingWindow::CopyWorking);
    connect(copyAction, &QAction::triggered, this, &TWorkingWindow::CopyWorking);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// The views outlive the workings while the base class closes the window, so
// they let go of them first.
TWorkingWindow::~TWorkingWindow()
{
    DivisionsModel->SetWorking(nullptr);
    MultiplicationsModel->SetWorking(nullptr);
}

// A window that is already visible is not brought forward by show, hence the raise and the
// activation. A base the conversion lacks falls back to its first one.
void TWorkingWindow::Open(const TConversionRecord& conversion, int base)
{
    SetConversion(conversion, base);
    show();
    raise();
    activateWindow();
}

void TWorkingWindow::Follow(const TConversionRecord& conversion)
{
    // With base 16 shown, new bases 2, 8 and 16 keep 16, while 2 and 8 alone give 2. An empty list
    // gives 0. The window is neither shown nor raised here.
    const int base =
        conversion.Bases.contains(ShownBase()) ? ShownBase() : conversion.Bases.value(0);
    SetConversion(conversion, base);
}

void TWorkingWindow::SelectStep(TStepTable table, int row)
{
    QTableView* view = table == TStepTable::Divisions ? DivisionsView : MultiplicationsView;
    // The index is invalid for a negative row or one past the end, which also covers a model
    // without rows.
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

// Returns 0 while no working is shown.
int TWorkingWindow::ShownBase() const
{
    return Shown ? Shown->Base : 0;
}

QString TWorkingWindow::WorkingText() const
{
    return Shown ? Text(radix::WorkingText(*Shown)) : QString();
}

void TWorkingWindow::CopyWorking()
{
    QGuiApplication::clipboard()->setText(WorkingText());
}

bool TWorkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type must be tested first, because the cast is valid only for key events. Returning true
    // keeps the key press from the table.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyWorking();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TWorkingWindow::PlaceBeside(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Never larger than the screen, so that its caption and buttons stay in reach.
    resize(size().boundedTo(area.size() * 9 / 10));
    // QRect::right() is the last column inside the rectangle, hence the + 1 below: a frame at 100
    // and 400 wide ends at 499, so the neighbour starts at 500. The right side is tried first,
    // then the left; if neither fits whole, the position stays as it was.
    const QRect beside = window->frameGeometry();
    // Before it is first shown the window has no frame yet: count one like the other's.
    const QSize outer = isVisible() ? frameGeometry().size()
                                    : size() + window->frameGeometry().size() - window->size();
    for (int left : {beside.right() + 1, beside.left() - outer.width()}) {
        const QRect place(QPoint(left, beside.top()), outer);
        if (area.contains(place)) {
            // For a window, move places the corner of the frame, which is why the rectangle was
            // computed with the outer size.
            move(place.topLeft());
            return;
        }
    }
}

void TWorkingWindow::SetConversion(const TConversionRecord& conversion, int base)
{
    // The copy is kept because workings for other bases are made from it later, when they are
    // selected.
    Conversion = conversion;
    // The views let go of the old workings before they go.
    DivisionsModel->SetWorking(nullptr);
    MultiplicationsModel->SetWorking(nullptr);
    Workings.clear();
    Shown = nullptr;
    // Clearing and filling the box would emit currentIndexChanged and work out a base nobody asked
    // for. Signals stay blocked to the end of the function, so ShowSelectedBase is called once by
    // hand.
    const QSignalBlocker blocker(BaseBox);
    BaseBox->clear();
    for (int each : conversion.Bases)
        BaseBox->addItem(BaseText(each), each);
    // A missing base gives -1, which becomes 0, the first entry: in 2, 8, 16, base 8 selects index
    // 1 and base 10 index 0.
    BaseBox->setCurrentIndex(std::max(0, static_cast<int>(conversion.Bases.indexOf(base))));
    ShowSelectedBase();
}

// Returns the stored working or makes it first; null means it could not be made. The map keeps
// ownership, and the pointer stays valid until SetConversion clears the map.
const radix::TWorking* TWorkingWindow::WorkingFor(int base)
{
    auto found = Workings.find(base);
    if (found == Workings.end()) {
        bool made = false;
        RunGuarded([&] {
            found = Workings
                        .emplace(base, std::make_unique<radix::TWorking>(
                                           radix::WorkOut(Conversion.NumberText.toStdString(),
                                                          Conversion.DecimalSeparator, base)))
                        .first;
            made = true;
        });
        // The flag is set only after the entry is stored. Without it found would still be the end
        // iterator, which must not be dereferenced. As the working is computed before anything is
        // inserted, a failure leaves no entry and the next selection tries again.
        if (!made)
            return nullptr;
    }
    return found->second.get();
}

void TWorkingWindow::ShowSelectedBase()
{
    // The index is -1 when the conversion has no bases. Otherwise the item's data holds the base
    // as a number, so its text need not be parsed.
    Shown = BaseBox->currentIndex() < 0 ? nullptr : WorkingFor(BaseBox->currentData().toInt());
    DivisionsModel->SetWorking(Shown);
    MultiplicationsModel->SetWorking(Shown);
    if (!Shown)
        return;
    const radix::TWorking& working = *Shown;
    const QString base = BaseText(working.Base);
    NumberLabel->SetFullText(QStringLiteral("Число: ") + Conversion.NumberText);
    StoredLabel->SetFullText(Text(radix::StoredLine(working)));
    SignLabel->setText(Text(radix::SignLine(working)));
    SignLabel->setVisible(working.Negative);

    const bool divides = !working.Steps.Divisions.empty();
    const bool multiplies = !working.Steps.Multiplications.empty();
    DivisionsBox->setTitle(divides ? QStringLiteral("Целая часть: деление на ") + base
                                   : QStringLiteral("Целая часть"));
    // Only the table is hidden; its group box stays, so the line below the table can still be
    // read.
    DivisionsView->setVisible(!working.Steps.Divisions.empty());
    WholeDigitsLabel->SetFullText(Text(radix::WholeDigitsLine(working)));
    MultiplicationsBox->setTitle(multiplies ? QStringLiteral("Дробная часть: умножение на ") + base
                                            : QStringLiteral("Дробная часть"));
    MultiplicationsView->setVisible(!working.Steps.Multiplications.empty());
    // A table takes the room it needs; an empty one gives it to the other.
    Content->setStretchFactor(DivisionsBox, working.Steps.Divisions.empty() ? 0 : 3);
    // With no multiplications the factors are 3 and 0, and the divisions get all the spare height.
    Content->setStretchFactor(MultiplicationsBox, working.Steps.Multiplications.empty() ? 0 : 2);
    FractionEndLabel->setText(Text(radix::FractionEndLine(working)));

    ResultLabel->SetFullText(Text(radix::ResultLine(working)));
    CheckLabel->SetFullText(Text(radix::CheckLine(working)));
    ShortfallLabel->SetFullText(Text(radix::ShortfallLine(working)));
}
