#pragma once

#include <QSize>

class QWidget;

// Fixes a top-level window's outer size, frame, caption and menu bar included,
// from the frame the window system reports; call again once it is known.
void FixOuterSize(QWidget* window, QSize outer);

// Places a top-level window's frame in the middle of its screen.
void CentreOnScreen(QWidget* window, QSize outer);

// Maps the classic "MS Sans Serif" to sans-serif families found on this
// system, and makes it, 11 pixels high, the font of menus and message boxes
// too, as on the classic desktop; one family also loads faster than two.
void UseClassicFonts();

// Gives every font set on the widgets of a window the pixel height its point
// size has at 96 dots per inch, so the fixed layout fits on any screen.
void UsePixelFonts(QWidget* window);
