#!/usr/bin/env python3
"""check_includes.py on copies of engine/ and ui/: the copy as it is passes,
and each include planted against the layers makes it fail, naming the file
that includes.

    test_check_includes.py SOURCE_DIR
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().with_name("check_includes.py")
SOURCE = Path(".")


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.copy_tree()

    def copy_tree(self):
        """A fresh copy of engine/ and ui/ as the tree the check runs on."""
        temporary = tempfile.TemporaryDirectory()
        self.addCleanup(temporary.cleanup)
        self.tree = Path(temporary.name)
        for root in ("engine", "ui"):
            shutil.copytree(SOURCE / root, self.tree / root)

    def run_check(self):
        result = subprocess.run([sys.executable, str(CHECK), str(self.tree)],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr

    def plant(self, relative, line):
        """Adds line after the first include of the file, creating the file if need be."""
        path = self.tree / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        text = path.read_text(encoding="utf-8") if path.exists() else ""
        lines = text.splitlines(keepends=True)
        at = next((i + 1 for i, old in enumerate(lines) if old.startswith("#include")), 0)
        lines.insert(at, line + "\n")
        path.write_text("".join(lines), encoding="utf-8")

    def assert_fails_naming(self, relative, *words):
        status, output = self.run_check()
        self.assertEqual(status, 1, output)
        offending = [line for line in output.splitlines() if line.startswith(relative)]
        self.assertTrue(offending, f"no line names {relative}:\n{output}")
        for word in words:
            self.assertTrue(any(word in line for line in offending),
                            f"{word!r} not said of {relative}:\n{output}")

    def test_the_tree_as_it_is_passes(self):
        status, output = self.run_check()
        self.assertEqual(status, 0, output)
        self.assertIn("no include circle", output)

    def test_memory_before_exercises(self):
        self.plant("engine/memory/memorytext.cpp", '#include "exercises/worksheet.h"')
        self.assert_fails_naming("engine/memory/memorytext.cpp", "exercises/worksheet.h")

    def test_numbers_before_exact(self):
        self.plant("engine/numbers/digits.h", '#include "exact/exactvalue.h"')
        self.assert_fails_naming("engine/numbers/digits.h", "exact/exactvalue.h")

    def test_engine_folder_outside_the_order(self):
        self.plant("engine/geometry/angle.h", '#include "numbers/digits.h"')
        self.assert_fails_naming("engine/geometry/angle.h", "geometry/")

    def test_engine_uses_no_ui_unit(self):
        self.plant("engine/numbers/digits.cpp", '#include "../../ui/core/messagetext.h"')
        self.assert_fails_naming("engine/numbers/digits.cpp", "ui/core/messagetext.h")

    def test_desktop_uses_no_window(self):
        self.plant("ui/desktop/contrast.cpp", '#include "windows/memorywindow.h"')
        self.assert_fails_naming("ui/desktop/contrast.cpp", "windows/memorywindow.h")

    def test_desktop_uses_no_control(self):
        self.plant("ui/desktop/display.cpp", '#include "controls/palettes.h"')
        self.assert_fails_naming("ui/desktop/display.cpp", "controls/palettes.h")

    def test_controls_use_no_window(self):
        self.plant("ui/controls/glyphs.cpp", '#include "windows/reasonbox.h"')
        self.assert_fails_naming("ui/controls/glyphs.cpp", "windows/reasonbox.h")

    def test_windowless_folders_use_no_desktop_unit(self):
        for relative in ("ui/core/messagetext.cpp", "ui/commandline/options.cpp",
                         "ui/printing/classsetpages.cpp"):
            with self.subTest(relative):
                self.copy_tree()
                self.plant(relative, '#include "desktop/display.h"')
                self.assert_fails_naming(relative, "desktop/display.h")

    def test_an_include_by_angle_brackets_or_beside_counts(self):
        self.plant("ui/printing/classsetpages.h", "#include <controls/image.h>")
        self.plant("ui/controls/image.cpp", '#include "../windows/stepsview.h"')
        status, output = self.run_check()
        self.assertEqual(status, 1, output)
        self.assertIn("ui/printing/classsetpages.h includes \"controls/image.h\"", output)
        self.assertIn("ui/controls/image.cpp includes \"../windows/stepsview.h\"", output)

    def test_ui_folder_without_a_rule(self):
        self.plant("ui/widgets/dial.cpp", '#include "core/messagetext.h"')
        self.assert_fails_naming("ui/widgets/dial.cpp", "widgets/")

    def test_only_main_at_ui_top(self):
        self.plant("ui/helper.cpp", '#include "windows/Unit1.h"')
        self.assert_fails_naming("ui/helper.cpp", "main.cpp")

    def test_main_may_use_everything(self):
        self.plant("ui/main.cpp", '#include "controls/messages.h"')
        status, output = self.run_check()
        self.assertEqual(status, 0, output)

    def test_include_circle(self):
        # readers.cpp includes digits.h already.
        self.plant("engine/numbers/digits.h", '#include "numbers/readers.h"')
        status, output = self.run_check()
        self.assertEqual(status, 1, output)
        circle = [line for line in output.splitlines() if line.startswith("include circle: ")]
        self.assertEqual(len(circle), 1, output)
        self.assertIn("engine/numbers/digits <-> ", circle[0])
        self.assertIn("engine/numbers/readers", circle[0])


if __name__ == "__main__":
    SOURCE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
    unittest.main()
