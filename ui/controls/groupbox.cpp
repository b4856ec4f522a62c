#include "groupbox.h"

#include "desktop/contrast.h"
#include "palettes.h"

#include <QEvent>
#include <QStyleOptionGroupBox>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent)
{
    keepEnabledLook();
}

void TGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        keepEnabledLook();
}

// The disabled colours become the active ones; children inherit them.
void TGroupBox::keepEnabledLook()
{
    setPalette(WithDisabledColours(palette(), palette(), QPalette::Active));
}

void TGroupBox::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    option->textColor = ReadableOn(option->textColor, option->palette.color(QPalette::Window));
}
