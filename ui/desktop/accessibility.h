#pragma once

#include <QAccessible>

class QWidget;

// Makes assistive technology announce the widget in the given role (a window
// as a dialog, a picture as an image) instead of as a plain filler.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
