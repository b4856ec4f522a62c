#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// Where a window frame of the outer size lies wholly in the area without
// covering any of the frames taken: right or left of one of them, its top
// level with theirs as far as the area allows, in the order they are given;
// else below or above one of them; else in a corner of the area. Nothing when
// no such place is clear.
std::optional<QPoint> ClearPlace(QSize outer, const QRect& area, const QList<QRect>& taken);
