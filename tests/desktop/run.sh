#!/bin/sh
# Runs one desktop case of the real program on a private virtual X11 screen
# with its own session bus: x11_desktop.py starts openbox there, and
# wayland_desktop.py starts weston nested in it.
# Usage: run.sh SCREEN SCRIPT ARGUMENTS..., SCREEN as WIDTHxHEIGHT; the
# display number is the first free one from RADIX_DISPLAY_FROM where that is
# set (machines that share their displays keep to a range), else from 99.
set -u
screen=$1 script=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# A display number that xvfb-run picks may still be held by a server that is
# just going away; a few tries tell that apart from a server that cannot start.
for attempt in 1 2 3; do
    marker=$(mktemp)
    # shellcheck disable=SC2086
    xvfb-run -a ${RADIX_DISPLAY_FROM:+-n "$RADIX_DISPLAY_FROM"} -s "-screen 0 ${screen}x24" \
        dbus-run-session -- \
        sh -c 'rm -f "$1"; shift; exec /usr/bin/python3 "$@"' sh "$marker" \
        "$here/$script" "$@"
    status=$?
    [ -e "$marker" ] || break
    rm -f "$marker"
    if [ "$attempt" -eq 3 ]; then
        echo "SKIP: the virtual X11 screen (Xvfb) or its session bus could not start"
        exit 77
    fi
    sleep 1
done
exit $status
