#include "clearplace.h"

#include "desktop/windowframe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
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

// The frames of the program's other top-level windows shown, and the frame
// margins of the last of them.
QList<QRect> OtherFrames(const QWidget* window, QMargins& frame)
{
    QList<QRect> frames;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup ||
            other->windowType() == Qt::ToolTip)
            continue;
        frames << other->frameGeometry();
        frame = FrameMargins(other);
    }
    return frames;
}

// Alone on the screen: room on its right for the companion, tops level, the
// two centred together.
void CentreWithCompanion(QWidget* window, QSize outer, QSize companion, const QRect& area)
{
    const QSize pair(outer.width() + companion.width(),
                     std::max(outer.height(), companion.height()));
    if (pair.width() <= area.width())
        MoveFrameTo(window, {area.left() + (area.width() - pair.width()) / 2,
                             area.top() + std::max(0, (area.height() - pair.height()) / 2)});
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

bool PlaceClearOfOtherWindows(QWidget* window, QSize companion)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return false;
    const QRect area = screen->availableGeometry();
    window->resize(window->size().boundedTo(area.size() * 9 / 10));
    QMargins frame;
    const QList<QRect> taken = OtherFrames(window, frame);
    // Before it is first shown the window has no frame: count one like the others'.
    const QSize outer =
        window->isVisible() ? window->frameGeometry().size() : window->size().grownBy(frame);
    if (taken.isEmpty()) {
        CentreWithCompanion(window, outer, companion.grownBy(frame), area);
        return true;
    }
    const std::optional<QPoint> place = ClearPlace(outer, area, taken);
    if (place)
        MoveFrameTo(window, *place);
    return place.has_value();
}
