#!/usr/bin/python3
"""Runs the real program under openbox on a virtual X11 screen and checks
what only a real window manager shows: outer sizes with the frame, places,
the about window kept above the converter, its title-bar buttons, reachable windows when scaled, and readable texts under a
dark colour scheme.

Usage: x11_desktop.py CASE PROGRAM, CASE being frames, scaled-150, scaled-200,
dark-scheme or working;
the screen size is the one xvfb-run was given."""

import os
import subprocess
import sys
import tempfile

from desktop import (ABOUT, CONVERTER, NUMBER_BOX, SKY_BLUE, Atspi, Checks, Program, application,
                     dark_scheme_environment, find, find_all, inside, is_showing, overlap, press,
                     program_environment, run, screen_extents, screen_size, screenshot, settle,
                     run_under_openbox, text_contrast, type_into, wait_for, wait_until,
                     x11_allowed_actions, x11_client_geometry, x11_frame_extents, x11_motif_hints,
                     x11_outer_geometry, x11_stacking, x11_state, x11_transient_for, x11_window)

CASE, PROGRAM = sys.argv[1], sys.argv[2]
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-x11-")

def near_size(window, size, scale):
    """Whether the window's outer size is size times scale, give or take rounding."""
    width, height = x11_outer_geometry(window)[2:]
    return abs(width - size[0] * scale) <= 2 and abs(height - size[1] * scale) <= 2


def start(scale=1.0, **env):
    program = Program(PROGRAM, program_environment(**env), os.path.join(workdir, "radix.log"))
    app = wait_for(application, "the program's registration over AT-SPI")
    window = wait_for(lambda: x11_window(CONVERTER), "the converter window")
    wait_for(lambda: x11_frame_extents(window), "the window manager's frame")
    # The program answers the frame with a resize and a move; a slow machine
    # takes its time, and the checks after this report what came of it.
    wait_until(lambda: near_size(window, (403, 520), scale))
    settle(0.3)
    return program, app, window


def open_about(app, scale=1.0):
    converter = find(app, Atspi.Role.FRAME, name=CONVERTER)
    press(find(converter, Atspi.Role.MENU_ITEM, name=ABOUT))
    about = wait_for(lambda: x11_window(ABOUT), "the about window")
    wait_until(lambda: x11_frame_extents(about) and near_size(about, (401, 518), scale))
    settle(0.3)
    return about


def close_window(window):
    subprocess.run(["wmctrl", "-i", "-c", hex(window)], check=False)


def end(program):
    """Closes the converter as a user would; the program must end with 0."""
    window = x11_window(CONVERTER)
    if window:
        close_window(window)
    status = program.wait(10)
    checks.equal("program ends with status 0 when its window is closed", status, 0)
    program.stop()
    if status != 0:
        print(program.output(), end="")


def on_screen(what, outer, screen):
    x, y, width, height = outer
    checks.check(f"{what}: caption bar on the screen", x >= 0 and y >= 0 and
                 x + min(width, 100) <= screen[0] and y + 20 <= screen[1], f"frame at {outer}")


def frames():
    program, app, converter = start()
    screen = screen_size()
    outer = x11_outer_geometry(converter)
    checks.equal("converter outer size, frame included", outer[2:], (403, 520))
    checks.check("converter centred on the screen",
                 abs(outer[0] - (screen[0] - 403) / 2) <= 1 and
                 abs(outer[1] - (screen[1] - 520) / 2) <= 1, f"frame at {outer[:2]}")
    checks.check("converter can be minimised",
                 "_NET_WM_ACTION_MINIMIZE" in x11_allowed_actions(converter))
    # Under the title bar its client area still holds every control: nothing scrolls.
    frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
    bars = [bar for bar in find_all(frame, Atspi.Role.SCROLL_BAR) if is_showing(bar)]
    checks.equal("the converter shows no scroll bar where its screen holds it", len(bars), 0)

    # Maximising keeps the size. A window manager that offers no maximise for
    # the fixed-size window keeps it by refusing; one that offers it must
    # maximise, and the size must come back to the fixed one.
    maximise = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
    if x11_allowed_actions(converter) & maximise:
        subprocess.run(["wmctrl", "-i", "-r", hex(converter), "-b",
                        "add,maximized_vert,maximized_horz"])
        checks.check("the window manager maximises the converter",
                     wait_until(lambda: "_NET_WM_STATE_MAXIMIZED_VERT" in x11_state(converter)))
        checks.check("maximising keeps the converter's outer size",
                     wait_until(lambda: x11_outer_geometry(converter)[2:] == (403, 520)),
                     str(x11_outer_geometry(converter)))
        subprocess.run(["wmctrl", "-i", "-r", hex(converter), "-b",
                        "remove,maximized_vert,maximized_horz"])
        settle(0.5)
    else:
        subprocess.run(["wmctrl", "-i", "-r", hex(converter), "-b",
                        "add,maximized_vert,maximized_horz"])
        settle(0.5)
        checks.check("a maximise the window manager refuses leaves the converter as it was",
                     not x11_state(converter) & {"_NET_WM_STATE_MAXIMIZED_VERT",
                                                 "_NET_WM_STATE_MAXIMIZED_HORZ"} and
                     x11_outer_geometry(converter)[2:] == (403, 520),
                     f"{x11_state(converter)}, {x11_outer_geometry(converter)}")

    about = open_about(app)
    outer = x11_outer_geometry(about)
    checks.equal("about window outer size, frame included", outer[2:], (401, 518))
    checks.equal("about window at its stored place", outer[:2], (420, 291))
    checks.equal("about window transient for the converter", x11_transient_for(about), converter)
    actions = x11_allowed_actions(about)
    checks.check("about window has a close button", "_NET_WM_ACTION_CLOSE" in actions)
    checks.check("about window cannot be maximised",
                 not actions & {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"},
                 str(sorted(actions)))
    functions, decorations = x11_motif_hints(about) or (0x1, 0x1)  # "all" when not set
    checks.check("about window asks for no minimise or maximise button",
                 not functions & 0x19 and not decorations & 0x61,
                 f"Motif functions {functions:#x}, decorations {decorations:#x}")

    # A click on the blocked converter, where the about window does not cover
    # it, leaves the about window above it.
    x, y, width, height = x11_client_geometry(converter)
    ax, ay, awidth, aheight = x11_outer_geometry(about)
    covered = lambda px, py: ax <= px < ax + awidth and ay <= py < ay + aheight  # noqa: E731
    spots = [(px, py) for px in range(x + 5, x + width - 5, 10)
             for py in range(y + 5, y + height - 5, 10) if not covered(px, py)]
    checks.check("part of the converter shows beside the about window", bool(spots))
    px, py = spots[len(spots) // 2] if spots else (x + 5, y + 5)
    run("xdotool", "mousemove", str(px), str(py), "click", "1")
    settle(1.0)
    stacking = x11_stacking()
    checks.check("about window stays above the clicked converter",
                 about in stacking and converter in stacking and
                 stacking.index(about) > stacking.index(converter), str(stacking))

    # Announced as a dialog with its title, its pictures as named images.
    dialog = find(app, Atspi.Role.DIALOG, name=ABOUT)
    checks.check("about window announced as a dialog with its title", dialog is not None)
    if dialog is not None:
        images = find_all(dialog, Atspi.Role.IMAGE)
        checks.equal("about window's pictures are images", len(images), 2)
        checks.check("each picture has a Russian name",
                     all(any("а" <= c <= "я" for c in (i.get_name() or "")) for i in images),
                     str([i.get_name() for i in images]))

    close_window(about)
    settle(1.0)
    checks.check("about window hidden after closing", x11_window(ABOUT) is None)

    end(program)


def scaled(factor):
    program, app, converter = start(factor, QT_SCALE_FACTOR=str(factor))
    screen = screen_size()
    outer = x11_outer_geometry(converter)
    # As tall as the screen where that is less: its controls scroll there.
    checks.check(f"converter is {factor} times its size, or the screen's height",
                 abs(outer[3] - min(520 * factor, screen[1])) <= 2, str(outer))
    checks.check(f"converter is {factor} times as wide", abs(outer[2] - 403 * factor) <= 2,
                 str(outer))
    on_screen("converter", outer, screen)
    about = open_about(app, factor)

    def placed_as_needed(outer):
        x, y, width, height = outer
        return (abs(x - 420 * factor) <= 2 and
                abs(y - max(0, min(291 * factor, screen[1] - height))) <= 2)

    # The window moves into the screen once its frame is known, which a loaded
    # machine may take a moment to report.
    wait_until(lambda: placed_as_needed(x11_outer_geometry(about)), 5.0)
    outer = x11_outer_geometry(about)
    on_screen("about window", outer, screen)
    x, y, width, height = outer
    if width <= screen[0] and height <= screen[1]:
        checks.check("about window wholly on the screen where it fits",
                     x + width <= screen[0] and y + height <= screen[1], str(outer))
        checks.check("about window moved no more than needed", placed_as_needed(outer),
                     str(outer))
    close_window(about)
    settle(0.5)
    end(program)


def dark_scheme():
    program, app, converter = start(**dark_scheme_environment(workdir))
    frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
    number = find(frame, Atspi.Role.TEXT, name="Введите основное число")
    type_into(number, "10,5")  # the Russian decimal separator
    press(find(frame, Atspi.Role.PUSH_BUTTON, name="перевести в стандартные системы", enabled=True))
    wait_for(lambda: find(frame, Atspi.Role.LABEL, name="2-ичная: 1010.1"), "the binary result")
    custom = find(frame, Atspi.Role.CHECK_BOX, name="пользовательский")
    press(custom)  # the custom group enabled, its title and labels as the user sees them
    settle(1.0)
    left, top = x11_client_geometry(converter)[:2]
    picture = screenshot(os.path.join(workdir, "dark.png"), converter)

    def measured(node, inset=(0, 0, 0, 0)):
        # The start of the text only, clear of the frames and buttons nearby.
        x, y, width, height = screen_extents(node)
        box = (x - left + inset[0], y - top + inset[1], min(width - inset[0] - inset[2], 40),
               height - inset[1] - inset[3])
        return text_contrast(picture, box, SKY_BLUE)

    texts = []
    for name in ("2-ичная", "8-ричная", "16-ричная", "основание системы"):
        texts.append((f"label {name}", find(frame, Atspi.Role.LABEL, name=name), (0, 0, 0, 0)))
    for prefix in ("2-ичная: ", "8-ричная: ", "16-ричная: "):
        node = next((n for n in find_all(frame, Atspi.Role.LABEL)
                     if (n.get_name() or "").startswith(prefix)), None)
        texts.append((f"result {prefix.strip()}", node, (0, 0, 0, 0)))
    for name in ("стандартный", "пользовательский"):
        # The text right of the check box's square.
        texts.append((f"check box {name}", find(frame, Atspi.Role.CHECK_BOX, name=name),
                      (18, 0, 0, 0)))
    for name in ("укажите тип перевода", "стандартные переводы", "пользовательские"):
        node = find(frame, Atspi.Role.PANEL, name=name) or find(frame, Atspi.Role.FILLER, name=name)
        if node is not None:
            width, height = screen_extents(node)[2:]
            # Inside the title, clear of the frame's lines.
            texts.append((f"group box title {name}", node, (12, 1, width - 60, height - 11)))
        else:
            checks.check(f"group box {name} found", False)
    # The first digits, left of the text cursor.
    texts.append(("typed number", number, (4, 4, screen_extents(number)[2] - 20, 4)))
    for what, node, inset in texts:
        if not checks.check(f"{what} found", node is not None):
            continue
        ratio = measured(node, inset)
        checks.check(f"{what} readable on sky blue under a dark scheme", ratio >= 4.5,
                     f"contrast {ratio:.2f} : 1")
        print(f"{what}: contrast {ratio:.2f} : 1")
    end(program)


WORKING = "ход перевода"
RESULT_PREFIXES = ("2-ичная: ", "8-ричная: ", "16-ричная: ", "пользовательские: ")


def result_labels(frame):
    """The converter's result labels shown so far."""
    return [node for node in find_all(frame, Atspi.Role.LABEL)
            if (node.get_name() or "").startswith(RESULT_PREFIXES)]


def working():
    """The working window opens beside the converter, and the converter takes
    the next number with a click, typing and Enter."""
    program, app, converter = start()
    screen = screen_size()
    before = x11_outer_geometry(converter)
    frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
    number = find(frame, Atspi.Role.TEXT, name=NUMBER_BOX)
    press(find(frame, Atspi.Role.CHECK_BOX, name="пользовательский"))
    type_into(number, "123456789,987654321")
    type_into(find(frame, Atspi.Role.TEXT, name="основание системы"), "7")
    settle(0.3)
    for button in find_all(frame, Atspi.Role.PUSH_BUTTON):
        if button.get_name().startswith("перевести "):
            press(button)
    wait_for(lambda: len(result_labels(frame)) == 4, "the four results")
    results = result_labels(frame)
    custom = next(n for n in results if n.get_name().startswith(RESULT_PREFIXES[-1]))

    # "Ход перевода…" is the last item of the result's context menu.
    x, y, width, height = screen_extents(custom)
    run("xdotool", "mousemove", str(x + 10), str(y + height // 2), "click", "3")
    settle(0.8)
    run("xdotool", "key", "Up", "Return")
    window = wait_for(lambda: x11_window(WORKING), "the working window")
    wait_for(lambda: x11_frame_extents(window), "the working window's frame")
    settle(1.0)
    converter_frame = x11_outer_geometry(converter)
    working_frame = x11_outer_geometry(window)
    print(f"screen {screen}: converter {converter_frame}, working window {working_frame}")
    checks.check("working window wholly on the screen", inside(working_frame, screen),
                 str(working_frame))
    checks.check("converter wholly on the screen", inside(converter_frame, screen),
                 str(converter_frame))
    checks.equal("converter moves across only", converter_frame[1], before[1])
    checks.check("working window opens taller than it used to where the screen allows",
                 working_frame[3] > 600 + 25 or working_frame[3] == screen[1],
                 str(working_frame))
    if screen[0] >= converter_frame[2] + 562:
        checks.check("working window beside the converter, frames apart",
                     not overlap(converter_frame, working_frame),
                     f"{converter_frame} and {working_frame}")
    kept = [("number box", number)] + [("button перевести", b) for b in find_all(
        frame, Atspi.Role.PUSH_BUTTON) if b.get_name().startswith("перевести ")] + [
        (f"result {n.get_name().split(':')[0]}", n) for n in results]
    checks.equal("both convert buttons found", len(kept), 7)
    for what, node in kept:
        box = screen_extents(node)
        checks.check(f"{what} uncovered by the working window", not overlap(box, working_frame),
                     f"{box} under {working_frame}")
    picture = os.path.join(workdir, "working.png")
    screenshot(picture)

    # A click on the number box, typing and Enter convert, and the working follows.
    x, y, width, height = screen_extents(number)
    run("xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1",
        "sleep", "0.3", "key", "ctrl+a", "type", "255")
    run("xdotool", "key", "Return")
    # Enter takes the default button: the standard or, with both ticked, the custom one.
    converted = ("16-ричная: FF.", "пользовательские: 513.")
    checks.check("the click, typing and Enter convert", wait_until(
        lambda: any(find(frame, Atspi.Role.LABEL, name=name) for name in converted)))
    dialog = find(app, Atspi.Role.DIALOG, name=WORKING)
    checks.check("the working follows the new number", dialog is not None and wait_until(
        lambda: find(dialog, Atspi.Role.LABEL, name="Число: 255") is not None))
    end(program)


def main():
    cases = {"frames": frames, "scaled-150": lambda: scaled(1.5), "scaled-200": lambda: scaled(2),
             "dark-scheme": dark_scheme, "working": working}
    return run_under_openbox(cases, CASE, checks, workdir)


if __name__ == "__main__":
    sys.exit(main())
