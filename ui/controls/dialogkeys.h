#pragma once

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
