/*
 * Copies the active colours over the disabled ones, at construction and after each change of
 * parent, and adjusts the title colour whenever a style option is filled.
 */
#include "groupbox.h"

#include "desktop/contrast.h"
#include "palettes.h"

#include <QEvent>
#include <QStyleOptionGroupBox>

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
