"""Helpers for running the real program on a real display server: starting and
stopping processes, reading X11 window properties, finding controls over
AT-SPI, boxes on the screen, a dark colour scheme and measuring text contrast
in screenshots."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)

SKIP = 77  # CTest's skip code, used only where the display server cannot start

CONVERTER = "системы счисления"
NUMBER_BOX = "Введите основное число"
ABOUT = "о Программе"
SKY_BLUE = (166, 202, 240)


class Checks:
    """Collects failed checks and prints the closing count."""

    def __init__(self):
        self.failures = []
        self.count = 0

    def check(self, what, ok, detail=""):
        self.count += 1
        if not ok:
            self.failures.append(f"{what}{': ' + detail if detail else ''}")
        return ok

    def equal(self, what, actual, expected):
        return self.check(what, actual == expected, f"got {actual!r}, expected {expected!r}")

    def finish(self, workdir=None):
        """Prints the outcome; a passing run removes its folder of logs and
        screenshots, a failing one keeps it to look at."""
        for failure in self.failures:
            print("FAIL:", failure)
        print(f"{self.count - len(self.failures)} passed, {len(self.failures)} failed")
        if self.failures:
            if workdir:
                print("logs and screenshots:", workdir)
            return 1
        if workdir:
            shutil.rmtree(workdir, ignore_errors=True)
        return 0


def skip(message):
    print(f"SKIP: {message}")
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(find, what, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None and found is not False:
            return found
        time.sleep(0.1)
    fail(f"{what} did not happen within {seconds:.0f} s")


def wait_until(condition, seconds=10.0):
    """Waits for condition() to hold, at most so long; says whether it did."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def settle(seconds=0.5):
    time.sleep(seconds)


def key(*names):
    """Presses the keys one after another, as a person types them, and lets
    the program answer."""
    run("xdotool", "key", "--delay", "60", *names)
    settle(0.3)


def type_text(text):
    """Types the text a character at a time and lets the program answer."""
    run("xdotool", "type", "--delay", "60", text)
    settle(0.3)


def run(*command):
    return subprocess.run(command, check=False, capture_output=True, text=True).stdout


def start_at_spi():
    """The accessibility bus of this session; the program registers on it."""
    return subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def program_environment(**extra):
    env = dict(os.environ)
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0",
               LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8", LANGUAGE="")
    env.update(extra)
    return env


class Program:
    """The program under test, started with its output kept for the report."""

    def __init__(self, path, env, log, arguments=()):
        self.log_path = log
        self.log = open(log, "w")
        self.process = subprocess.Popen([path, *arguments], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def running(self):
        return self.process.poll() is None

    def wait(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.running():
            self.process.terminate()
            if self.wait(5) is None:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def output(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, errors="replace") as log:
            return log.read()


# AT-SPI ------------------------------------------------------------------

def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "radix":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None, showing=None, enabled=None, prefix=None):
    for node in walk(root):
        if node.get_role() != role:
            continue
        if name is not None and (node.get_name() or "") != name:
            continue
        if prefix is not None and not (node.get_name() or "").startswith(prefix):
            continue
        if showing is not None and is_showing(node) != showing:
            continue
        if enabled is not None and \
                node.get_state_set().contains(Atspi.StateType.ENABLED) != enabled:
            continue
        return node
    return None


def find_all(root, role):
    return [node for node in walk(root) if node.get_role() == role]


def is_showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def press(node):
    action = node.get_action_iface()
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    for wanted in ("Press", "press", "Toggle", "click"):
        if wanted in names:
            action.do_action(names.index(wanted))
            return
    action.do_action(0)


def type_into(edit, text):
    edit.get_editable_text_iface().set_text_contents(text)


def window_extents(node):
    """Position and size relative to the node's window."""
    box = node.get_extents(Atspi.CoordType.WINDOW)
    return box.x, box.y, box.width, box.height


def screen_extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


# X11 ---------------------------------------------------------------------

def x11_window(title):
    """The mapped window of the program with this title (_NET_WM_NAME)."""
    for window in run("xdotool", "search", "--onlyvisible", "--class", "radix").split():
        if f'_NET_WM_NAME(UTF8_STRING) = "{title}"' in x11_property(int(window), "_NET_WM_NAME"):
            return int(window)
    return None


def x11_client_geometry(window):
    """The client area's position on the screen and its size."""
    info = run("xwininfo", "-id", str(window))
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
            value("Width"), value("Height"))


def x11_property(window, name):
    return run("xprop", "-id", str(window), name)


def x11_frame_extents(window):
    """Left, right, top and bottom of the window manager's frame."""
    match = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", x11_property(window, "_NET_FRAME_EXTENTS"))
    return tuple(int(v) for v in match.groups()) if match else None


def x11_outer_geometry(window):
    """The frame's position and outer size, caption bar included."""
    x, y, width, height = x11_client_geometry(window)
    left, right, top, bottom = x11_frame_extents(window) or (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def x11_transient_for(window):
    match = re.search(r"window id # (0x[0-9a-f]+)", x11_property(window, "WM_TRANSIENT_FOR"))
    return int(match.group(1), 16) if match else None


def x11_state(window):
    return set(re.findall(r"_NET_WM_STATE_[A-Z_]+", x11_property(window, "_NET_WM_STATE")))


def x11_allowed_actions(window):
    return set(re.findall(r"_NET_WM_ACTION_[A-Z_]+", x11_property(window, "_NET_WM_ALLOWED_ACTIONS")))


def x11_motif_hints(window):
    """The Motif functions and decorations that the program asks for."""
    match = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)",
                      x11_property(window, "_MOTIF_WM_HINTS"))
    return (int(match.group(2), 16), int(match.group(3), 16)) if match else None


def x11_stacking():
    """Managed windows, bottom first."""
    text = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", text)]


def screen_size():
    """The width and height of the X11 screen."""
    width, height = run("xdotool", "getdisplaygeometry").split()
    return int(width), int(height)


def start_openbox():
    """Starts openbox; a few tries, since one that exits at once may have met a
    screen still settling."""
    reasons = []
    for _ in range(3):
        log = tempfile.NamedTemporaryFile("w+", prefix="openbox-", suffix=".log")
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root",
                                                         "_NET_SUPPORTING_WM_CHECK"):
                return wm
            if wm.poll() is not None:
                break
            time.sleep(0.1)
        wm.kill()
        log.seek(0)
        reasons.append(f"exit {wm.wait()}: {log.read().strip()}")
        time.sleep(1)
    skip("openbox could not start on the virtual screen: " + " | ".join(reasons))


def run_under_openbox(cases, case, checks, workdir):
    """Runs one named case with AT-SPI and openbox up, stops both whatever the
    case does, and returns the checks' exit status."""
    at_spi = start_at_spi()
    wm = start_openbox()
    try:
        cases[case]()
    finally:
        wm.terminate()
        at_spi.terminate()
    return checks.finish(workdir)


# Boxes on the screen -----------------------------------------------------

def overlap(first, second):
    """Whether two boxes (x, y, width, height) share a pixel."""
    return (first[0] < second[0] + second[2] and second[0] < first[0] + first[2] and
            first[1] < second[1] + second[3] and second[1] < first[1] + first[3])


def inside(box, screen):
    """Whether a box lies wholly on a screen of (width, height)."""
    x, y, width, height = box
    return x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]


# Colour schemes ----------------------------------------------------------

# Breeze Dark as KDE writes it, for Qt's KDE theme to read.
BREEZE_DARK = """[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=49,54,59
BackgroundAlternate=35,38,41
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
"""


def dark_scheme_environment(workdir):
    """The settings that make Qt's KDE theme read Breeze Dark, from a
    kdeglobals written under workdir."""
    config = os.path.join(workdir, "config")
    os.makedirs(config)
    with open(os.path.join(config, "kdeglobals"), "w") as kdeglobals:
        kdeglobals.write(BREEZE_DARK)
    return {"XDG_CONFIG_HOME": config, "XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}


# Screenshots and contrast ------------------------------------------------

def screenshot(path, window="root"):
    subprocess.run(["import", "-window", str(window), path], check=True)
    return read_ppm(path)


def read_ppm(path):
    """Reads a picture through ImageMagick as rows of (r, g, b)."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # The header is four fields and one blank; the pixels may begin with a blank byte.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    a, b = luminance(first), luminance(second)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def text_contrast(picture, box, background):
    """The highest contrast against the background among the pixels of a
    region: the contrast of its text where it holds any."""
    x, y, width, height = box
    best = 1.0
    for row in picture[max(y, 0):y + height]:
        for rgb in row[max(x, 0):x + width]:
            best = max(best, contrast(rgb, background))
    return best
