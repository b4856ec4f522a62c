#!/usr/bin/python3
"""Runs the class set window of the real program (radix --class-set) under
openbox on a virtual X11 screen, driven with the keyboard alone (xdotool) and
read over AT-SPI as a screen reader reads it.

Cases:
  keyboard    a plan of two kinds made with the window's accelerators under a
              Latin layout (Alt+L for Alt+Д, "Добавить"), a title, a scale and
              the variants typed, the PDF saved through the file dialog: the
              plan's rows over AT-SPI, the PDF's pages those of the command
              line; the window and every control in it whole on the screen.
  scaled-150  the same window at 150 %: every control whole on the screen.

Usage: x11_classset.py CASE PROGRAM; the screen size is the one xvfb-run was
given."""

import os
import subprocess
import sys
import tempfile

from desktop import (key, type_text, CONVERTER, Atspi, Checks, Program, application, find,
                     find_all, inside, is_showing, overlap, program_environment, run, run_under_openbox, screen_extents, screen_size,
                     screenshot, settle, wait_for, wait_until, x11_frame_extents,
                     x11_outer_geometry, x11_window)

CASE, PROGRAM = sys.argv[1], sys.argv[2]
TITLE = "контрольная"
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-classset-")


def start(**env):
    program = Program(PROGRAM, program_environment(**env), os.path.join(workdir, "radix.log"),
                      ["--class-set"])
    app = wait_for(application, "the program's registration over AT-SPI")
    window = wait_for(lambda: find(app, Atspi.Role.FRAME, name=TITLE), "the class set window")
    handle = wait_for(lambda: x11_window(TITLE), "the class set window on the screen")
    wait_for(lambda: x11_frame_extents(handle), "the window manager's frame")
    settle(0.5)
    return program, app, window, handle


def end(program, handle):
    run("xdotool", "windowactivate", "--sync", str(handle))
    key("alt+F4")
    status = program.wait(10)
    checks.equal("program ends with status 0 when the window is closed", status, 0)
    program.stop()
    if status != 0:
        print(program.output(), end="")


CONTROLS = (Atspi.Role.PUSH_BUTTON, Atspi.Role.TEXT, Atspi.Role.COMBO_BOX, Atspi.Role.CHECK_BOX,
            Atspi.Role.SPIN_BUTTON, Atspi.Role.TABLE, Atspi.Role.LABEL)


def check_whole(what, window, handle):
    """The window on the screen, and each control and label shown whole inside it."""
    width, height = screen = screen_size()
    frame = x11_outer_geometry(handle)
    checks.check(f"the window wholly on the screen{what}", inside(frame, screen),
                 f"{frame} on {width} x {height}")
    wx, wy, ww, wh = screen_extents(window)
    seen = 0
    for role in CONTROLS:
        for node in find_all(window, role):
            if not is_showing(node):
                continue
            seen += 1
            bx, by, bw, bh = screen_extents(node)
            checks.check(f"{node.get_role_name()} «{node.get_name()}» whole inside the "
                         f"window{what}",
                         bw > 0 and bh > 0 and bx >= wx and by >= wy and bx + bw <= wx + ww and
                         by + bh <= wy + wh, f"{(bx, by, bw, bh)} in {(wx, wy, ww, wh)}")
    checks.check(f"the window's controls are found{what}", seen >= 30, f"{seen} found")


def rows(window):
    table = find(window, Atspi.Role.TABLE, name="План")
    if table is None:
        return []
    cells = [cell.get_name() for cell in find_all(table, Atspi.Role.TABLE_CELL)]
    return [cells[i:i + 4] for i in range(0, len(cells) - len(cells) % 4, 4)]


def pdf_text(path, *arguments):
    done = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else f"(pdftotext failed on {path})"


def keyboard(scale=None):
    env = {"QT_SCALE_FACTOR": scale} if scale else {}
    what = f" at {scale}" if scale else ""
    program, app, window, handle = start(**env)
    # The kind box has the focus: the first kind, then "Добавить" (Alt+Д on
    # the key of L), three tasks (Alt+Н on Y) of two points (Alt+Б on comma).
    key("alt+l")
    key("alt+y", "ctrl+a")
    type_text("3")
    key("alt+comma", "ctrl+a")
    type_text("2")
    # The kind box again (Alt+В on D), six kinds further down: "сумма и разность".
    key("alt+d", "Down", "Down", "Down", "Down", "Down", "alt+l")
    key("alt+p")  # the title, Alt+З
    type_text("Work 2")
    key("alt+j")  # the scale, Alt+О
    type_text("5:7, 4:5, 3:3")
    key("alt+f", "ctrl+a")  # the variants, Alt+А
    type_text("4-6")
    settle(1.0)
    checks.equal("the plan's rows read as the window shows them", rows(window),
                 [["из десятичной", "целые числа", "3", "2"],
                  ["сумма и разность", "целые числа", "1", "1"]])
    check_whole(what, window, handle)
    screenshot(os.path.join(workdir, f"classset{scale or ''}.png"))
    # "Сохранить PDF…" (Alt+С on C): the file dialog takes the name typed.
    saved = os.path.join(workdir, "set.pdf")
    key("alt+c")
    settle(1.5)
    key("ctrl+a")
    type_text(saved)
    key("Return")
    checks.check("the PDF is written", wait_until(lambda: os.path.exists(saved), 15), saved)
    settle(1.0)
    printed = os.path.join(workdir, "printed.pdf")
    subprocess.run([PROGRAM, "--worksheet", "--plan", "from-decimal:3:2, sum:1", "--title",
                    "Work 2", "--marks", "5:7, 4:5, 3:3", "--variants", "4-6", "--answers",
                    "--pdf", printed], env=program_environment(QT_QPA_PLATFORM="offscreen"),
                   check=False)
    text = pdf_text(saved)
    checks.check("the window's PDF has three variants", "Вариант 6" in text, text[:200])
    checks.equal("the window's PDF reads as the command line's", text, pdf_text(printed))
    end(program, handle)


def from_converter():
    """Opened from the converter's number box, the window covers nothing of the
    converter, which moves aside where the screen has no clear place for it."""
    program = Program(PROGRAM, program_environment(), os.path.join(workdir, "radix.log"))
    wait_for(application, "the program's registration over AT-SPI")
    converter = wait_for(lambda: x11_window(CONVERTER), "the converter window")
    wait_for(lambda: x11_frame_extents(converter), "the converter's frame")
    settle(0.8)
    run("xdotool", "windowactivate", "--sync", str(converter))
    key("shift+F10")
    settle(0.5)
    key("Cyrillic_en")
    handle = wait_for(lambda: x11_window(TITLE), "the class set window on the screen")
    wait_for(lambda: x11_frame_extents(handle), "the window manager's frame")
    settle(0.8)
    width, height = screen = screen_size()
    converter_frame = x11_outer_geometry(converter)
    window_frame = x11_outer_geometry(handle)
    print(f"screen {screen}: converter {converter_frame}, class set {window_frame}")
    for what, frame in (("the converter", converter_frame), ("the class set window", window_frame)):
        checks.check(f"{what} lies on the screen", inside(frame, screen), str(frame))
    if width >= converter_frame[2] + window_frame[2]:
        checks.check("the class set window covers nothing of the converter",
                     not overlap(converter_frame, window_frame),
                     f"converter {converter_frame}, class set {window_frame}")
    run("xdotool", "windowactivate", "--sync", str(converter))
    key("alt+F4")
    program.wait(10)
    program.stop()


def main():
    cases = {"keyboard": keyboard, "scaled-150": lambda: keyboard("1.5"),
             "from-converter": from_converter}
    return run_under_openbox(cases, CASE, checks, workdir)


if __name__ == "__main__":
    sys.exit(main())
