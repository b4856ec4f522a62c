#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white),
// as the accessibility guidelines define it.
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast that text keeps against its background.
constexpr double ReadableContrast = 4.5;

// The text colour if it is readable on the background, else the classic black
// window text.
QColor ReadableOn(const QColor& text, const QColor& background);

// The palette with its disabled light shade no darker than its window colour.
// The classic style etches disabled text by drawing it first in that shade one
// pixel down and right: a light shade gives the classic raised look, but a dark
// scheme's dark one lays a dark copy under the text and smears it.
QPalette WithLightEtching(QPalette palette);

// Keeps the texts of a window that fixes its own background colour readable
// under any colour scheme: every window text on its window colour, and every
// text on a base colour that a widget fixes, gets the classic black where the
// system's colour lacks the contrast. Colours that follow the system theme
// together with their backgrounds (buttons, message boxes) stay as they are.
// Labels etch their disabled text in no shade darker than their background.
void KeepTextReadable(QWidget* window);
