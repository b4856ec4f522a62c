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
// Maximising keeps the size where the window system allows it (X11); on
// Wayland, which requires a maximised or full-screen window to take the size
// the compositor gives, it takes that size and keeps its controls in place.
// Wayland lets no program place its windows, so there the place is the
// compositor's; nor can a program there forbid resizing without breaking a
// maximise, so only the least size is fixed and dragging an edge can enlarge
// the window, its controls staying where they are.
void KeepOuterSize(QWidget* window, QSize outer, TFirstPlace place);

// Makes a window a dialog with the system menu and a close button only, no
// minimise or maximise button: a dialog, as X11 window managers keep only
// dialogs above their owner.
void UseDialogFrame(QWidget* window);

// The frame moved just enough to lie inside the area; where it is larger than
// the area, its top left corner lies inside, so its caption bar stays reachable.
QRect ReachableFrame(QRect frame, const QRect& area);
