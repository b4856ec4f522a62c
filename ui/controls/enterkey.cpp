/*
 * Tells Enter presses apart by the modifiers held with them; the keypad's own modifier is not
 * tested, so keypad Enter can be plain.
 */
#include "enterkey.h"

#include <QKeyEvent>

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool HoldsShiftCtrlOrAlt(const QKeyEvent* event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) !=
           Qt::NoModifier;
}

bool IsPlainEnter(const QKeyEvent* event)
{
    return IsEnter(event) && !HoldsShiftCtrlOrAlt(event);
}
