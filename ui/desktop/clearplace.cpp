#include "clearplace.h"

#include "desktop/windowframe.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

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
    const QRect area = FrameRoom(screen);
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

namespace {

// The other window moved, where it must, so that its part lies in the area
// clear of the frames taken, the whole window staying in the area.
std::optional<QRect> OtherClearOf(const QRect& other, const QRect& part, const QRect& area,
                                  const QList<QRect>& taken)
{
    if (IsClear(part, area, taken) && area.contains(other))
        return other;
    // Where the part can go with its window inside the area.
    const QRect partArea(
        QPoint(area.left() + part.left() - other.left(), area.top() + part.top() - other.top()),
        QPoint(area.right() - (other.right() - part.right()),
               area.bottom() - (other.bottom() - part.bottom())));
    const std::optional<QPoint> place = ClearPlace(part.size(), partArea, taken);
    if (!place)
        return std::nullopt;
    return other.translated(*place - part.topLeft());
}

} // namespace

std::optional<TThreeFrames> ClearOfBoth(const QRect& window, const QRect& windowKept,
                                        QSize companion, int leastWidth, const QRect& other,
                                        const QList<QRect>& otherParts, const QRect& area)
{
    companion = companion.boundedTo(area.size());
    // Side by side, the companion narrowed to the room beside the window,
    // never below its least width.
    const QSize narrowed(std::min(companion.width(), area.width() - window.width()),
                         companion.height());
    const int pairWidth = window.width() + narrowed.width();
    for (const QRect& part : otherParts) {
        for (const QRect& mine : {window, windowKept}) {
            if (const std::optional<QPoint> place = ClearPlace(companion, area, {mine, part}))
                return TThreeFrames{window, QRect(*place, companion), other};
        }
        // Beside the other window's part, that window moving to make room,
        // where it is or from an edge of the area, the window's part
        // uncovered and the window covering nothing of the other's.
        const QRect starts[] = {
            other, QRect(QPoint(area.left(), other.top()), other.size()),
            QRect(QPoint(area.right() + 1 - other.width(), other.top()), other.size())};
        for (const QRect& start : starts) {
            const TSideBySide beside =
                SideBySide(start, part.translated(start.topLeft() - other.topLeft()), companion,
                           leastWidth, area);
            const QRect moved = part.translated(beside.Window.topLeft() - other.topLeft());
            if (area.contains(beside.Companion) && !beside.Companion.intersects(windowKept) &&
                !beside.Companion.intersects(moved) && !window.intersects(moved))
                return TThreeFrames{window, beside.Companion, beside.Window};
        }
        if (narrowed.width() < leastWidth)
            continue;
        // At the window's height, at the area's top, or with the window at its bottom.
        for (const int top : {window.top(), area.top(), area.bottom() + 1 - window.height()}) {
            // The companion on the right, the window moving left just enough;
            // or on the left, the window moving right just enough.
            const int rightLeft = Within(window.left(), pairWidth, area.left(), area.right());
            const int leftLeft =
                Within(window.left() - narrowed.width(), pairWidth, area.left(), area.right());
            const int companionTop = Within(top, narrowed.height(), area.top(), area.bottom());
            std::pair<QRect, QRect> pairs[] = {
                {QRect(QPoint(rightLeft, top), window.size()),
                 QRect(QPoint(rightLeft + window.width(), companionTop), narrowed)},
                {QRect(QPoint(leftLeft + narrowed.width(), top), window.size()),
                 QRect(QPoint(leftLeft, companionTop), narrowed)}};
            // The side on which the window moves less first.
            const auto shift = [&window](const std::pair<QRect, QRect>& pair) {
                return std::abs(pair.first.left() - window.left());
            };
            if (shift(pairs[1]) < shift(pairs[0]))
                std::swap(pairs[0], pairs[1]);
            for (const auto& [moved, beside] : pairs) {
                if (!area.contains(moved) || !area.contains(beside))
                    continue;
                if (const std::optional<QRect> placed =
                        OtherClearOf(other, part, area, {moved, beside}))
                    return TThreeFrames{moved, beside, *placed};
            }
        }
    }
    return std::nullopt;
}

namespace {

// Where no place is clear of the one other window shown (the converter in
// the middle of a screen), that window moves to the screen's right edge and
// this one goes to its left edge, where the screen is wide enough for both
// side by side. False where it is not, or where more windows are shown.
bool PlaceBesideTheOtherWindow(QWidget* window)
{
    const QScreen* screen = window->screen();
    QWidget* other = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown == window || !shown->isVisible() || shown->windowType() == Qt::Popup ||
            shown->windowType() == Qt::ToolTip)
            continue;
        if (other)
            return false;
        other = shown;
    }
    if (!screen || !other)
        return false;
    const QRect area = FrameRoom(screen);
    const QRect otherFrame = other->frameGeometry();
    const QSize outer = window->size().grownBy(FrameMargins(other));
    if (outer.width() + otherFrame.width() > area.width())
        return false;
    MoveFrameTo(other, {area.right() + 1 - otherFrame.width(),
                        Within(otherFrame.top(), otherFrame.height(), area.top(), area.bottom())});
    MoveFrameTo(window,
                {area.left(), Within(otherFrame.top(), outer.height(), area.top(), area.bottom())});
    return true;
}

} // namespace

void OpenClearOfOtherWindows(QWidget* window, bool& placed, QSize least)
{
    if (!placed) {
        window->ensurePolished();
        window->layout()->activate();
        window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(least));
        if (!PlaceClearOfOtherWindows(window, QSize(0, 0)))
            PlaceBesideTheOtherWindow(window);
        placed = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
