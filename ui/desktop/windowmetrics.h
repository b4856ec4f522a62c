#pragma once

class QWidget;

// The classic look of the program and its tests: the Windows style, and the
// classic "MS Sans Serif" mapped to sans-serif families found on this system
// and made, 11 pixels high, the font of menus and message boxes too, as on the
// classic desktop; one family also loads faster than two.
void UseClassicLook();

// Gives every font set on the widgets of a window the pixel height its point
// size has at 96 dots per inch, so the fixed layout fits on any screen.
void UsePixelFonts(QWidget* window);
