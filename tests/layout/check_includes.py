#!/usr/bin/env python3
"""Fails on an include circle between units, or an engine folder that
includes a later one.

A unit is a header with its source (foo.h and foo.cpp), taken together: unit A
uses unit B when A's header or source includes B's header. Units include each
other's headers by their path below engine/ or ui/ ("working/working.h").
The engine's folders go numbers/ <- exact/ <- working/ <- exercises/: each
uses only those before it.

    check_includes.py SOURCE_DIR
"""

import re
import sys
from pathlib import Path

ROOTS = ("engine", "ui")
ENGINE_ORDER = ("numbers", "exact", "working", "exercises")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units(source):
    """Each unit's name (its path below its root without the suffix) and its files."""
    found = {}
    for root in ROOTS:
        for path in sorted((source / root).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                name = path.relative_to(source / root).with_suffix("").as_posix()
                found.setdefault((root, name), []).append(path)
    return found


def uses(source, found):
    """The units each unit includes the header of."""
    headers = {}
    for (root, name), paths in found.items():
        if any(p.suffix == ".h" for p in paths):
            headers.setdefault(name + ".h", []).append((root, name))
    graph = {}
    for unit, paths in found.items():
        used = set()
        for path in paths:
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                for other in headers.get(included, []):
                    # An engine unit never includes a ui header of the same name.
                    if other != unit and not (unit[0] == "engine" and other[0] == "ui"):
                        used.add(other)
        graph[unit] = used
    return graph


def circles(graph):
    """The strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph[unit]):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return groups


def upward(graph):
    """Engine units that include a folder later in ENGINE_ORDER."""
    wrong = []
    for (root, name), used in sorted(graph.items()):
        if root != "engine" or "/" not in name:
            continue
        folder = name.split("/")[0]
        for other_root, other in sorted(used):
            other_folder = other.split("/")[0]
            if (other_root == "engine" and folder in ENGINE_ORDER and other_folder in ENGINE_ORDER
                    and ENGINE_ORDER.index(other_folder) > ENGINE_ORDER.index(folder)):
                wrong.append(f"engine/{name} includes engine/{other}.h")
    return wrong


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = units(source)
    if not found:
        print(f"no units under {source}", file=sys.stderr)
        return 1
    graph = uses(source, found)
    problems = [
        "include circle: " + " <-> ".join(f"{root}/{name}" for root, name in group)
        for group in circles(graph)
    ] + upward(graph)
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(found)} units, no include circle, engine folders in order")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
