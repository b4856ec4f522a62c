#pragma once

#include <QPalette>

// The palette with its disabled colours, every role, taken from one colour
// group of source. Setting each role marks it as the widget's own, so a
// parent's palette no longer changes it.
QPalette WithDisabledColours(QPalette palette, const QPalette& source, QPalette::ColorGroup group);
