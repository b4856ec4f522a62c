#!/usr/bin/python3
"""Drives the running converter through AT-SPI, as a screen reader would:
finds the controls by their accessible names, types into the edit boxes,
presses the buttons and reads the results and messages back."""

import os
import subprocess
import sys
import time

# The AT-SPI helpers shared with the desktop runs.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop import (Atspi, application, find, press, type_into, wait_for, wait_until,  # noqa: E402
                     walk)
from gi.repository import GLib  # noqa: E402

PROGRAM = sys.argv[1]
failures = []
checks = 0


def check(what, actual, expected):
    global checks
    checks += 1
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def text_of(node):
    iface = node.get_text_iface()
    return iface.get_text(0, iface.get_character_count()) if iface else node.get_name()


def open_number_menu_item(number, letter):
    """Opens the number box's context menu with Shift+F10 and takes the item
    whose accelerator is `letter` (an X key name, as Cyrillic_te); Qt keeps
    popup menus out of the application's tree, so the keys find it."""
    # Without a window manager the keyboard goes where the screen's focus is set.
    subprocess.run(["xdotool", "search", "--name", "^системы счисления$", "windowfocus",
                    "--sync"], check=True)
    number.get_component_iface().grab_focus()
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "shift+F10"], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", letter], check=True)


def main():
    process = subprocess.Popen([PROGRAM])
    try:
        app = wait_for(application, "the radix application")
        window = wait_for(lambda: find(app, Atspi.Role.FRAME, name="системы счисления"),
                          "the converter window")
        number = find(window, Atspi.Role.TEXT, name="Введите основное число")
        check("number box found", number is not None, True)
        standard = find(window, Atspi.Role.CHECK_BOX, name="стандартный")
        check("standard mode on", standard.get_state_set().contains(Atspi.StateType.CHECKED), True)

        type_into(number, "10.5")
        convert = find(window, Atspi.Role.PUSH_BUTTON, name="перевести в стандартные системы", enabled=True)
        press(convert)
        binary = wait_for(lambda: find(window, Atspi.Role.LABEL, prefix="2-ичная: "), "the binary result")
        check("binary result", binary.get_name(), "2-ичная: 1010.1")
        check("octal result", find(window, Atspi.Role.LABEL, prefix="8-ричная: ").get_name(), "8-ричная: 12.4")
        check("hexadecimal result", find(window, Atspi.Role.LABEL, prefix="16-ричная: ").get_name(),
              "16-ричная: A.8")

        # An invalid number brings up the error box with its message.
        type_into(number, "abc")
        press(convert)
        box = wait_for(lambda: find(app, Atspi.Role.DIALOG) or find(app, Atspi.Role.ALERT), "the error box")
        texts = [text_of(node) for node in walk(box) if node.get_role() == Atspi.Role.LABEL]
        check("error message", "'abc' is not a valid floating point value." in texts, True)
        press(find(box, Atspi.Role.PUSH_BUTTON, name="OK"))

        # The custom mode, switched on through its check box.
        custom = find(window, Atspi.Role.CHECK_BOX, name="пользовательский")
        press(custom)
        base = wait_for(lambda: find(window, Atspi.Role.TEXT, name="основание системы", enabled=True),
                        "the base box enabled")
        type_into(number, "10.5")
        type_into(base, "15")
        # The two "перевести" buttons, told apart by their names.
        buttons = sorted(node.get_name() for node in walk(window)
                         if node.get_role() == Atspi.Role.PUSH_BUTTON
                         and node.get_name().startswith("перевести"))
        check("two convert buttons", buttons, sorted(["перевести в стандартные системы", "перевести в пользовательскую систему"]))
        custom_convert = find(window, Atspi.Role.PUSH_BUTTON, name="перевести в пользовательскую систему", enabled=True)
        check("custom convert button below", custom_convert.get_extents(Atspi.CoordType.WINDOW).y >
              convert.get_extents(Atspi.CoordType.WINDOW).y, True)
        # The custom group's two lines, both empty yet, told apart too.
        customs = [node.get_name() for node in walk(window)
                   if node.get_role() == Atspi.Role.LABEL
                   and node.get_name().startswith("пользовательские")]
        check("custom lines named apart", len(customs), len(set(customs)))
        check("custom lines found", len(customs), 2)
        press(custom_convert)
        result = wait_for(lambda: find(window, Atspi.Role.LABEL, prefix="пользовательские: "),
                          "the custom result")
        check("custom result", result.get_name(), "пользовательские: A.7777777777")

        # The working, reached with the keyboard alone: Shift+F10 in the number box,
        # whose menu opens the working, the memory window and the practice window
        # by their accelerators.
        open_number_menu_item(number, "Cyrillic_ha")
        working = wait_for(lambda: find(app, Atspi.Role.DIALOG, name="ход перевода"),
                           "the working window")
        tables = [node for node in walk(working) if node.get_role() == Atspi.Role.TABLE]
        check("two tables", len(tables), 2)
        cells = []
        for table in tables:
            iface = table.get_table_iface()
            cells.append([text_of(iface.get_accessible_at(0, column)) for column in range(4)])
        check("first division", cells[0], ["10", "0", "10", "A"])
        check("first multiplication", cells[1], ["0.5", "7.5", "7", "0.5"])
        check("result line", find(working, Atspi.Role.LABEL,
                                  prefix="Результат: ").get_name(),
              "Результат: A.7777777777 (основание 15)")

        # "Почему так" before the tables: its group and its three lines.
        reasons = next((node for node in walk(working) if node.get_name() == "Почему так"), None)
        check("Почему так group", reasons is not None, True)
        lines = [node.get_name() for node in walk(reasons) if node.get_role() == Atspi.Role.LABEL] \
            if reasons else []
        check("Почему так lines", lines, [
            "10.5 = 21/2 хранится точно: в двоичной системе это конечная дробь 1010.1₂, "
            "она помещается в 53 двоичных знака.",
            "Точно в системе с основанием 15: A.(7)₁₅.",
            "Результат A.7777777777 совпадает с точной записью во всех показанных цифрах."])

        # The choice of the number converted, reached with Tab from the base box and
        # switched with Down: the tables show the typed number exactly.
        subprocess.run(["xdotool", "search", "--name", "^ход перевода$", "windowfocus",
                        "--sync"], check=True)
        find(working, Atspi.Role.COMBO_BOX, name="15").get_component_iface().grab_focus()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        choice = wait_for(lambda: next((node for node in walk(working)
                                        if node.get_role() == Atspi.Role.COMBO_BOX and
                                        node.get_state_set().contains(Atspi.StateType.FOCUSED)),
                                       None), "the focused choice")
        check("choice shows the stored number", choice.get_name(),
              "хранимое число (как в результатах)")
        labelled = [target.get_name() for relation in choice.get_relation_set()
                    if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                    for target in (relation.get_target(i)
                                   for i in range(relation.get_n_targets()))]
        check("choice labelled", labelled, ["Переводится:"])
        subprocess.run(["xdotool", "key", "Down"], check=True)
        wait_for(lambda: choice.get_name() == "введённое число точно" or None,
                 "the typed number chosen")
        tables = [node for node in walk(working) if node.get_role() == Atspi.Role.TABLE]
        fractions = tables[1].get_table_iface()
        cells = [text_of(fractions.get_accessible_at(0, column)) for column in range(4)]
        check("exact multiplication", cells, ["0.5", "7.5", "7", "0.5"])
        check("repeat named to screen readers",
              fractions.get_accessible_at(0, 3).get_description(),
              "0.5 уже было в строке 1: дальше цифры повторяются")
        check("exact result line", find(working, Atspi.Role.LABEL,
                                        prefix="Результат: ").get_name(),
              "Результат: A.(7) (основание 15)")

        # The memory window, from the same menu: the fields of the
        # double by name with their bits, and the steps that the copy holds, as
        # the command line prints them.
        open_number_menu_item(number, "Cyrillic_che")
        memory = wait_for(lambda: find(app, Atspi.Role.DIALOG, name="Число в памяти"),
                          "the memory window")
        fields = [node.get_name() for node in walk(memory)
                  if node.get_role() == Atspi.Role.LABEL and
                  node.get_name().split(":")[0] in ("знак", "порядок", "мантисса")]
        check("fields named", fields, [
            "знак: 0 — плюс",
            "порядок: 100 0000 0010 — 1026 = 3 + 1023",
            "мантисса: 0101 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
            "— 1, затем эти дробные биты: единица впереди не хранится, она есть всегда"])
        steps = wait_for(lambda: find(memory, Atspi.Role.TEXT, name="Шаги"), "the steps")
        printed = subprocess.run([PROGRAM, "--memory", "--steps", "--double", "10.5"],
                                 capture_output=True, text=True, check=True).stdout
        check("steps as the command line prints them", text_of(steps), printed)
        check("copy button", find(memory, Atspi.Role.PUSH_BUTTON, name="Копировать") is not None,
              True)

        # The practice window, from the same menu.
        open_number_menu_item(number, "Cyrillic_te")
        practice = wait_for(lambda: find(app, Atspi.Role.FRAME, name="тренировка"),
                            "the practice window")
        answer = find(practice, Atspi.Role.TEXT, name="Ответ")
        check("practice window's answer box found", answer is not None, True)
        type_into(answer, "абв")
        answer.get_component_iface().grab_focus()
        subprocess.run(["xdotool", "search", "--name", "^тренировка$", "windowfocus", "--sync"],
                       check=True)
        time.sleep(0.3)
        # What a screen reader hears as the verdict changes, as a live region's.
        heard = []
        listener = Atspi.EventListener.new(lambda event: heard.append(
            (event.type, event.source.get_role() if event.source else None,
             event.source.get_name() if event.source else "")))
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            listener.register(kind)
        context = GLib.MainContext.default()

        def heard_verdict(prefix):
            while context.iteration(False):
                pass
            return any(kind == "object:property-change:accessible-name" and
                       role == Atspi.Role.LABEL and name.startswith(prefix)
                       for kind, role, name in heard)

        subprocess.run(["xdotool", "key", "Return"], check=True)
        # A text that is no number in any reading is no attempt: why, and the hint.
        verdict = wait_for(lambda: find(practice, Atspi.Role.LABEL, prefix="Не число"),
                           "the verdict")
        check("verdict on a text that is not a number",
              verdict.get_name().startswith("Не число в системе с основанием ") and
              "Введите ответ: " in verdict.get_name(), True)
        check("the verdict's change reaches the reader",
              wait_until(lambda: heard_verdict("Не число")), True)
        check("the answer box described by the verdict", answer.get_description(),
              verdict.get_name())
        check("the answer box's description change reaches the reader",
              any(kind == "object:property-change:accessible-description" and
                  role == Atspi.Role.TEXT and name == "Ответ" for kind, role, name in heard), True)
        # A wrong number, then: its verdict is heard in its turn.
        heard.clear()
        type_into(answer, "1")
        answer.get_component_iface().grab_focus()
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        check("a wrong answer's verdict reaches the reader",
              wait_until(lambda: heard_verdict("Неверно")), True)
        check("the answer box described by the new verdict",
              answer.get_description().startswith("Неверно"), True)
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            listener.deregister(kind)
    finally:
        process.terminate()
        process.wait(10)

    for failure in failures:
        print("FAIL:", failure)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
