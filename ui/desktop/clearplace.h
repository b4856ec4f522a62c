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

// Shows a window of its own (a class set's, a class's results) and brings it
// up; the first time (placed false, then made true) sized to its contents,
// at least the size given, and placed clear of the program's other windows;
// where no place is clear of the one other window shown but the screen is
// wide enough for both, that window moves to the screen's right and this one
// opens at its left.
void OpenClearOfOtherWindows(QWidget* window, bool& placed, QSize least);

// Three frames on a screen: a window, a companion opening beside it, and
// another window of which a part must stay in view.
struct TThreeFrames
{
    QRect Window;
    QRect Companion;
    QRect Other;
};

// Where a companion of the outer size goes so that it covers neither the
// window nor the parts of the other window, and neither window covers those
// parts: first with both windows where they are, the companion clear of the
// whole window, then clear of the part of it kept (windowKept), then beside
// the other window's part as SideBySide puts it, clear of the part kept;
// else the
// window and the companion side by side, the companion narrowed to the room
// beside the window but never below its least width, at the window's height,
// at the area's top or with the window at its bottom, the window moving as
// little as it must along the width, and the other window moving where its
// part would be covered. The parts of the other window are tried in order,
// the largest first: the first that can stay in view wins. All frames and
// parts in screen coordinates. Nothing when the area has no room for that.
std::optional<TThreeFrames> ClearOfBoth(const QRect& window, const QRect& windowKept,
                                        QSize companion, int leastWidth, const QRect& other,
                                        const QList<QRect>& otherParts, const QRect& area);
