#!/bin/sh
# Runs one X11 desktop case of the real program on a private virtual screen
# with its own session bus; x11_desktop.py starts openbox and the program.
# Usage: run-x11.sh CASE SCREEN PROGRAM, SCREEN as WIDTHxHEIGHT.
set -u
case=$1 screen=$2 program=$3
here=$(cd "$(dirname "$0")" && pwd)
marker=$(mktemp)
xvfb-run -a -s "-screen 0 ${screen}x24" dbus-run-session -- \
    sh -c 'rm -f "$1"; shift; exec /usr/bin/python3 "$@"' sh "$marker" \
    "$here/x11_desktop.py" "$case" "$program"
status=$?
if [ -e "$marker" ]; then
    rm -f "$marker"
    echo "SKIP: the virtual X11 screen (Xvfb) or its session bus could not start"
    exit 77
fi
exit $status
