#!/usr/bin/env python3
"""Fails when a test of the build has no time limit of its own (TIMEOUT unset
or 0), so that a test that hangs could hold the run for ctest's 1,500 s.

ctest lists the tests from a folder of its own that names the build folder,
so that the listing leaves the build's Testing/ logs, which the run this check
is part of is writing, alone.

    check_timeouts.py CTEST BUILD_DIR
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def main():
    ctest, build = sys.argv[1], Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as listing:
        Path(listing, "CTestTestfile.cmake").write_text(
            f"subdirs([==[{build.as_posix()}]==])\n", encoding="utf-8")
        result = subprocess.run([ctest, "--test-dir", listing, "--show-only=json-v1"],
                                capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        print(f"ctest could not list the tests of {build}")
        return 1
    tests = json.loads(result.stdout)["tests"]
    unlimited = []
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if not properties.get("TIMEOUT", 0) > 0:
            unlimited.append(test["name"])
    for name in unlimited:
        print(f"no TIMEOUT: {name}")
    if not tests:
        print(f"no tests in {build}")
        return 1
    if unlimited:
        print(f"{len(unlimited)} of {len(tests)} tests have no time limit")
        return 1
    print(f"{len(tests)} tests, each with a time limit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
