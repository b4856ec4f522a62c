#!/usr/bin/python3
"""A pupil's session in the practice window of the real program under openbox
on a virtual X11 screen, driven with the keyboard alone (xdotool) and read over
AT-SPI, then the work handed in and marked by the teacher's command line.

Cases:
  handin  radix --practice --plan-file PLAN --variant 7: the first task
          answered right, the second wrong and then right, the third's
          solution shown and then its answer typed; "Сдать работу…" (Alt+Т),
          the pupil's name and class typed in its dialog, the record saved
          through the file dialog; radix --mark on the file prints the verdicts
          and points those steps earn: ✓, ✓* and р, 2 of 4 points, the mark 3.

Usage: x11_handin.py CASE PROGRAM; the screen size is the one xvfb-run was
given."""

import os
import re
import subprocess
import sys
import tempfile

from gi.repository import GLib

from desktop import (key, type_text, Atspi, Checks, Program, application, find, find_all, program_environment,
                     run, run_under_openbox, screenshot, settle, wait_for, wait_until,
                     x11_frame_extents, x11_window)

CASE, PROGRAM = sys.argv[1], sys.argv[2]
TITLE = "тренировка — Проверочная работа"
VARIANT = "7"
PUPIL, FORM = "Тестова Ольга", "9Б"
PLAN = """# План проверочной работы
Заголовок: Проверочная работа
Оценки: 5:4, 4:3, 3:2
from-decimal:1
to-decimal:1
sum:1:2
"""
SUBSCRIPTS = "₀₁₂₃₄₅₆₇₈₉"
checks = Checks()
workdir = tempfile.mkdtemp(prefix="radix-handin-")


def headless(*arguments):
    env = program_environment()
    env.pop("DISPLAY", None)
    return subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, text=True)


def answers(plan_file):
    """Each task's answer as the worksheet prints it with --answers: after
    "Ответ: " for a question, after the arrow for a conversion, without its
    base's subscript or its points."""
    printed = headless("--worksheet", "--variant", VARIANT, "--plan-file", plan_file,
                       "--answers").stdout
    # A long line goes on on the next lines, indented.
    lines = []
    for line in printed.splitlines():
        if line.startswith("    ") and lines:
            lines[-1] += " " + line.strip()
        else:
            lines.append(line)
    found = []
    for line in lines:
        if not re.match(r"^\d+\. ", line):
            continue
        answer = line.split("Ответ: ", 1)[1] if "Ответ: " in line else line.split(" → ", 1)[1]
        answer = re.sub(r" \(\d+ балл\w*\)$", "", answer)
        found.append("".join(c for c in answer if c not in SUBSCRIPTS))
    return found


def verdict(window):
    for node in find_all(window, Atspi.Role.LABEL):
        name = node.get_name() or ""
        if name.startswith(("Верно", "Неверно")):
            return name
    return None


def answer_and_check(window, text, expected):
    """Types the answer over the box's text and checks it with Enter."""
    key("ctrl+a")
    type_text(text)
    key("Return")
    checks.check(f"«{text}» is judged {expected}",
                 wait_until(lambda: (verdict(window) or "").startswith(expected)),
                 verdict(window) or "no verdict")


def file_dialog_open():
    """Whether the program shows a file dialog, its button «Сохранить»; an
    object gone while it is read counts as not yet."""
    try:
        app = application()
        for dialog in find_all(app, Atspi.Role.DIALOG) if app else []:
            if find(dialog, Atspi.Role.PUSH_BUTTON, name="Сохранить") is not None:
                return True
    except GLib.GError:
        pass
    return False


def exercise_shown(window, number):
    return wait_until(lambda: any((node.get_name() or "").startswith(f"Упражнение {number} из 3")
                                  for node in find_all(window, Atspi.Role.LABEL)))


def handin():
    plan_file = os.path.join(workdir, "plan.txt")
    with open(plan_file, "w", encoding="utf-8") as plan:
        plan.write(PLAN)
    right = answers(plan_file)
    if not checks.equal("the worksheet gives three answers", len(right), 3):
        print(headless("--worksheet", "--variant", VARIANT, "--plan-file", plan_file,
                       "--answers").stdout)
        return
    # The pupil's name and class are remembered in the settings: a folder of the test's own.
    env = program_environment(XDG_CONFIG_HOME=os.path.join(workdir, "config"))
    program = Program(PROGRAM, env, os.path.join(workdir, "radix.log"),
                      ["--practice", "--plan-file", plan_file, "--variant", VARIANT])
    app = wait_for(application, "the program's registration over AT-SPI")
    window = wait_for(lambda: find(app, Atspi.Role.FRAME, name=TITLE), "the practice window")
    handle = wait_for(lambda: x11_window(TITLE), "the practice window on the screen")
    wait_for(lambda: x11_frame_extents(handle), "the window manager's frame")
    settle(0.5)
    run("xdotool", "windowactivate", "--sync", str(handle))

    # 1: right at once; Enter again on the right answer goes on to the next task.
    answer_and_check(window, right[0], "Верно")
    key("Return")
    checks.check("the second task after the first", exercise_shown(window, 2))
    # 2: wrong, then right.
    answer_and_check(window, right[1] + "0", "Неверно")
    answer_and_check(window, right[1], "Верно")
    key("Return")
    checks.check("the third task after the second", exercise_shown(window, 3))
    # 3: the solution (Alt+Р, on the key of H under a Latin layout), then its answer.
    key("alt+h")
    solution = find(window, Atspi.Role.TEXT, name="Решение")
    checks.check("the solution is shown", wait_until(
        lambda: solution is not None and
        right[2] in solution.get_text_iface().get_text(0, -1)), "no solution with the answer")
    answer_and_check(window, right[2], "Верно")
    screenshot(os.path.join(workdir, "practice.png"))

    # "Сдать работу…" (Alt+Т on N): the pupil's dialog, then the file's.
    key("alt+n")
    wait_for(lambda: find(app, Atspi.Role.DIALOG, name="Сдать работу"), "the pupil's dialog")
    settle(0.5)
    type_text(PUPIL)
    key("Tab")
    type_text(FORM)
    screenshot(os.path.join(workdir, "pupil.png"))
    key("Return")
    # The file dialog, titled as the pupil's was, comes in its place.
    checks.check("the file dialog follows the pupil's", wait_until(file_dialog_open), "none")
    settle(0.5)
    record = os.path.join(workdir, "handed in.radix")
    key("ctrl+a")
    type_text(record)
    key("Return")
    checks.check("the record is written", wait_until(lambda: os.path.exists(record), 15), record)
    settle(0.5)
    run("xdotool", "windowactivate", "--sync", str(handle))
    key("alt+F4")
    status = program.wait(10)
    checks.equal("program ends with status 0 when the practice window is closed", status, 0)
    program.stop()
    if status != 0:
        print(program.output(), end="")
    if not os.path.exists(record):
        return

    # The teacher's side marks the file afresh.
    marked = headless("--mark", record)
    checks.equal("radix --mark takes the record", (marked.returncode, marked.stderr), (0, ""))
    lines = marked.stdout.splitlines()
    cells = [re.split(r" {2,}", line) for line in lines[:2]]
    checks.equal("the class table's heading", cells[0] if cells else None,
                 ["Ученик", "Класс", "Вариант", "1", "2", "3", "Баллы", "Оценка"])
    checks.equal("the pupil's row: right, right after a retry, right after the solution",
                 cells[1] if len(cells) > 1 else None,
                 [PUPIL, FORM, VARIANT, "✓", "✓*", "р", "2 из 4", "3"])
    checks.check("the rows of the tasks follow", len(lines) > 3 and
                 lines[2].startswith("Верно") and re.split(r" {2,}", lines[2])[1:] ==
                 ["1 из 1", "1 из 1", "0 из 1"], lines[2] if len(lines) > 2 else marked.stdout)
    with open(record, encoding="utf-8") as text:
        written = text.read()
    checks.check("the record keeps the wrong answer and the solution shown",
                 "Неверно" in written and "решение показано" in written, written)


def main():
    return run_under_openbox({"handin": handin}, CASE, checks, workdir)


if __name__ == "__main__":
    sys.exit(main())
