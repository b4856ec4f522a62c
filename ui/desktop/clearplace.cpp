#include "clearplace.h"

#include <algorithm>

namespace {

bool IsClear(const QRect& place, const QRect& area, const QList<QRect>& taken)
{
    return area.contains(place) && std::ranges::none_of(taken, [&place](const QRect& frame) {
               return frame.intersects(place);
           });
}

// The coordinate moved just enough that a length from it stays between low and high.
int Within(int value, int length, int low, int high)
{
    return std::max(low, std::min(value, high + 1 - length));
}

} // namespace

std::optional<QPoint> ClearPlace(QSize outer, const QRect& area, const QList<QRect>& taken)
{
    QList<QPoint> places;
    for (const QRect& frame : taken) {
        const int top = Within(frame.top(), outer.height(), area.top(), area.bottom());
        places << QPoint(frame.right() + 1, top) << QPoint(frame.left() - outer.width(), top);
    }
    for (const QRect& frame : taken) {
        const int left = Within(frame.left(), outer.width(), area.left(), area.right());
        places << QPoint(left, frame.bottom() + 1) << QPoint(left, frame.top() - outer.height());
    }
    places << area.topLeft() << QPoint(area.right() + 1 - outer.width(), area.top())
           << QPoint(area.left(), area.bottom() + 1 - outer.height())
           << QPoint(area.right() + 1 - outer.width(), area.bottom() + 1 - outer.height());
    for (const QPoint& place : places) {
        if (IsClear(QRect(place, outer), area, taken))
            return place;
    }
    return std::nullopt;
}
