#pragma once

// What the printed pages and the OpenDocument text share: their fonts and
// the margins of their A4 pages.

#include <QMarginsF>

namespace printing {

// DejaVu has the subscript digits, the arrow and the minus the tasks are
// written with; the solutions' columns need a fixed pitch.
inline constexpr char TextFamily[] = "DejaVu Serif";
inline constexpr char FixedFamily[] = "DejaVu Sans Mono";
// Left, top, right, bottom, in millimetres.
inline constexpr QMarginsF PageMargins(20, 15, 20, 15);

} // namespace printing
