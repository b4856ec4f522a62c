#include "windows/Unit1.h"

#include "controls/dialogkeys.h"
#include "controls/messages.h"
#include "core/regionalsettings.h"
#include "desktop/contrast.h"
#include "desktop/windowframe.h"
#include "desktop/windowmetrics.h"
#include "ui_Unit1.h"
#include "windows/Unit2.h"
#include "windows/memorywindow.h"
#include "windows/practicewindow.h"
#include "windows/setwindow.h"
#include "windows/workingwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The controls stand where the form places them; on a screen too small
    // for the window's outer size, which the window is then capped to, they
    // scroll. Where the window has its size, the area is the client area.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ClientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    // Its right margin makes room for the scroll bar where one is needed; its
    // height is the controls' own, which the window's client area holds
    // under a window manager's title bar.
    const QRect controls = ui->ClientArea->childrenRect();
    ui->ClientArea->setMinimumSize(controls.right() + 1, controls.bottom() + 1);
    scroller->setWidget(ui->ClientArea);
    setCentralWidget(scroller);
    ResultPlaces = {{{ui->Label4, ui->Label1->text(), radix::StandardBases[0]},
                     {ui->Label5, ui->Label2->text(), radix::StandardBases[1]},
                     {ui->Label6, ui->Label3->text(), radix::StandardBases[2]},
                     {ui->Label8, ui->GroupBox3->title(), CustomBase}}};
    // Screen readers tell apart what looks alike: the two buttons, and the
    // custom group's empty line from its result.
    ui->BitBtn1->setAccessibleName(StandardConvertName);
    ui->BitBtn3->setAccessibleName(CustomConvertName);
    ui->Label7->setAccessibleName(ui->GroupBox3->title() + QStringLiteral(", пустая строка"));
    UsePixelFonts(this);
    KeepTextReadable(this);
    KeepOuterSize(this, OuterSize, TFirstPlace::ScreenCentre);

    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(ui->N1, &QAction::triggered, this, &TForm1::N1Click);
    // The working is reached from context menus, so the window keeps its keys and tab order.
    for (const TResultPlace& place : ResultPlaces) {
        place.Label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(place.Label, &QLabel::customContextMenuRequested, this, &TForm1::ShowResultMenu);
    }
    ui->LabeledEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->LabeledEdit1, &QLineEdit::customContextMenuRequested, this,
            &TForm1::ShowNumberMenu);
    FormCreate();
}

// Defined here, where the Ui class and the secondary windows are complete types, as their
// unique_ptr members need for deletion.
TForm1::~TForm1() = default;

// Expects a window, not null, and is meant for one call: each further call would add another
// connection.
void TForm1::SetAboutWindow(TForm2* aboutWindow)
{
    // The flags are passed again because setParent without them would turn the window into a child
    // widget drawn inside this one.
    AboutWindow = aboutWindow;
    // A window with a parent stays above it: transient for it on X11 and Wayland.
    AboutWindow->setParent(this, AboutWindow->windowFlags());
    // Closing the about window makes this window the active one again.
    connect(AboutWindow, &TForm2::FormClosed, this, [this] { activateWindow(); });
}

void TForm1::FormCreate()
{
    DecimalSeparator = SystemDecimalSeparator();
    ApplyModeRules();
    ClearResults();
    ui->LabeledEdit1->setFocus();
}

void TForm1::ClearResults()
{
    for (const TResultPlace& place : ResultPlaces)
        ShowResult(place, {}, false);
}

// The two modes are independent: both, one or neither may be on. Switching a mode off disables its
// controls but leaves its last result in place.
void TForm1::ApplyModeRules()
{
    ui->GroupBox2->setEnabled(ui->CheckBox1->isChecked());
    ui->GroupBox3->setEnabled(ui->CheckBox2->isChecked());
    // BitBtn1 lies over GroupBox2 but belongs to the window, so it is switched apart.
    ui->BitBtn1->setEnabled(ui->CheckBox1->isChecked());
    ui->BitBtn3->setEnabled(ui->CheckBox2->isChecked());
}

void TForm1::CheckBox1Click()
{
    ApplyModeRules();
}

void TForm1::CheckBox2Click()
{
    ApplyModeRules();
}

// Results, cut flags and ResultPlaces share one index: entry i of each belongs to
// StandardBases[i]. The custom place, the fourth, is not touched.
void TForm1::BitBtn1Click()
{
    RunGuarded([this] {
        std::array<bool, 3> fractionCut{};
        const auto results =
            radix::ConvertStandard(ConversionState, ui->LabeledEdit1->text().toStdString(),
                                   DecimalSeparator, &fractionCut);
        // Without results the labels and the earlier record both stay, so they still match each
        // other.
        if (!results)
            return;
        for (std::size_t i = 0; i < results->size(); ++i)
            ShowResult(ResultPlaces[i], QString::fromStdString((*results)[i]), fractionCut[i]);
        // Recorded in the same handler as the conversion, while the number box still holds the
        // text that was converted.
        StandardConversion =
            RecordConversion({radix::StandardBases.begin(), radix::StandardBases.end()});
        FollowConversion(*StandardConversion);
    });
}

// Only the Converted outcome changes the label and the record; after a base outside the limits the
// previous custom result stays, with a message shown over it.
void TForm1::BitBtn3Click()
{
    RunGuarded([this] {
        const radix::TCustomResult result =
            radix::ConvertCustom(ConversionState, ui->LabeledEdit1->text().toStdString(),
                                 ui->LabeledEdit2->text().toStdString(), DecimalSeparator);
        switch (result.Outcome) {
        case radix::TCustomOutcome::NotRun:
            break;
        case radix::TCustomOutcome::Converted: {
            ShowResult(ResultPlaces.back(), QString::fromStdString(result.Text),
                       result.FractionCut);
            // The single base recorded here is the one ResultSource later reads back with
            // Bases.front().
            CustomConversion = RecordConversion({result.Base});
            FollowConversion(*CustomConversion);
            break;
        }
        case radix::TCustomOutcome::BaseAboveLimit:
        case radix::TCustomOutcome::BaseBelowTwo:
            ShowPlainMessage(QString::fromStdString(result.Text));
            break;
        }
    });
}

// The records and any open working or memory window keep the last conversion; the emptied labels
// are what disables the working in the menus.
void TForm1::BitBtn2Click()
{
    // setText, unlike clear(), leaves no undo step: the cleared text (up to a
    // whole box of it) is not kept, and Ctrl+Z does not bring it back.
    ui->LabeledEdit1->setText(QString());
    ClearResults();
    ui->LabeledEdit2->setText(QString());
}

void TForm1::N1Click()
{
    if (AboutWindow)
        AboutWindow->Open();
}

// Reads the number box as it is now, so call it before the text can change. The first base in the
// list is the one the number box's menu opens the working at.
TConversionRecord TForm1::RecordConversion(QList<int> bases) const
{
    return {ui->LabeledEdit1->text(), DecimalSeparator, std::move(bases)};
}

// An open working window follows each new result.
void TForm1::FollowConversion(const TConversionRecord& conversion)
{
    // Keeps the address, so pass only StandardConversion's or CustomConversion's value, never a
    // temporary. A new record assigned to the same optional takes the old one's place, and the
    // pointer stays valid.
    LastConversion = &conversion;
    if (WorkingWindow && WorkingWindow->isVisible())
        WorkingWindow->Follow(conversion);
    if (MemoryWindow && MemoryWindow->isVisible())
        MemoryWindow->Follow(conversion);
}

// Placing and connecting happen once, when the window is made; later calls only hand it the
// conversion and the base, so signals are not connected twice.
void TForm1::OpenWorking(const TConversionRecord& conversion, int base)
{
    if (!WorkingWindow) {
        WorkingWindow = std::make_unique<TWorkingWindow>();
        WorkingWindow->OpenBeside(this, InputsAndResults());
        connect(WorkingWindow.get(), &TWorkingWindow::PracticeRequested, this,
                &TForm1::OpenPractice);
        // Looks up the last conversion when the request comes, not the one this window was first
        // opened with.
        connect(WorkingWindow.get(), &TWorkingWindow::MemoryRequested, this, [this] {
            if (LastConversion)
                OpenMemory(*LastConversion);
        });
    }
    WorkingWindow->Open(conversion, base);
}

// Takes no base, unlike OpenWorking; the window is placed beside this one only when it is made.
void TForm1::OpenMemory(const TConversionRecord& conversion)
{
    if (!MemoryWindow) {
        MemoryWindow = std::make_unique<TMemoryWindow>();
        MemoryWindow->OpenBeside(this, InputsAndResults());
    }
    MemoryWindow->Open(conversion);
}

QRect TForm1::InputsAndResults() const
{
    // Starts as a null rectangle, which a union ignores, so the first part alone sets the initial
    // bounds.
    QRect all;
    const QWidget* parts[] = {ui->LabeledEdit1, ui->LabeledEdit1->EditLabel(), ui->BitBtn1,
                              ui->BitBtn3};
    for (const QWidget* part : parts)
        all |= PartIn(this, part);
    for (const TResultPlace& place : ResultPlaces)
        all |= PartIn(this, place.Label);
    return all;
}

void TForm1::OpenPractice()
{
    if (!PracticeWindow) {
        PracticeWindow = std::make_unique<TPracticeWindow>();
        // The number box at least, where the rest cannot stay in view.
        PracticeWindow->KeepClearOf(
            this, {InputsAndResults(),
                   PartIn(this, ui->LabeledEdit1) | PartIn(this, ui->LabeledEdit1->EditLabel())});
        PracticeWindow->PlaceClearOfOtherWindows();
    }
    PracticeWindow->Open();
}

void TForm1::OpenSetWindow()
{
    if (!SetWindow)
        SetWindow = std::make_unique<TSetWindow>();
    SetWindow->Open();
}

// The pointer leads into ResultPlaces, which is filled once in the constructor, so it stays valid
// as long as this window.
const TForm1::TResultPlace* TForm1::PlaceOf(const QLabel* label) const
{
    for (const TResultPlace& place : ResultPlaces) {
        if (place.Label == label)
            return &place;
    }
    return nullptr;
}

// Empty for an unknown label, an empty label or a conversion not yet made. The label's text is
// tested because a record outlives clearing. A standard label gives its own base; the custom label
// holds CustomBase, 0, as a mark, so its real base comes from the record.
std::optional<std::pair<TConversionRecord, int>> TForm1::ResultSource(const QLabel* label) const
{
    const TResultPlace* place = PlaceOf(label);
    if (!place || label->text().isEmpty())
        return std::nullopt;
    const std::optional<TConversionRecord>& conversion =
        place->Base == CustomBase ? CustomConversion : StandardConversion;
    if (!conversion)
        return std::nullopt;
    return std::pair(*conversion,
                     place->Base == CustomBase ? conversion->Bases.front() : place->Base);
}

// Copy, select all and the working of the base the label shows.
void TForm1::ShowResultMenu(const QPoint& position)
{
    // The slot serves all four labels and finds the right one through sender(), so it works only
    // when called by a signal.
    auto* label = qobject_cast<QLabel*>(sender());
    if (!label)
        return;
    // popup() returns at once, so the menu must outlive this function: it is made on the heap and
    // deletes itself on closing.
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("Копировать"), label, [label] {
        QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                       : label->text());
    });
    copy->setEnabled(!label->text().isEmpty());
    QAction* selectAll = menu->addAction(QStringLiteral("Выделить всё"), label, [label] {
        label->setSelection(0, static_cast<int>(label->text().size()));
    });
    selectAll->setEnabled(!label->text().isEmpty());
    menu->addSeparator();
    // Captured by value: the menu entry opens the conversion that was shown when the menu
    // appeared, even if a new one follows before the click.
    const auto source = ResultSource(label);
    QAction* working = menu->addAction(QStringLiteral("&Ход перевода…"), this, [this, source] {
        if (source)
            OpenWorking(source->first, source->second);
    });
    working->setEnabled(source.has_value());
    menu->popup(label->mapToGlobal(position));
}

// Qt's edit actions, then the working of the last conversion, the practice
// window and the class set window.
void TForm1::ShowNumberMenu(const QPoint& position)
{
    QMenu* menu = ui->LabeledEdit1->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    const bool hasResult =
        LastConversion && (!ui->Label4->text().isEmpty() || !ui->Label8->text().isEmpty());
    QAction* working = menu->addAction(QStringLiteral("&Ход перевода…"), this, [this] {
        if (LastConversion)
            OpenWorking(*LastConversion, LastConversion->Bases.front());
    });
    working->setEnabled(hasResult);
    QAction* memory = menu->addAction(QStringLiteral("&Число в памяти…"), this, [this] {
        if (LastConversion)
            OpenMemory(*LastConversion);
    });
    memory->setEnabled(hasResult);
    menu->addAction(QStringLiteral("&Тренировка…"), this, &TForm1::OpenPractice);
    menu->addAction(QStringLiteral("Ко&нтрольная…"), this, &TForm1::OpenSetWindow);
    menu->popup(ui->LabeledEdit1->mapToGlobal(position));
}

// A result label keeps its size; a result it cuts off shows whole in its
// tooltip, which also tells whether the fraction ended and where the working
// is. Screen readers hear the label's caption with the result.
void TForm1::ShowResult(const TResultPlace& place, const QString& result, bool fractionCut)
{
    // An empty result is how ClearResults resets a label: the accessible name falls back to the
    // bare caption and the tooltip goes.
    QLabel* label = place.Label;
    label->setText(result);
    label->setAccessibleName(result.isEmpty() ? place.Caption
                                              : place.Caption + QStringLiteral(": ") + result);
    if (result.isEmpty()) {
        label->setToolTip({});
        return;
    }
    const QString hint = fractionCut
                             ? QStringLiteral("Дробь оборвана после десятой цифры; ход перевода — "
                                              "правой кнопкой мыши")
                             : QStringLiteral("Перевод точный; ход перевода — правой кнопкой мыши");
    // Measured in the label's current font against its current width; a result that fits is not
    // repeated in the tooltip.
    const bool cutOff = label->fontMetrics().horizontalAdvance(result) > label->width();
    label->setToolTip(cutOff ? result + QLatin1Char('\n') + hint : hint);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // The dialog keys are tried first, and the context menu key only if they did not take the
    // event; other keys go on to QMainWindow.
    if (HandleDialogKey(this, event) || HandleContextMenuKey(this, event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Only the separator is read again; results already shown are not converted anew.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        DecimalSeparator = SystemDecimalSeparator();
}

// Closing the main window ends the program, also while the about window is open.
void TForm1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Quits only once the close is accepted, so an ignored close leaves the program running.
    if (event->isAccepted())
        QApplication::quit();
}
