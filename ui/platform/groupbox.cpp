#include "groupbox.h"

#include "palettes.h"

#include <QEvent>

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
