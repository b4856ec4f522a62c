#pragma once

#include <QRect>

class QWidget;

// Where a top-level window first opens: centred on its screen, or at the place
// it was given with move() before it was first shown.
enum class TFirstPlace
{
    ScreenCentre,
    Stored,
};

// Keeps a top-level window at an outer size, frame, caption bar and menu bar
// included, whatever the window system reports as its frame and whenever it
// reports it; opens it at its first place, moved just enough that the whole
// frame, or at least its caption bar, lies in the screen's available area.
//
// A maximised or full-screen window takes the size the window system gives it
// and keeps its controls where they are; Wayland compositors require that.
// Wayland lets no program place its windows, so there the place is the
// compositor's; nor can a program there forbid resizing without breaking a
// maximise, so only the least size is fixed and dragging an edge can enlarge
// the window, its controls staying where they are.
void KeepOuterSize(QWidget* window, QSize outer, TFirstPlace place);

// The frame moved just enough to lie inside the area; where it is larger than
// the area, its top left corner lies inside, so its caption bar stays reachable.
QRect ReachableFrame(QRect frame, const QRect& area);
