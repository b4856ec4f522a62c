#include "Unit2.h"

#include "platform/windowmetrics.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QKeyEvent>

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    // The system menu and a close button; no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Application modal without a nested loop: the converter window takes no
    // input but keeps its look, which disabling it would grey.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    UsePixelFonts(this);
    FixOuterSize(this, OuterSize);
    move(StoredPlace);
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

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FixOuterSize(this, OuterSize);
}

void TForm2::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FixOuterSize(this, OuterSize);
}

// Enter and Esc do nothing here.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
