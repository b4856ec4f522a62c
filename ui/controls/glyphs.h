#pragma once

#include <QIcon>

// Button glyphs drawn at run time for the size and device pixel ratio asked
// for, each with its embossed disabled form.
QIcon CheckMarkGlyph(int size);
QIcon CrossGlyph(int size);
