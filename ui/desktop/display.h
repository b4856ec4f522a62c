#pragma once

// Whether the environment names a display for Qt's platform plugin to open
// windows on: a platform given in QT_QPA_PLATFORM (offscreen, a plugin of
// one's choice), an X11 display in DISPLAY or a Wayland one in WAYLAND_DISPLAY
// or WAYLAND_SOCKET. Without any of them Qt's X11 plugin, the one it falls
// back to on Linux, ends the program with an abort.
bool DisplayNamed();
