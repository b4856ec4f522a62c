#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

// Where a window frame of the outer size lies wholly in the area without
// covering any of the frames taken: right or left of one of them, its top
// level with theirs as far as the area allows, in the order they are given;
// else below or above one of them; else in a corner of the area. Nothing when
// no such place is clear.
std::optional<QPoint> ClearPlace(QSize outer, const QRect& area, const QList<QRect>& taken);

// A frame clear of the rectangles taken, as ClearPlace finds one, at the
// wanted outer size or, where none is clear, at the largest size down to the
// least one that is: narrowed to the least width first, then lowered. Nothing
// when even the least size finds no clear place.
std::optional<QRect> ClearFrame(QSize wanted, QSize least, const QRect& area,
                                const QList<QRect>& taken);

// Moves a window where its frame covers none of the frames of the program's
// other top-level windows shown; where its screen has no such place, where it
// covers none of the parts kept (in screen coordinates) of them. Alone on
// the screen, it is centred together with a companion window of the outer
// size given beside it on its right, both tops level, where the screen is
// wide enough. The window is made no larger than nine tenths of the screen,
// so that its caption and buttons stay in reach. A window not yet shown
// counts a frame like the others'.
void PlaceClearOfOtherWindows(QWidget* window, QSize companion, const QList<QRect>& kept);
