#!/bin/sh
# Starts a private session bus, the accessibility bus and a virtual screen,
# then drives the program through AT-SPI.
set -eu
program=$1
here=$(dirname "$0")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- sh -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        sleep 1
        status=0
        /usr/bin/python3 "$1/drive_radix.py" "$2" || status=$?
        kill $launcher 2>/dev/null || true
        exit $status' sh "$here" "$program"
