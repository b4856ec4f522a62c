#pragma once

class QKeyEvent;

// Whether the key is Enter, on the main keys or the keypad.
bool IsEnter(const QKeyEvent* event);

// Whether Shift, Ctrl or Alt is held with the key.
bool HoldsShiftCtrlOrAlt(const QKeyEvent* event);

// Whether Enter is pressed with neither Shift, Ctrl nor Alt held.
bool IsPlainEnter(const QKeyEvent* event);
