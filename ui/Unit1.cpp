/*
 * Ties the converter window's widgets to the radix conversion functions. A click on a convert
 * button passes the edit box text, the shared ConversionState and the current DecimalSeparator to
 * the engine, and what comes back reaches the result labels through ShowResult. The check boxes
 * decide which mode's controls are enabled. The about window is handed in separately through
 * SetAboutWindow and then belongs to this window.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "platform/contrast.h"
#include "platform/dialogkeys.h"
#include "platform/messages.h"
#include "platform/regionalsettings.h"
#include "platform/windowframe.h"
#include "platform/windowmetrics.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setCentralWidget(ui->ClientArea);
    UsePixelFonts(this);
    KeepTextReadable(this);
    KeepOuterSize(this, OuterSize, TFirstPlace::ScreenCentre);

    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(ui->N1, &QAction::triggered, this, &TForm1::N1Click);
    // Comes last because it needs the widgets from setupUi; toggled fires only on a change, so the
    // starting check box states must be applied here.
    FormCreate();
}

// Defaulted here because destroying the unique_ptr needs the complete Ui::TForm1, which the header
// only declares.
TForm1::~TForm1() = default;

// Takes ownership through setParent, so aboutWindow must be a non-null heap object. Passing its
// present flags keeps it a separate window; setParent without flags would embed it as a child.
void TForm1::SetAboutWindow(TForm2* aboutWindow)
{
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
    ShowResult(ui->Label4, ui->Label1->text(), {});
    ShowResult(ui->Label5, ui->Label2->text(), {});
    ShowResult(ui->Label6, ui->Label3->text(), {});
    ShowResult(ui->Label8, ui->GroupBox3->title(), {});
}

// Sets both modes from the check boxes each time, so either handler can call it. With CheckBox1 on
// and CheckBox2 off, GroupBox2 and BitBtn1 are enabled while GroupBox3 and BitBtn3 are not.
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

void TForm1::BitBtn1Click()
{
    RunGuarded([this] {
        const auto results = radix::ConvertStandard(
            ConversionState, ui->LabeledEdit1->text().toStdString(), DecimalSeparator);
        // Without results the labels keep their earlier texts.
        if (!results)
            return;
        // Results are matched to labels by index, in the order of radix::StandardBases.
        ShowResult(ui->Label4, ui->Label1->text(), QString::fromStdString((*results)[0]));
        ShowResult(ui->Label5, ui->Label2->text(), QString::fromStdString((*results)[1]));
        ShowResult(ui->Label6, ui->Label3->text(), QString::fromStdString((*results)[2]));
    });
}

void TForm1::BitBtn3Click()
{
    RunGuarded([this] {
        const radix::TCustomResult result =
            radix::ConvertCustom(ConversionState, ui->LabeledEdit1->text().toStdString(),
                                 ui->LabeledEdit2->text().toStdString(), DecimalSeparator);
        switch (result.Outcome) {
        case radix::TCustomOutcome::NotRun:
            break;
        case radix::TCustomOutcome::Converted:
            ShowResult(ui->Label8, ui->GroupBox3->title(), QString::fromStdString(result.Text));
            break;
        // For a refused base, Text holds the message to show, not digits, so Label8 keeps its
        // previous result.
        case radix::TCustomOutcome::BaseAboveLimit:
        case radix::TCustomOutcome::BaseBelowTwo:
            ShowPlainMessage(QString::fromStdString(result.Text));
            break;
        }
    });
}

// Leaves the check boxes and ConversionState as they are.
void TForm1::BitBtn2Click()
{
    ui->LabeledEdit1->clear();
    ClearResults();
    ui->LabeledEdit2->clear();
}

void TForm1::N1Click()
{
    if (AboutWindow)
        AboutWindow->Open();
}

// A result label keeps its size; a result it cuts off shows whole in its tooltip,
// and screen readers hear the label's caption with the result.
void TForm1::ShowResult(QLabel* label, const QString& caption, const QString& result)
{
    label->setText(result);
    // A result 130 pixels wide in a 100 pixel label gets a tooltip; one of exactly 100 does not,
    // and any earlier tooltip is removed.
    const bool cutOff = label->fontMetrics().horizontalAdvance(result) > label->width();
    label->setToolTip(cutOff ? result : QString());
    label->setAccessibleName(result.isEmpty() ? caption : caption + QStringLiteral(": ") + result);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (HandleDialogKey(this, event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Later conversions use the new separator; results already shown are not redone.
    if (event->type() == QEvent::LocaleChange)
        DecimalSeparator = SystemDecimalSeparator();
}

// Closing the main window ends the program, also while the about window is open.
void TForm1::closeEvent(QCloseEvent* event)
{
    // Runs first, so isAccepted() gives the final decision; an ignored close keeps the program
    // running.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QApplication::quit();
}
