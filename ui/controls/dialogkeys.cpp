/*
 * Gives windows their Enter, Esc and Shift+F10 handling, and makes buttons that stay out of
 * Enter's way. The two handlers return false for a key they leave alone, so the window can pass it
 * on.
 */
#include "dialogkeys.h"

#include "bitbtn.h"
#include "enterkey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

bool HandleDialogKey(QWidget* window, QKeyEvent* event)
{
    const bool enter = IsEnter(event);
    if ((!enter && event->key() != Qt::Key_Escape) || HoldsShiftCtrlOrAlt(event))
        return false;
    // findChildren lists depth first in creation order.
    for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
        const bool fits = enter ? button->IsDefaultKind() : button->IsCancelKind();
        // A disabled match is passed over and the search goes on to the next button.
        if (fits && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool HandleContextMenuKey(QWidget* window, QKeyEvent* event)
{
    QWidget* focused = QApplication::focusWidget();
    // The modifiers must be Shift alone, and focus in another window is left to that window.
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier || !focused ||
        focused->window() != window)
        return false;
    // The menu opens at the text cursor where there is one, else mid-control.
    const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : focused->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
    QApplication::sendEvent(focused, &menuEvent);
    // The key counts as taken even if the control shows no menu.
    return true;
}

QPushButton* FocusOnlyButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}
