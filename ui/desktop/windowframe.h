#pragma once

#include <QRect>

class QScreen;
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
// the compositor gives, the maximise button of Qt's decoration (drawn on every
// window, whatever its flags) is undone as soon as the compositor has obeyed
// it, so the window comes back to its size; a maximise the compositor forces
// is kept: the window takes that size and keeps its controls in place.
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

// Two windows arranged so that one, the companion, covers none of the other:
// their frames, caption bars included.
struct TSideBySide
{
    QRect Window;
    QRect Companion;
};

// Where a companion of the wanted outer size goes beside a window within the
// area. Where the area is wide enough for both, the companion lies beside the
// window's whole frame: on its right, the window moving just enough to make
// room, unless there is room on its left without a move. Where it is not, the companion lies
// beside the part of the window that must stay uncovered (kept, in screen
// coordinates), narrowed to the room there but never below its least width,
// and the window moves to make that room; the side with more room wins. The
// companion is never larger than the area, and its top is the window's where
// the area allows.
TSideBySide SideBySide(const QRect& window, const QRect& kept, QSize companion, int leastWidth,
                       const QRect& area);

// A part of a window, in the window's coordinates: what PlaceBeside keeps
// uncovered is made of these.
QRect PartIn(const QWidget* window, const QWidget* part);

// Gives a window that is about to open (the companion) its outer size and
// place beside another window, as SideBySide arranges them; kept is the part
// of the other window, in its own coordinates, that must stay uncovered. The
// wanted size is the companion's client size; the frame it gets from the
// window manager is counted once it is known. Where window systems let a
// program place its windows (X11), both windows move as arranged; on Wayland
// only the size is set, never larger than the screen, and the compositor
// places the windows.
void PlaceBeside(QWidget* companion, QSize wanted, QWidget* window, const QRect& kept);

// The room a window's frame has on a screen: its available area. A frame's
// margins are known in device-independent pixels, rounded; at a fractional
// scale they may come out a pixel short, so the room is a pixel less there,
// and a frame that fills it stays inside.
QRect FrameRoom(const QScreen* screen);

// A window's frame as the window system reports it; none before it is shown.
QMargins FrameMargins(const QWidget* window);

// Moves a window's frame to a place; a window not yet shown is put there
// once the window system has framed it, as KeepOuterSize and PlaceBeside do.
void MoveFrameTo(QWidget* window, QPoint place);

// The largest client size such a companion can open at: its frame, counted
// as in PlaceBeside, fills the available area of the other window's screen.
QSize ClientRoom(const QWidget* companion, const QWidget* window);
