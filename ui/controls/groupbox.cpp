#include "groupbox.h"

#include "desktop/contrast.h"
#include "palettes.h"

#include <QEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    KeepEnabledLook();
}

void TGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        KeepEnabledLook();
}

// The disabled colours become the active ones; children inherit them.
void TGroupBox::KeepEnabledLook()
{
    setPalette(WithDisabledColours(palette(), palette(), QPalette::Active));
}

void TGroupBox::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    // Needs the base call first, which fills in the colour and palette read here.
    option->textColor = ReadableOn(option->textColor, option->palette.color(QPalette::Window));
}

// The frame in the box's own colours, the title apart with its etching light.
void TGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStyleOptionGroupBox title = option;
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    title.subControls = QStyle::SC_GroupBoxLabel;
    title.palette = WithLightEtching(title.palette);
    painter.drawComplexControl(QStyle::CC_GroupBox, title);
}
