#pragma once

#include <QChar>

class QKeyEvent;
class QPushButton;
class QString;
class QWidget;

// Enter clicks the first default (OK kind) button, Esc the first cancel button,
// in the window's child order taken depth first, among those enabled in enabled
// parents. Neither acts while Shift, Ctrl or Alt is held. Returns whether the
// key was taken; a window calls it for the keys its controls leave unhandled.
bool HandleDialogKey(QWidget* window, QKeyEvent* event);

// Shift+F10 opens the context menu of the focused control, as the Menu key
// does. Returns whether the key was taken.
bool HandleContextMenuKey(QWidget* window, QKeyEvent* event);

// A push button with an object name that takes Enter only while it has the
// focus, so that Enter stays with what the window gives it to.
QPushButton* FocusOnlyButton(const QString& text, const char* name, QWidget* parent);

// The window's accelerators (Alt and a Cyrillic letter) reached also while a
// Latin keyboard layout is active: Alt and the Latin letter of the same key
// (Alt+H for Alt+Р) presses the button or focuses the label's buddy as the
// accelerator does, where no control of the window has that Latin accelerator
// of its own. Under a Russian layout Qt matches the Cyrillic accelerators itself.
void FollowLatinKeys(QWidget* window);

// The Cyrillic letter, in upper case, on the key that gives the Latin letter
// or sign (ЙЦУКЕН on QWERTY); a null character where the key has none.
QChar CyrillicOnSameKey(QChar latin);
