#!/usr/bin/env python3
"""Checks the include graph of src/: every include of another folder's header
("folder/file.h") and every library a folder's target links goes the allowed
way, no two folders include each other, each folder's CMakeLists.txt builds
only its own files into its own target, and a logic library links no Qt
module but QtCore.

Usage: include_graph.py [SRC_DIR]   (prints the graph; exit status 1 on a fault)
"""
import pathlib
import re
import sys

# Who may include and link whom: what the code uses, no more; CONTRIBUTING.md's
# table of the layers says the same. The figures of Vinstchans need only the
# signs and rows of core; the statistics read the correction's summary. app
# also enters the working folder (files) before any window exists, and
# prints the program's version (core) for --version.
ALLOWED = {
    "core": set(),
    "generation": {"core"},
    "files": {"core"},
    "correction": {"core", "files"},
    "statistics": {"core", "correction"},
    "chance": {"core"},
    "value": {"core", "chance"},
    "ui": {"core"},
    "windows": {"core", "generation", "files", "correction", "statistics", "chance", "value", "ui"},
    "app": {"windows", "ui", "files", "core"},
}

# The logic libraries: plain values and operations, built and tested without
# any window, so they link QtCore at most.
LOGIC = {"core", "generation", "files", "correction", "statistics", "chance", "value"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/[^"]+"', re.M)
QT_MODULE = re.compile(r"\bQt6::(\w+)")
LINKS = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)")


def check(src):
    """The graph of the folders of src (folder -> included folder -> the
    files that include it) and the faults found."""
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    graph = {f: {} for f in folders}
    faults = []
    for folder in folders:
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if target == folder:
                    continue
                graph[folder].setdefault(target, []).append(path.relative_to(src).as_posix())
                if target not in ALLOWED.get(folder, set()):
                    faults.append(f"{path.relative_to(src)} includes {target}/, which {folder}/ may not")
        cmake = src / folder / "CMakeLists.txt"
        if cmake.exists():
            text = cmake.read_text(encoding="utf-8")
            if "target_sources" in text or ".." in text or "${PROJECT_SOURCE_DIR}/src/" in text:
                faults.append(f"{cmake.relative_to(src)} builds files of another folder or into another target")
            if folder in LOGIC:
                for module in sorted(set(QT_MODULE.findall(text)) - {"Core"}):
                    faults.append(f"{cmake.relative_to(src)} links Qt6::{module}; a logic library links QtCore only")
            for _, linked in LINKS.findall(text):
                for library in linked.split():
                    if library in folders and library != folder and library not in ALLOWED.get(folder, set()):
                        faults.append(f"{cmake.relative_to(src)} links {library}, which {folder}/ may not")
    for a in folders:
        for b in graph[a]:
            if a < b and a in graph.get(b, {}):
                faults.append(f"{a}/ and {b}/ include each other")
    return graph, faults


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    graph, faults = check(src)
    for folder in sorted(graph):
        print(f"{folder} -> {', '.join(sorted(graph[folder])) or '(nothing)'}")
    for fault in faults:
        print(f"fault: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
