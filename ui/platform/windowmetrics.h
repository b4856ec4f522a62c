#pragma once

#include <QSize>

class QWidget;

// Fixes a top-level window's outer size, frame, caption and menu bar included,
// from the frame the window system reports; call again once it is known.
void FixOuterSize(QWidget* window, QSize outer);

// Places a top-level window's frame in the middle of its screen.
void CentreOnScreen(QWidget* window, QSize outer);

// Maps the classic "MS Sans Serif" to sans-serif families found on this
// system, so that fonts resolve without a search through every family.
void SubstituteClassicFonts();

// Gives every font set on the widgets of a window the pixel height its point
// size has at 96 dots per inch, so the fixed layout fits on any screen.
void UsePixelFonts(QWidget* window);
