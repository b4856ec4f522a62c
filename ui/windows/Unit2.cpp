#include "windows/Unit2.h"

#include "desktop/accessibility.h"
#include "desktop/contrast.h"
#include "desktop/windowframe.h"
#include "desktop/windowmetrics.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QKeyEvent>

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    // The system menu and a close button; no minimise or maximise button.
    UseDialogFrame(this);
    // Application modal without a nested loop: the converter window takes no
    // input but keeps its look, which disabling it would grey.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    SetAccessibleRole(this, QAccessible::Dialog);
    UsePixelFonts(this);
    KeepTextReadable(this);
    move(StoredPlace); // where window systems let a program place it: see KeepOuterSize
    KeepOuterSize(this, OuterSize, TFirstPlace::Stored);
}

TForm2::~TForm2() = default;

void TForm2::Open()
{
    show();
    raise();
    activateWindow();
}

void TForm2::FormClose()
{
    emit FormClosed();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event); // accepted: the window is hidden, not destroyed
    FormClose();
}

// Enter and Esc do nothing here.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
