#include "groupbox.h"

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
    QPalette look = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        look.setBrush(QPalette::Disabled, colorRole, look.brush(QPalette::Active, colorRole));
    }
    setPalette(look);
}
