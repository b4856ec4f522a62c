/*
 * Lets a window answer Enter and Escape by clicking its default or cancel button.
 */
#include "dialogkeys.h"

#include "bitbtn.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

bool HoldsShiftCtrlOrAlt(const QKeyEvent* event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) !=
           Qt::NoModifier;
}

} // namespace

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsPlainEnter(const QKeyEvent* event)
{
    return IsEnter(event) && !HoldsShiftCtrlOrAlt(event);
}

// Returns true only if a button was clicked; otherwise the caller still has the key to deal with.
bool HandleDialogKey(QWidget* window, QKeyEvent* event)
{
    const bool enter = IsEnter(event);
    if ((!enter && event->key() != Qt::Key_Escape) || HoldsShiftCtrlOrAlt(event))
        return false;
    // findChildren lists depth first in creation order.
    for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
        const bool fits = enter ? button->isDefaultKind() : button->isCancelKind();
        // A disabled button is passed over and the search goes on, so a later enabled one of the
        // same kind can take the key.
        if (fits && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
