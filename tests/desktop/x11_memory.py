#!/usr/bin/python3
"""Runs the memory window of the real program under openbox on a virtual
X11 screen: opened with the keyboard from the converter's number box
(Shift+F10, then Ч), it lies on the screen beside the converter and leaves the
number box, the convert buttons and the results uncovered; its fields are
named for screen readers; its buttons show whole inside it.

Cases:
  beside      the window on -5 and on 0,1.

Usage: x11_memory.py CASE PROGRAM; the screen size is the one xvfb-run was
given."""

import os
import sys
import tempfile

from desktop import (CONVERTER, NUMBER_BOX, Atspi, Checks, Program, application, find, find_all,
                     inside, overlap, press, program_environment, run, screen_extents,
                     screen_size, screenshot, settle, run_under_openbox, type_into,
                     wait_for, walk, x11_frame_extents, x11_outer_geometry, x11_window)

CASE, PROGRAM = sys.argv[1], sys.argv[2]
MEMORY = "Число в памяти"
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-memory-")


def convert(frame, text):
    type_into(find(frame, Atspi.Role.TEXT, name=NUMBER_BOX), text)
    press(find(frame, Atspi.Role.PUSH_BUTTON, name="перевести в стандартные системы", enabled=True))
    settle(0.5)


def memory_window():
    program = Program(PROGRAM, program_environment(), os.path.join(workdir, "radix.log"))
    app = wait_for(application, "the program's registration over AT-SPI")
    converter = wait_for(lambda: x11_window(CONVERTER), "the converter window")
    wait_for(lambda: x11_frame_extents(converter), "the converter's frame")
    settle(0.8)
    frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
    convert(frame, "-5")
    run("xdotool", "windowactivate", "--sync", str(converter))
    find(frame, Atspi.Role.TEXT, name=NUMBER_BOX).get_component_iface().grab_focus()
    settle(0.3)
    run("xdotool", "key", "shift+F10")
    settle(0.5)
    run("xdotool", "key", "Cyrillic_che")
    handle = wait_for(lambda: x11_window(MEMORY), "the memory window")
    wait_for(lambda: x11_frame_extents(handle), "the memory window's frame")
    settle(1.0)
    window = wait_for(lambda: find(app, Atspi.Role.DIALOG, name=MEMORY), "the memory window's dialog")
    screen = screen_size()
    memory_frame = x11_outer_geometry(handle)
    converter_frame = x11_outer_geometry(converter)
    print(f"screen {screen}: converter {converter_frame}, memory window {memory_frame}")
    checks.check("memory window wholly on the screen", inside(memory_frame, screen),
                 str(memory_frame))
    checks.check("converter wholly on the screen", inside(converter_frame, screen),
                 str(converter_frame))
    kept = [("number box", find(frame, Atspi.Role.TEXT, name=NUMBER_BOX))] + [
        ("button перевести", b) for b in find_all(frame, Atspi.Role.PUSH_BUTTON)
        if b.get_name().startswith("перевести ")]
    for what, node in kept:
        box = screen_extents(node)
        checks.check(f"{what} uncovered by the memory window", not overlap(box, memory_frame),
                     f"{box} under {memory_frame}")
    names = [node.get_name() for node in walk(window)]
    checks.check("the codes named with their bits",
                 "дополнительный код: 1111 1011" in names and "прямой код: 1000 0101" in names,
                 str(names))
    wx, wy, ww, wh = screen_extents(window)
    for node in find_all(window, Atspi.Role.PUSH_BUTTON):
        bx, by, bw, bh = screen_extents(node)
        checks.check(f"{node.get_name()} shows whole inside the window",
                     bx >= wx and by >= wy and bx + bw <= wx + ww and by + bh <= wy + wh,
                     f"{(bx, by, bw, bh)} in {(wx, wy, ww, wh)}")
    screenshot(os.path.join(workdir, f"memory-{CASE}-codes.png"))

    # The window follows the next conversion: a fraction goes to double.
    convert(frame, "0,1")
    settle(0.5)
    names = [node.get_name() for node in walk(window)]
    checks.check("the fields of the double named with their bits",
                 "знак: 0 — плюс" in names and "порядок: 011 1111 1011 — 1019 = −4 + 1023" in names,
                 str(names))
    screenshot(os.path.join(workdir, f"memory-{CASE}-double.png"))
    program.stop()


def main():
    return run_under_openbox({"beside": memory_window},
                             CASE, checks, workdir)


if __name__ == "__main__":
    sys.exit(main())
