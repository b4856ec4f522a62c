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

// Moves a window where its frame covers none of the frames of the program's
// other top-level windows shown, where its screen has such a place; alone on
// the screen, it is centred together with a companion window of the client
// size given beside it on its right, both tops level, where the screen is
// wide enough. The window is made no larger than nine tenths of the screen,
// so that its caption and buttons stay in reach; one not yet shown counts a
// frame like the others'. False when other windows are shown and no place
// is clear of them all.
bool PlaceClearOfOtherWindows(QWidget* window, QSize companion);
