#!/usr/bin/env python3
"""Fails on an include circle between units, or a unit that uses one of a
layer it must not use.

A unit is a header with its source (foo.h and foo.cpp), taken together: unit A
uses unit B when A's header or source includes B's header. An include is
found as the compiler finds it: a quoted one first beside the including file,
then below the including file's roots (engine/ for the engine; ui/, then
engine/, for ui/); an include that finds no file of engine/ or ui/ (Qt, the
standard library, a generated header) is no use of a unit.

The layers:
  - The engine's folders go numbers/ <- exact/ <- working/ <- memory/ <-
    exercises/: each uses only those before it. The engine uses no ui unit.
    An engine unit outside these folders is itself an error, so that a new
    folder has its place in the order before it is used.
  - In ui/, UI_FORBIDDEN names the folders each folder must not use; a ui
    unit in a folder it does not name is an error. main.cpp, alone at ui's
    top, may use everything.

    check_includes.py SOURCE_DIR
"""

import re
import sys
from pathlib import Path

ROOTS = ("engine", "ui")
# Where each root's units find their includes, in the compiler's order.
SEARCH = {"engine": ("engine",), "ui": ("ui", "engine")}
ENGINE_ORDER = ("numbers", "exact", "working", "memory", "exercises")
WINDOWLESS = ("windows", "controls", "desktop")
UI_FORBIDDEN = {
    "windows": (),
    "controls": ("windows",),
    "desktop": ("windows", "controls"),
    "core": WINDOWLESS,
    "commandline": WINDOWLESS,
    "printing": WINDOWLESS,
}
UI_TOP = ("main",)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def units(source):
    """Each unit, as (root, its path below the root without the suffix), and its files."""
    found = {}
    for root in ROOTS:
        for path in sorted((source / root).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                name = path.relative_to(source / root).with_suffix("").as_posix()
                found.setdefault((root, name), []).append(path)
    return found


def folder(name):
    """A unit's first folder below its root, or None at the root's top."""
    return name.split("/")[0] if "/" in name else None


def includes(source, found):
    """Each include of a unit's header: (the including file, the include's
    text, the including unit, the included unit)."""
    headers = {}
    for unit, paths in found.items():
        for path in paths:
            if path.suffix == ".h":
                headers[path.resolve()] = unit
    edges = []
    for unit, paths in sorted(found.items()):
        for path in paths:
            for kind, text in INCLUDE.findall(path.read_text(encoding="utf-8")):
                places = [path.parent] if kind == '"' else []
                places += [source / root for root in SEARCH[unit[0]]]
                for place in places:
                    candidate = place / text
                    if candidate.is_file():
                        other = headers.get(candidate.resolve())
                        if other is not None and other != unit:
                            edges.append((path, text, unit, other))
                        break
    return edges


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


def misplaced(source, found):
    """Units in no folder the layers know."""
    wrong = []
    for (root, name), paths in sorted(found.items()):
        place = folder(name)
        if root == "engine" and place not in ENGINE_ORDER:
            where = f"folder {place}/" if place else "engine's top"
            reason = (f"{where} is not in the engine's order "
                      f"({' <- '.join(f + '/' for f in ENGINE_ORDER)})")
        elif root == "ui" and place is None and name not in UI_TOP:
            reason = "only main.cpp is at ui's top"
        elif root == "ui" and place is not None and place not in UI_FORBIDDEN:
            reason = f"folder {place}/ has no rule in UI_FORBIDDEN"
        else:
            continue
        for path in paths:
            wrong.append(f"{path.relative_to(source).as_posix()}: {reason}")
    return wrong


def against_layers(source, edges):
    """Includes of a unit that the including unit's layer must not use."""
    wrong = []
    for path, text, (root, name), (other_root, other) in edges:
        place, other_place = folder(name), folder(other)
        reason = None
        if root == "engine":
            if other_root == "ui":
                reason = "the engine uses no ui unit"
            elif (place in ENGINE_ORDER and other_place in ENGINE_ORDER
                    and ENGINE_ORDER.index(other_place) > ENGINE_ORDER.index(place)):
                reason = f"{place}/ comes before {other_place}/"
        elif other_root == "ui" and other_place in UI_FORBIDDEN.get(place, ()):
            reason = f"ui/{place}/ uses no unit of ui/{other_place}/"
        if reason:
            wrong.append(f"{path.relative_to(source).as_posix()} includes \"{text}\" "
                         f"({other_root}/{other}.h): {reason}")
    return wrong


def check(source):
    """The problems found below source, one line each, and the units' count."""
    found = units(source)
    if not found:
        return [f"no units under {source}"], 0
    edges = includes(source, found)
    graph = {unit: set() for unit in found}
    for _, _, unit, other in edges:
        graph[unit].add(other)
    problems = [
        "include circle: " + " <-> ".join(f"{root}/{name}" for root, name in group)
        for group in circles(graph)
    ] + misplaced(source, found) + against_layers(source, edges)
    return problems, len(found)


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems, count = check(source)
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{count} units, no include circle, every unit within its layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
