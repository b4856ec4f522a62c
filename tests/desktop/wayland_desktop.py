#!/usr/bin/python3
"""Runs the real program on Wayland: weston with Qt's Wayland plugin and Qt's
own window decorations. Weston runs nested on the virtual X11 screen, as its
headless backend has no keyboard or pointer for the compositor's own
maximise binding (Super+Shift+M) and for the decorations' buttons.

Converts a number, clicks the converter's maximise button, which must leave it
at its size, has the compositor maximise and restore the converter,
opens the about window, clicks its maximise button the same way, maximises it and closes it with its close button,
restores it with its maximise button, then closes the converter the same way:
the program must stay connected all along and end with status 0. A second run
minimises the maximised converter with its minimise button. The client's protocol log (WAYLAND_DEBUG) shows
the outer sizes the program commits and the about window's parent.

Usage: wayland_desktop.py PROGRAM"""

import os
import re
import subprocess
import sys
import tempfile
import time

from desktop import (ABOUT, CONVERTER, SKY_BLUE, Atspi, Checks, Program, application, fail, find,
                     press, program_environment, run, screenshot, settle, skip, type_into,
                     wait_for, wait_until, window_extents)

PROGRAM = sys.argv[1]
WIDTH, HEIGHT = 1024, 768
PANEL = 32  # the height of weston's panel
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-wayland-")


def start_weston():
    # Weston now and then fails to open the virtual screen it has just been
    # given; a few tries tell that apart from a compositor that cannot start.
    for attempt in range(3):
        started = try_weston(attempt)
        if started:
            return started
        settle(1.0)
    skip("weston could not start nested on the virtual screen:\n" +
         read(os.path.join(workdir, "weston-2.log")))


def try_weston(attempt):
    runtime = os.path.join(workdir, f"runtime-{attempt}")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    log = open(os.path.join(workdir, f"weston-{attempt}.log"), "w")
    weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman",
                               "--socket=radix-test", f"--width={WIDTH}", f"--height={HEIGHT}",
                               "--idle-time=0", "--no-config"],
                              env=env, stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        if weston.poll() is not None:
            break
        if os.path.exists(os.path.join(runtime, "radix-test")) and \
                "launching '/usr/lib/x86_64-linux-gnu/weston-desktop-shell'" in read(log.name):
            settle(1.0)  # the shell's panel and background
            return weston, runtime
        time.sleep(0.1)
    weston.kill()
    weston.wait()
    return None


def read(path):
    with open(path, errors="replace") as file:
        return file.read()


class Protocol:
    """What the program sent and got, from its WAYLAND_DEBUG log."""

    def __init__(self, program):
        self.program = program

    def text(self):
        return self.program.output()

    def toplevel(self, title):
        """The xdg_toplevel id of the window with this title."""
        found = re.findall(r"-> xdg_toplevel@(\d+)\.set_title\(\"" + re.escape(title) + r"\"\)",
                           self.text())
        return found[-1] if found else None

    def surface_of(self, toplevel):
        match = re.search(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@" + toplevel +
                          r"\)", self.text())
        return match.group(1) if match else None

    def geometry(self, toplevel):
        """The last window geometry committed: the outer size, decorations included."""
        surface = self.surface_of(toplevel)
        if surface is None:
            return None
        found = re.findall(r"-> xdg_surface@" + surface +
                           r"\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)", self.text())
        return (int(found[-1][2]), int(found[-1][3])) if found else None

    def geometries(self, toplevel):
        """Every outer size committed, in order."""
        surface = self.surface_of(toplevel)
        if surface is None:
            return []
        return [(int(w), int(h)) for w, h in re.findall(
            r"-> xdg_surface@" + surface + r"\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)",
            self.text())]

    def configured(self, toplevel):
        """The last size the compositor configured, (0, 0) for the program's choice."""
        found = re.findall(r"xdg_toplevel@" + toplevel + r"\.configure\((\d+), (\d+),",
                           self.text())
        return (int(found[-1][0]), int(found[-1][1])) if found else None

    def parent(self, toplevel):
        found = re.findall(r"-> xdg_toplevel@" + toplevel + r"\.set_parent\((?:xdg_toplevel@)?"
                           r"(\w+)\)", self.text())
        return found[-1] if found else None

    def fatal(self):
        text = self.text()
        return "Protocol error" in text or "error " in "".join(
            line for line in text.splitlines() if "wl_display@1.error" in line)


def enter_compositor():
    """Weston follows the pointer from the moment it enters its window, so the
    pointer first leaves it: the virtual screen is larger than weston's window."""
    run("xdotool", "mousemove", str(WIDTH + 20), str(HEIGHT + 20), "sleep", "0.3",
        "mousemove", str(WIDTH // 2), str(HEIGHT // 2), "sleep", "0.3")


def compositor_key(keys):
    """A key press on weston's window, where weston's own bindings take it."""
    run("xdotool", "mousemove", str(WIDTH // 2), str(HEIGHT // 2), "key", keys)


CLOSE, MAXIMISE, MINIMISE = 0, 1, 2  # the caption buttons, from the right


def click_maximised_button(button):
    """Qt's decoration draws its 18-pixel caption buttons 5 pixels apart, the
    close button 8 pixels from the right edge, in the middle of its 30-pixel
    caption; a maximised window lies below weston's 32-pixel panel."""
    x = str(WIDTH - 8 - 9 - button * (18 + 5))
    y = str(32 + 15)
    run("xdotool", "mousemove", x, str(int(y) + 5), "sleep", "0.3", "mousemove", x, y, "sleep",
        "0.3", "mousedown", "1", "sleep", "0.1", "mouseup", "1")


def focus_converter():
    """Clicks an empty spot of the converter, found on the screen by its sky
    blue, as Wayland tells no program where its windows are."""
    settle(1.5)  # weston's fading of the closed window
    picture = screenshot(os.path.join(workdir, "screen.png"))
    spots = [(x, y) for y in range(0, len(picture), 4) for x in range(0, len(picture[0]), 4)
             if picture[y][x] == SKY_BLUE]
    if not spots:
        fail("the converter is not on the screen")
    left = min(x for x, _ in spots)
    bottom = max(y for _, y in spots)
    run("xdotool", "mousemove", str(left + 10), str(bottom - 10), "sleep", "0.3", "click", "1")
    settle(0.5)


def screen_picture(name):
    return screenshot(os.path.join(workdir, name))


def changed_box(before, after, beside=None):
    """The box (x, y, width, height) of the pixels that differ between two
    screenshots of weston's window below its panel (whose clock may change),
    leaving out those in the box beside: a window that came up between them,
    as Wayland tells no program where its windows are."""
    def outside(x, y):
        return beside is None or not (beside[0] <= x < beside[0] + beside[2] and
                                      beside[1] <= y < beside[1] + beside[3])
    changed = [(x, y) for y in range(PANEL, HEIGHT) if before[y][:WIDTH] != after[y][:WIDTH]
               for x in range(WIDTH) if before[y][x] != after[y][x] and outside(x, y)]
    if not changed:
        return None
    xs = [x for x, _ in changed]
    ys = [y for _, y in changed]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def click_maximise_button(box):
    """The maximise button of Qt's decoration on a window that is not
    maximised, its outer box found on the screen."""
    x, y, width, _ = box
    button_x = x + width - 8 - 18 - 5 - 9
    run("xdotool", "mousemove", str(button_x), str(y + 20), "sleep", "0.3", "mousemove",
        str(button_x), str(y + 15), "sleep", "0.3", "mousedown", "1", "sleep", "0.1",
        "mouseup", "1")


def maximise_button_keeps_size(protocol, program, toplevel, box, size, what):
    if not checks.equal(f"{what} found on the screen at its outer size",
                        box and box[2:], size):
        return
    commits = len(protocol.geometries(toplevel))
    asked = protocol.text().count(f"-> xdg_toplevel@{toplevel}.set_maximized()")
    click_maximise_button(box)
    checks.check(f"{what}'s maximise button asks the compositor", wait_until(
        lambda: protocol.text().count(f"-> xdg_toplevel@{toplevel}.set_maximized()") > asked))
    # The compositor's maximised size is obeyed first, then the window comes back.
    wait_until(lambda: len(protocol.geometries(toplevel)) > commits + 1 and
               protocol.geometry(toplevel) == size)
    settle(0.5)
    checks.check(f"{what} still connected after its maximise button", program.running() and
                 not protocol.fatal(), program.output()[-400:])
    checks.equal(f"{what} keeps its size after its maximise button", protocol.geometry(toplevel),
                 size)
    print(f"{what}: sizes committed after the maximise button:",
          protocol.geometries(toplevel)[commits:])


def wait_geometry(protocol, toplevel, size, what):
    return wait_for(lambda: protocol.geometry(toplevel) == size or None, what, seconds=10)


def maximise_and_check(protocol, program, toplevel, what):
    compositor_key("super+shift+m")
    wait_for(lambda: (protocol.configured(toplevel) or (0, 0))[0] > 0 or None,
             f"the compositor maximising the {what}")
    settle(1.0)
    configured = protocol.configured(toplevel)
    checks.check(f"{what} still connected when maximised", program.running() and
                 not protocol.fatal(), program.output()[-400:])
    checks.equal(f"maximised {what} takes the compositor's size", protocol.geometry(toplevel),
                 configured)
    screen_picture(f"maximised-{what.replace(' ', '-')}.png")  # kept for a failed run


def scenario(program, empty_screen):
    protocol = Protocol(program)
    app = wait_for(application, "the program's registration over AT-SPI")
    frame = wait_for(lambda: find(app, Atspi.Role.FRAME, name=CONVERTER), "the converter window")
    converter = wait_for(lambda: protocol.toplevel(CONVERTER), "the converter's toplevel")
    wait_geometry(protocol, converter, (403, 520), "the converter's outer size of 403 x 520")

    number = find(frame, Atspi.Role.TEXT, name="Введите основное число")
    type_into(number, "10,5")
    press(find(frame, Atspi.Role.PUSH_BUTTON, name="перевести в стандартные системы", enabled=True))
    checks.check("converts on Wayland",
                 wait_for(lambda: find(frame, Atspi.Role.LABEL, name="16-ричная: A.8"),
                          "the hexadecimal result") is not None)
    place = window_extents(number)

    settle(1.0)
    box = changed_box(empty_screen, screen_picture("converter.png"))
    print("converter on the screen:", box)
    maximise_button_keeps_size(protocol, program, converter, box, (403, 520), "converter")

    maximise_and_check(protocol, program, converter, "converter")
    checks.equal("controls stay in place when maximised", window_extents(number), place)
    compositor_key("super+shift+m")
    wait_geometry(protocol, converter, (403, 520), "the converter restored to 403 x 520")
    checks.check("still connected when restored", program.running() and not protocol.fatal())

    settle(1.0)
    before = screen_picture("before-about.png")
    press(find(frame, Atspi.Role.MENU_ITEM, name=ABOUT))
    about = wait_for(lambda: protocol.toplevel(ABOUT), "the about window's toplevel")
    wait_geometry(protocol, about, (401, 518), "the about window's outer size of 401 x 518")
    checks.equal("about window's parent is the converter", protocol.parent(about), converter)
    settle(1.5)
    converter_box = box
    box = changed_box(before, screen_picture("about.png"), converter_box)
    print("about window on the screen:", box)
    maximise_button_keeps_size(protocol, program, about, box, (401, 518), "about window")
    maximise_and_check(protocol, program, about, "about window")
    # Qt 6.4's decoration draws a maximise button whatever the window's flags;
    # restoring through it must keep the connection too.
    click_maximised_button(MAXIMISE)
    wait_geometry(protocol, about, (401, 518), "the about window restored by its button")
    checks.check("still connected when restored by the button", program.running() and
                 not protocol.fatal())
    maximise_and_check(protocol, program, about, "about window")
    click_maximised_button(CLOSE)
    wait_for(lambda: find(app, Atspi.Role.DIALOG, name=ABOUT, showing=True) is None or None,
             "the about window closing")
    checks.check("still connected after the about window", program.running() and
                 not protocol.fatal())

    # The converter takes input again; closing it ends the program.
    type_into(number, "255")
    press(find(frame, Atspi.Role.PUSH_BUTTON, name="перевести в стандартные системы", enabled=True))
    checks.check("converts after the about window",
                 wait_for(lambda: find(frame, Atspi.Role.LABEL, name="16-ричная: FF."),
                          "the new result") is not None)
    focus_converter()
    maximise_and_check(protocol, program, converter, "converter")
    click_maximised_button(CLOSE)
    status = program.wait(10)
    checks.equal("program ends with status 0 when its window is closed", status, 0)


def minimising(program):
    """Qt's decoration also draws a minimise button on a maximised window."""
    protocol = Protocol(program)
    app = wait_for(application, "the program's registration over AT-SPI")
    wait_for(lambda: find(app, Atspi.Role.FRAME, name=CONVERTER), "the converter window")
    converter = wait_for(lambda: protocol.toplevel(CONVERTER), "the converter's toplevel")
    wait_geometry(protocol, converter, (403, 520), "the converter's outer size of 403 x 520")
    maximise_and_check(protocol, program, converter, "converter")
    click_maximised_button(MINIMISE)
    wait_for(lambda: "set_minimized()" in protocol.text() or None, "the converter minimising")
    settle(1.0)
    checks.check("still connected when minimised from maximised", program.running() and
                 not protocol.fatal(), program.output()[-400:])


def main():
    at_spi = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    weston, runtime = start_weston()
    enter_compositor()
    # Under AddressSanitizer, Qt's Wayland plugin and xkbcommon's compose tables
    # leave allocations behind at exit; the program's own leaks are looked for
    # by the offscreen and X11 runs, so here only memory errors count.
    sanitizer = os.environ.get("ASAN_OPTIONS")
    extra = {"ASAN_OPTIONS": sanitizer + ":detect_leaks=0"} if sanitizer else {}
    environment = program_environment(
        QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="radix-test", XDG_RUNTIME_DIR=runtime,
        WAYLAND_DEBUG="1", **extra)
    try:
        empty_screen = screen_picture("empty.png")
        for run_case in (scenario, minimising):
            program = Program(PROGRAM, environment, os.path.join(workdir, "radix.log"))
            try:
                if run_case is scenario:
                    scenario(program, empty_screen)
                else:
                    run_case(program)
            finally:
                running = program.running()
                program.stop()
                if (running and run_case is scenario) or checks.failures:
                    print("\n".join(program.output().splitlines()[-15:]))
    finally:
        weston.terminate()
        weston.wait(10)
        at_spi.terminate()
    return checks.finish(workdir)


if __name__ == "__main__":
    sys.exit(main())
