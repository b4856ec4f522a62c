#!/usr/bin/python3
"""Runs the practice window of the real program under openbox on a virtual
X11 screen, driven with the keyboard alone (xdotool) and read over AT-SPI as
a screen reader reads it.

Cases:
  keyboard        radix --practice: a wrong answer and Enter say "Неверно" with
                  the place of the first wrong digit, the right one "Верно";
                  the next exercise, the solution in the working window with
                  the row of the wrong digit selected, beside the practice
                  window; the window's variant is the worksheet's.
  from-converter  "Тренировка…" from the converter's number box (Shift+F10),
                  after a conversion: the practice window opens clear of the
                  converter where the screen has room, and always clear of its
                  number box, buttons and results; so does the solution's
                  working window, titled for the solution (of its number box
                  alone on a screen narrower than 1280 pixels).
  crowded         the converter with its working window and "Число в памяти"
                  open, then "Тренировка…" and "Показать решение" (Alt+Р): the
                  solution covers neither the exercise nor the answer box, and
                  where the screen has room for them all (not at 150 %), neither
                  it nor the practice window covers the converter's number box.
  crowded-dark    the same at 150 % under a dark colour scheme.
  scaled-150      radix --practice at 150 %: the window and all its controls
                  on the screen.
  dark-scheme     radix --practice under a dark colour scheme: its texts
                  readable.
  codes           radix --practice --kind codes --bits 16: the window and its
                  controls on the screen, the worksheet's lines, a code with a
                  wrong bit told by its place from the left, and the solution
                  in the memory window on the screen, clear of the exercise,
                  the answer and the verdict.

Usage: x11_practice.py CASE PROGRAM; the screen size is the one xvfb-run was
given."""

import os
import subprocess
import sys
import tempfile

from desktop import (key, type_text, CONVERTER, Atspi, Checks, Program, application, dark_scheme_environment,
                     find, find_all, inside, is_showing, overlap, program_environment, run,
                     screen_extents, screen_size, screenshot, settle, run_under_openbox,
                     text_contrast, wait_for, wait_until, walk, x11_client_geometry,
                     x11_frame_extents, x11_outer_geometry, x11_window)

CASE, PROGRAM = sys.argv[1], sys.argv[2]
PRACTICE = "тренировка"
SOLUTION = "решение упражнения"
NUMBER_BOX = "Введите основное число"
RESULT_PREFIXES = ("2-ичная: ", "8-ричная: ", "16-ричная: ", "пользовательские: ")
DIGITS = "0123456789ABCDEF"
SUBSCRIPTS = "₀₁₂₃₄₅₆₇₈₉"
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-practice-")

def focused(root):
    return next((node for node in walk(root)
                 if node.get_state_set().contains(Atspi.StateType.FOCUSED)), None)


def label_starting(window, prefixes):
    for node in find_all(window, Atspi.Role.LABEL):
        name = node.get_name() or ""
        if any(name.startswith(prefix) for prefix in prefixes):
            return node
    return None


def start_practice(*options, **env):
    program = Program(PROGRAM, program_environment(**env), os.path.join(workdir, "radix.log"),
                      ["--practice", *options])
    app = wait_for(application, "the program's registration over AT-SPI")
    window = wait_for(lambda: find(app, Atspi.Role.FRAME, name=PRACTICE), "the practice window")
    handle = wait_for(lambda: x11_window(PRACTICE), "the practice window on the screen")
    wait_for(lambda: x11_frame_extents(handle), "the window manager's frame")
    settle(0.5)
    return program, app, window, handle


def end(program, handle):
    """Closes the window as the keyboard does (Alt+F4 of openbox): status 0."""
    run("xdotool", "windowactivate", "--sync", str(handle))
    key("alt+F4")
    status = program.wait(10)
    if status is None and x11_window(PRACTICE) is not None:
        # On a loaded machine the key can reach openbox before the window
        # has the focus; the window still open is pressed once more.
        print("the practice window was still open after Alt+F4: pressed again")
        run("xdotool", "windowactivate", "--sync", str(handle))
        key("alt+F4")
        status = program.wait(10)
    checks.equal("program ends with status 0 when the practice window is closed", status, 0)
    program.stop()
    if status != 0:
        print(program.output(), end="")


def worksheet(variant, *options):
    """The worksheet's lines of the variant, in the window's locale."""
    env = program_environment()
    env.pop("DISPLAY", None)
    return subprocess.run([PROGRAM, "--worksheet", "--variant", str(variant), *options],
                          env=env, capture_output=True, text=True).stdout.splitlines()


def worksheet_answer(variant, number):
    """The answer of an exercise as the worksheet prints it, and its base."""
    answer = worksheet(variant, "--answers")[number].split(" → ", 1)[1].split(" ")[0]
    base = int("".join(str(SUBSCRIPTS.index(c)) for c in answer if c in SUBSCRIPTS))
    return "".join(c for c in answer if c not in SUBSCRIPTS), base


def wrong_last_digit(answer, base):
    """The answer with its last digit one higher (or lower), so the first wrong
    digit is the last one."""
    last = DIGITS.index(answer[-1])
    other = last + 1 if last + 1 < base else last - 1
    return answer[:-1] + DIGITS[other]


def variant_of(window):
    spin = find(window, Atspi.Role.SPIN_BUTTON, name="Вариант")
    return int(spin.get_value_iface().get_current_value())


def keyboard():
    program, app, window, handle = start_practice()
    answer_box = find(window, Atspi.Role.TEXT, name="Ответ")
    checks.check("the answer box has the focus when the window opens",
                 answer_box is not None and
                 answer_box.get_state_set().contains(Atspi.StateType.FOCUSED))
    variant = variant_of(window)
    answer, base = worksheet_answer(variant, 1)
    # Each row says its exercise and its mark: the worksheet's lines, none tried.
    cells = [cell.get_name() for cell in find_all(window, Atspi.Role.TABLE_CELL)][0::2]
    checks.equal("the list names the worksheet's ten exercises of the window's variant", cells,
                 [f"{line}, не решено" for line in worksheet(variant)[1:]])

    # Wrong, then right, typed and checked with Enter.
    wrong = wrong_last_digit(answer, base)
    type_text(wrong)
    key("Return")
    verdict = wait_for(lambda: label_starting(window, ("Верно", "Неверно")), "a verdict")
    digits = len(answer.split(",")[0].lstrip("-"))
    expected = (f"Неверно: {digits}-я цифра целой части" if "," not in answer else
                f"Неверно: {len(answer.split(',')[1])}-я цифра после запятой")
    checks.equal("a wrong answer says where the first wrong digit is", verdict.get_name(), expected)
    key("ctrl+a")
    type_text(answer)
    key("Return")
    checks.check("the right answer says Верно",
                 wait_until(lambda: (label_starting(window, ("Верно", "Неверно")) or
                                     verdict).get_name() == "Верно"),
                 (label_starting(window, ("Верно", "Неверно")) or verdict).get_name())
    checks.check("the tally counts first answers only",
                 label_starting(window, ("верно с первой попытки 0 из 10",)) is not None)

    # Tab to "Следующее" (answer, check, solution, next) and Space.
    key("Tab", "Tab", "Tab", "space")
    checks.check("the next exercise", wait_until(
        lambda: label_starting(window, ("Упражнение 2 из 10",)) is not None))
    answer, base = worksheet_answer(variant, 2)
    checks.check("the answer box has the focus again",
                 answer_box.get_state_set().contains(Atspi.StateType.FOCUSED))
    type_text(wrong_last_digit(answer, base))
    key("Return")
    # Tab to "Показать решение" and Space: the working window.
    key("Tab", "Tab", "space")
    working = wait_for(lambda: find(app, Atspi.Role.DIALOG, name=SOLUTION), "the working window")
    tables = find_all(working, Atspi.Role.TABLE)
    selected = tables[0].get_table_iface().get_selected_rows() if tables else []
    checks.equal("the division that gives the wrong digit is selected", list(selected), [0])
    if tables:
        cell = tables[0].get_table_iface().get_accessible_at(0, 3)
        checks.equal("that row gives the answer's last digit", cell.get_name(), answer[-1])
    working_handle = wait_for(lambda: x11_window(SOLUTION), "the working window on the screen")
    wait_for(lambda: x11_frame_extents(working_handle), "the working window's frame")
    settle(0.5)
    practice_frame = x11_outer_geometry(handle)
    working_frame = x11_outer_geometry(working_handle)
    checks.check("the working window opens beside the practice window, covering nothing of it",
                 not overlap(practice_frame, working_frame),
                 f"practice {practice_frame}, working {working_frame}")
    # Esc closes it; the practice window is in front again.
    key("Escape")
    checks.check("Esc closes the working window", wait_until(lambda: x11_window(SOLUTION) is None))
    end(program, handle)


def converter_parts(frame):
    """The converter's number box, buttons and results, as (what, box on the screen)."""
    parts = [("number box", find(frame, Atspi.Role.TEXT, name=NUMBER_BOX))]
    parts += [(f"button {node.get_name()}", node) for node in find_all(frame, Atspi.Role.PUSH_BUTTON)
              if node.get_name().startswith("перевести ")]
    parts += [(f"result {node.get_name().split(':')[0]}", node)
              for node in find_all(frame, Atspi.Role.LABEL)
              if (node.get_name() or "").startswith(RESULT_PREFIXES)]
    return [(what, screen_extents(node)) for what, node in parts if node is not None]


def check_clear(what, frame, parts):
    for part, box in parts:
        checks.check(f"the {part} uncovered by {what}", not overlap(box, frame),
                     f"{box} under {frame}")


def from_converter():
    program = Program(PROGRAM, program_environment(), os.path.join(workdir, "radix.log"))
    app = wait_for(application, "the program's registration over AT-SPI")
    converter = wait_for(lambda: x11_window(CONVERTER), "the converter window")
    wait_for(lambda: x11_frame_extents(converter), "the converter's frame")
    settle(0.8)
    run("xdotool", "windowactivate", "--sync", str(converter))
    # A number converted, so that its results are shown.
    type_text("10")
    key("Return")
    frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
    wait_for(lambda: len([p for p in converter_parts(frame) if p[0].startswith("result")]) >= 3,
             "the results")
    parts = converter_parts(frame)
    checks.check("the number box, both buttons and the results found", len(parts) >= 6,
                 str([p[0] for p in parts]))
    # The number box has the focus: its menu with the keyboard, "&Тренировка…".
    key("shift+F10")
    settle(0.5)
    key("Cyrillic_te")
    practice = wait_for(lambda: x11_window(PRACTICE), "the practice window")
    wait_for(lambda: x11_frame_extents(practice), "the practice window's frame")
    settle(0.8)
    window = find(app, Atspi.Role.FRAME, name=PRACTICE)
    checks.check("the practice window is announced as a window with its title", window is not None)
    converter_frame = x11_outer_geometry(converter)
    practice_frame = x11_outer_geometry(practice)
    width, height = screen = screen_size()
    print(f"screen {screen}: converter {converter_frame}, practice {practice_frame}")
    checks.check("the practice window lies on the screen", inside(practice_frame, screen),
                 f"{practice_frame} on {width} x {height}")
    if width >= converter_frame[2] + practice_frame[2]:
        checks.check("the practice window covers nothing of the converter",
                     not overlap(converter_frame, practice_frame),
                     f"converter {converter_frame}, practice {practice_frame}")
    parts = converter_parts(frame)  # where the converter may have moved to make room
    check_clear("the practice window", practice_frame, parts)

    # The solution of the first exercise (from decimal): Tab to "Показать решение", Space.
    run("xdotool", "windowactivate", "--sync", str(practice))
    key("Tab", "Tab", "space")
    solution = wait_for(lambda: x11_window(SOLUTION), "the solution's working window")
    wait_for(lambda: x11_frame_extents(solution), "the solution window's frame")
    settle(1.0)
    solution_frame = x11_outer_geometry(solution)
    print(f"solution {solution_frame}")
    parts = converter_parts(frame)
    checks.check("the solution window lies on the screen", inside(solution_frame, screen),
                 f"{solution_frame} on {width} x {height}")
    # A screen 1024 pixels wide has no room for the solution, the practice
    # window's exercise and answer and all these parts: the number box stays.
    check_clear("the solution window", solution_frame,
                parts if width >= 1280 else parts[:1])
    screenshot(os.path.join(workdir, "practice.png"))
    run("xdotool", "windowactivate", "--sync", str(converter))
    key("alt+F4")
    status = program.wait(10)
    checks.equal("closing the converter ends the program with status 0", status, 0)
    program.stop()


def activate(title):
    handle = wait_for(lambda: x11_window(title), f"the window {title!r}")
    run("xdotool", "windowactivate", "--sync", str(handle))
    settle(0.5)
    return handle


def crowded(dark=False):
    env = dict(QT_SCALE_FACTOR="1.5", **dark_scheme_environment(workdir)) if dark else {}
    program = Program(PROGRAM, program_environment(**env), os.path.join(workdir, "radix.log"))
    app = wait_for(application, "the program's registration over AT-SPI")
    converter = wait_for(lambda: x11_window(CONVERTER), "the converter window")
    wait_for(lambda: x11_frame_extents(converter), "the converter's frame")
    settle(0.8)
    activate(CONVERTER)
    type_text("0,1")
    key("Return")
    # The number box's menu: "Ход перевода…", "Число в памяти…", "Тренировка…".
    for letter, title in (("Cyrillic_ha", "ход перевода"), ("Cyrillic_che", "Число в памяти"),
                          ("Cyrillic_te", PRACTICE)):
        activate(CONVERTER)
        key("shift+F10")
        settle(0.5)
        key(letter)
        wait_for(lambda: x11_window(title), f"the window {title!r}")
        settle(1.0)
    practice = activate(PRACTICE)
    window = find(app, Atspi.Role.FRAME, name=PRACTICE)
    type_text("1")
    key("Return")
    wait_for(lambda: label_starting(window, ("Верно", "Неверно")), "a verdict")
    key("alt+Cyrillic_er")
    solution = wait_for(lambda: x11_window(SOLUTION), "the solution's working window")
    wait_for(lambda: x11_frame_extents(solution), "the solution window's frame")
    settle(1.5)
    width, height = screen = screen_size()
    solution_frame = x11_outer_geometry(solution)
    practice_frame = x11_outer_geometry(practice)
    print(f"screen {screen}: converter {x11_outer_geometry(converter)}, practice "
          f"{practice_frame}, solution {solution_frame}")
    screenshot(os.path.join(workdir, "crowded.png"))
    for what, frame in (("practice", practice_frame), ("solution", solution_frame)):
        checks.check(f"the {what} window lies on the screen", inside(frame, screen),
                     f"{frame} on {width} x {height}")
    exercise = next((node for node in find_all(window, Atspi.Role.LABEL)
                     if " → " in (node.get_name() or "")), None)
    answer_box = find(window, Atspi.Role.TEXT, name="Ответ")
    checks.check("the exercise and the answer box found", exercise and answer_box)
    # AT-SPI may tell a scaled program's boxes in its own pixels, the X11
    # frames are in the screen's: the practice window's client area gives the ratio.
    ratio = x11_client_geometry(practice)[2] / screen_extents(window)[2]
    on_screen = lambda node: tuple(round(v * ratio) for v in screen_extents(node))  # noqa: E731
    print(f"AT-SPI to screen pixels: {ratio:.3f}")
    if exercise and answer_box:
        check_clear("the solution window", solution_frame,
                    [("exercise", on_screen(exercise)), ("answer box", on_screen(answer_box))])
    if not dark:
        frame = find(app, Atspi.Role.FRAME, name=CONVERTER)
        number_box = screen_extents(find(frame, Atspi.Role.TEXT, name=NUMBER_BOX))
        check_clear("the solution window", solution_frame, [("number box", number_box)])
        check_clear("the practice window", practice_frame, [("number box", number_box)])
    activate(CONVERTER)
    key("alt+F4")
    status = program.wait(10)
    checks.equal("closing the converter ends the program with status 0", status, 0)
    program.stop()


def check_on_screen(what, window, handle):
    """The window wholly on the screen, and its buttons and boxes whole inside it."""
    width, height = screen = screen_size()
    frame = x11_outer_geometry(handle)
    checks.check(f"the practice window wholly on the screen{what}", inside(frame, screen),
                 f"{frame} on {width} x {height}")
    wx, wy, ww, wh = screen_extents(window)
    for node in find_all(window, Atspi.Role.PUSH_BUTTON) + find_all(window, Atspi.Role.TEXT):
        bx, by, bw, bh = screen_extents(node)
        checks.check(f"{node.get_name()} shows whole inside the window",
                     is_showing(node) and bx >= wx and by >= wy and
                     bx + bw <= wx + ww and by + bh <= wy + wh,
                     f"{(bx, by, bw, bh)} in {(wx, wy, ww, wh)}")


def scaled():
    program, app, window, handle = start_practice(QT_SCALE_FACTOR="1.5")
    check_on_screen(" at 150 %", window, handle)
    end(program, handle)


def codes():
    options = ["--kind", "codes", "--bits", "16"]
    program, app, window, handle = start_practice("--variant", "17", *options)
    check_on_screen("", window, handle)
    cells = [cell.get_name() for cell in find_all(window, Atspi.Role.TABLE_CELL)][0::2]
    checks.equal("the list names the worksheet's ten code exercises", cells,
                 [f"{line}, не решено" for line in worksheet(17, *options)[1:]])
    # The first exercise's code with its third bit turned over.
    line = worksheet(17, *options, "--answers")[1]
    bits = line.split(" → ", 1)[1].split(" (", 1)[0].replace(" ", "")
    type_text(bits[:2] + ("1" if bits[2] == "0" else "0") + bits[3:])
    key("Return")
    verdict = wait_for(lambda: label_starting(window, ("Верно", "Неверно")), "a verdict")
    checks.equal("a wrong code says its first wrong bit from the left", verdict.get_name(),
                 "Неверно: 3-й бит слева")
    # Tab to "Показать решение" and Space: the memory window.
    key("Tab", "Tab", "space")
    memory = wait_for(lambda: find(app, Atspi.Role.DIALOG, name=SOLUTION), "the memory window")
    memory_handle = wait_for(lambda: x11_window(SOLUTION), "the memory window on the screen")
    wait_for(lambda: x11_frame_extents(memory_handle), "the memory window's frame")
    settle(1.0)
    width, height = screen = screen_size()
    memory_frame = x11_outer_geometry(memory_handle)
    print(f"screen {screen}: practice {x11_outer_geometry(handle)}, memory {memory_frame}")
    checks.check("the memory window lies on the screen", inside(memory_frame, screen),
                 f"{memory_frame} on {width} x {height}")
    steps = find(memory, Atspi.Role.TEXT, name="Шаги")
    shown = steps.get_text_iface().get_text(0, -1) if steps is not None else ""
    number = line.split(". ", 1)[1].split("₁₀", 1)[0].replace("−", "-")
    checks.check("the memory window shows the exercise's number in 16 bits",
                 shown.startswith(f"{number} в 16 битах\n"), shown[:60])
    parts = [("answer box", screen_extents(find(window, Atspi.Role.TEXT, name="Ответ"))),
             ("verdict", screen_extents(verdict))]
    check_clear("the memory window", memory_frame, parts)
    screenshot(os.path.join(workdir, "codes.png"))
    key("Escape")
    checks.check("Esc closes the memory window", wait_until(lambda: x11_window(SOLUTION) is None))
    end(program, handle)


def dark_scheme():
    program, app, window, handle = start_practice(**dark_scheme_environment(workdir))
    type_text("1")
    key("Return")
    wait_for(lambda: label_starting(window, ("Неверно", "Верно")), "a verdict")
    key("Tab", "Tab", "Tab", "space")  # on to the second exercise, the first marked
    settle(0.5)
    left, top = screen_extents(window)[:2]
    picture = screenshot(os.path.join(workdir, "dark.png"), handle)
    window_colour, view_colour = (49, 54, 59), (35, 38, 41)
    measured = [node for node in find_all(window, Atspi.Role.LABEL) if node.get_name()]
    cells = find_all(window, Atspi.Role.TABLE_CELL)
    for node, background in [(n, window_colour) for n in measured] + \
            [(cells[0], view_colour), (cells[1], view_colour), (cells[4], view_colour)]:
        x, y, w, h = screen_extents(node)
        ratio = text_contrast(picture, (x - left, y - top, min(w, 40), h), background)
        checks.check(f"{node.get_name()!r} readable under a dark scheme", ratio >= 4.5,
                     f"contrast {ratio:.2f} : 1")
    end(program, handle)


def main():
    cases = {"keyboard": keyboard, "from-converter": from_converter, "scaled-150": scaled,
             "dark-scheme": dark_scheme, "codes": codes, "crowded": crowded,
             "crowded-dark": lambda: crowded(dark=True)}
    return run_under_openbox(cases, CASE, checks, workdir)


if __name__ == "__main__":
    sys.exit(main())
