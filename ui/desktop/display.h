#pragma once

#include <QString>
#include <optional>

// Whether the environment names a display for Qt's platform plugin to open
// windows on: a platform given in QT_QPA_PLATFORM (offscreen, a plugin of
// one's choice), an X11 display in DISPLAY or a Wayland one in WAYLAND_DISPLAY
// or WAYLAND_SOCKET. Without any of them Qt's X11 plugin, the one it falls
// back to on Linux, ends the program with an abort.
bool DisplayNamed();

// The X11 display in DISPLAY when Qt's X11 plugin would open it and it cannot
// be connected to (a remote login whose display went away): the plugin would
// end the program with an abort. Nothing where it can be, or where Qt opens
// another platform.
std::optional<QString> UnreachableDisplay();
