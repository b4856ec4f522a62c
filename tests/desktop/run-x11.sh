#!/bin/sh
# Runs one X11 desktop case of the real program on a private virtual screen
# with its own session bus; x11_desktop.py starts openbox and the program.
# Usage: run-x11.sh CASE SCREEN PROGRAM, SCREEN as WIDTHxHEIGHT.
set -u
case=$1 screen=$2 program=$3
here=$(cd "$(dirname "$0")" && pwd)
# A display number that xvfb-run picks may still be held by a server that is
# just going away; a few tries tell that apart from a server that cannot start.
for attempt in 1 2 3; do
    marker=$(mktemp)
    xvfb-run -a -s "-screen 0 ${screen}x24" dbus-run-session -- \
        sh -c 'rm -f "$1"; shift; exec /usr/bin/python3 "$@"' sh "$marker" \
        "$here/x11_desktop.py" "$case" "$program"
    status=$?
    [ -e "$marker" ] || break
    rm -f "$marker"
    [ "$attempt" -eq 3 ] && { echo "SKIP: the virtual X11 screen (Xvfb) or its session bus could not start"; exit 77; }
    sleep 1
done
exit $status
