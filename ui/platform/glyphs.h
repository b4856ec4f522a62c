#pragma once

#include <QIcon>

// Button glyphs drawn at run time, each with its embossed disabled form.
QIcon CheckMarkGlyph(int size);
QIcon CrossGlyph(int size);
