#!/bin/sh
# Takes the README's screenshots of the windows under a virtual screen, and
# renders a printed page.
# Usage: docs/take-screenshots.sh path/to/radix
set -eu
program=$(realpath "$1")
cd "$(dirname "$0")"
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    "$1" &
    pid=$!
    for _ in $(seq 50); do
        window=$(xdotool search --name "^системы счисления\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 0.5
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool type --delay 20 "10.5"
    xdotool key Return
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 100)) $((Y + 166)) click 1  # the custom mode
    sleep 0.2
    xdotool mousemove $((X + 270)) $((Y + 390)) click 1  # the base box
    xdotool type --delay 20 "3"
    xdotool mousemove $((X + 190)) $((Y + 430)) click 1  # its convert button
    sleep 0.3
    import -window "$window" converter-window.png
    xdotool mousemove $((X + 60)) $((Y + 388)) click 3    # the custom result
    sleep 0.3
    xdotool key Up Return                                 # its working
    sleep 0.8
    working=$(xdotool search --name "^ход перевода\$" | head -n 1)
    import -window "$working" working-window.png
    xdotool key alt+Cyrillic_che                          # its "Число в памяти…"
    sleep 0.8
    memory=$(xdotool search --name "^Число в памяти\$" | head -n 1)
    import -window "$memory" memory-window.png
    xdotool key Escape
    sleep 0.3
    xdotool windowactivate --sync "$working" 2>/dev/null || true
    xdotool key Escape
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"  # moved to make room for the working
    xdotool mousemove $((X + 30)) $((Y + 8)) click 1     # the menu item
    sleep 0.5
    about=$(xdotool search --name "^о Программе\$" | head -n 1)
    import -window "$about" about-window.png
    kill $pid
    # The practice window, alone: variant 17 into decimal, the first answer
    # right, the second wrong, and its solution.
    "$1" --practice &
    pid=$!
    for _ in $(seq 50); do
        practice=$(xdotool search --onlyvisible --class radix 2>/dev/null | head -n 1) && [ -n "$practice" ] && break
        sleep 0.1
    done
    sleep 0.5
    xdotool windowfocus --sync "$practice" 2>/dev/null || true
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a   # the variant
    xdotool type --delay 20 "17"
    xdotool key Return Tab Down Tab Tab Tab                      # into decimal; the answer
    xdotool type --delay 20 "35"
    xdotool key Return Tab Tab Tab space                         # right; the next one
    xdotool type --delay 20 "314"
    xdotool key Return Tab Tab space                             # wrong; its solution
    sleep 0.5
    import -window "$practice" practice-window.png
    kill $pid
    # The first page of a class set, as poppler renders the PDF.
    LC_ALL=ru_RU.UTF-8 "$1" --worksheet --variant 17 --fractions --pdf page.pdf 2>/dev/null
    pdftoppm -r 90 -png -singlefile page.pdf worksheet-page
    rm page.pdf' sh "$program"
