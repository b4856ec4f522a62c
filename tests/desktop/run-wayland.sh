#!/bin/sh
# Runs the Wayland case of the real program: a private virtual X11 screen and
# session bus, in which wayland_desktop.py starts weston and the program.
# Usage: run-wayland.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# A display number that xvfb-run picks may still be held by a server that is
# just going away; a few tries tell that apart from a server that cannot start.
for attempt in 1 2 3; do
    marker=$(mktemp)
    xvfb-run -a -s "-screen 0 1100x820x24" dbus-run-session -- \
        sh -c 'rm -f "$1"; shift; exec /usr/bin/python3 "$@"' sh "$marker" \
        "$here/wayland_desktop.py" "$program"
    status=$?
    [ -e "$marker" ] || break
    rm -f "$marker"
    [ "$attempt" -eq 3 ] && { echo "SKIP: the virtual X11 screen (Xvfb) for weston or its session bus could not start"; exit 77; }
    sleep 1
done
exit $status
