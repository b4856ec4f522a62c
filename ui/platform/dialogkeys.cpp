#include "dialogkeys.h"

#include "bitbtn.h"

#include <QKeyEvent>
#include <QWidget>

bool HandleDialogKey(QWidget* window, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((!enter && !escape) || held != Qt::NoModifier)
        return false;
    // findChildren lists depth first in creation order.
    for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
        const bool fits = enter ? button->isDefaultKind() : button->isCancelKind();
        if (fits && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
