#!/usr/bin/env python3
"""Finds the functions of src/ that the program never calls, as the linker
finds them: the program built without optimisation, a function a section,
and linked with --gc-sections, removes every function main cannot reach and
lists each section it removed (cmake/BrolvaxDeadCode.cmake builds it). A
function is dead when the list names it and the linked program keeps no copy
of it: an inline function compiled into several files is listed for every
copy the linker drops, also where it keeps one.

A function that only tests/ or bench/ call is dead to the program as well:
neither is linked into it. Such code belongs in tests/.

Usage:
  dead_code_check.py PROGRAM REMOVED_LIST   the check (exit status 1 on a fault)
  dead_code_check.py --link REMOVED_LIST -- LINK_COMMAND...
      runs the link, its list of removed sections into REMOVED_LIST and any
      other message of the linker to the build's output
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

# Functions the program has no call of its own to, which are still not dead.
# Each entry is a pattern of the function's demangled or mangled name, with
# the reason.
EXCEPTIONS = [
    (r"ForTesting\(", "a seam the tests use, named as one at its declaration"),
    (r"::tr\(char const\*, char const\*, int\)$", "declared in every class by Qt's Q_OBJECT"),
    (r"D0Ev$", "a deleting destructor, made by the compiler for every class with a virtual "
     "destructor; an abstract class's is never called"),
    (r"^brolvax::Descriptor::Descriptor\(brolvax::Descriptor&&\)$",
     "an owner of a descriptor moves whole: the move constructor goes with the move assignment"),
    (r"^brolvax::sevenchanges::cutByComparison\(", "always inlined, so a call leaves no reference"),
    (r"^brolvax::sevenchanges::leastDrawWithCut\(", "constexpr: the program's table is made from it "
     "while compiling"),
]

# The program's own functions: those of its namespace.
OWN = re.compile(r"^brolvax::")

REMOVED = re.compile(r"removing unused section '\.text\.([^'\[]+)(?:\[[^']*\])?' in file '([^']*)'")


def demangled(names):
    """The demangled form of each mangled name, in order."""
    if not names:
        return []
    out = subprocess.run(
        ["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def kept_symbols(program):
    """The names of the functions the linked program defines."""
    out = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True, check=True).stdout
    return {line.split()[-1] for line in out.splitlines() if line.split()[1:2] and line.split()[1] in "TtWw"}


def dead_functions(removed_text, kept):
    """The program's own functions that the linker removed and kept no copy
    of, demangled, each once, in order, with the objects they were removed
    from; those that EXCEPTIONS allows are left out."""
    files_of = {}
    for match in REMOVED.finditer(removed_text):
        name, obj = match.groups()
        if name not in kept:
            files_of.setdefault(name, []).append(obj)
    names = list(files_of)
    dead = []
    for name, readable in zip(names, demangled(names)):
        if not OWN.match(readable):
            continue
        if any(re.search(pattern, readable) or re.search(pattern, name) for pattern, _ in EXCEPTIONS):
            continue
        dead.append((readable, sorted(set(files_of[name]))))
    return sorted(dead)


class NoList(Exception):
    """The linker listed nothing: the program was not linked as the check
    needs, and a check of nothing would pass."""


def faults_of(program, removed_list):
    text = pathlib.Path(removed_list).read_text(encoding="utf-8", errors="replace")
    # Every build emits functions nobody calls (the headers' inline functions
    # at the least), so an empty list means the list was never made.
    if not REMOVED.search(text):
        raise NoList(f"{removed_list} names no removed section: was the program linked with "
                     "--gc-sections --print-gc-sections (GNU ld)?")
    return dead_functions(text, kept_symbols(program))


def link(removed_list, command):
    """Runs the link command; the linker's list of removed sections goes to
    removed_list, anything else it says to stderr as usual."""
    result = subprocess.run(command, capture_output=True, text=True)
    lines = (result.stdout + result.stderr).splitlines(keepends=True)
    removed = [line for line in lines if "removing unused section" in line]
    other = [line for line in lines if "removing unused section" not in line]
    pathlib.Path(removed_list).write_text("".join(removed), encoding="utf-8")
    sys.stderr.write("".join(other))
    return result.returncode


# How the check builds a tree of its own: as cmake/BrolvaxDeadCode.cmake
# builds the program.
COMPILE = ["-std=c++20", "-O0", "-g0", "-ffunction-sections"]
LINK = ["-Wl,--gc-sections", "-Wl,--print-gc-sections"]


def faults_in_tree(src, compiler="g++"):
    """The check on a small tree of plain C++ without Qt, built as the
    program is: every .cpp file below src, and one file that includes every
    .h file with -fkeep-inline-functions. main() is in one of the files."""
    src = pathlib.Path(src)
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp)
        every = out / "every_header.cpp"
        every.write_text("".join(f'#include "{h.relative_to(src).as_posix()}"\n' for h in sorted(src.rglob("*.h"))))
        objects = []
        for n, source in enumerate(sorted(src.rglob("*.cpp")) + [every]):
            obj = out / f"{n}.o"
            extra = ["-fkeep-inline-functions"] if source == every else []
            subprocess.run([compiler, *COMPILE, *extra, "-I", str(src), "-c", str(source), "-o", str(obj)], check=True)
            objects.append(str(obj))
        program = out / "program"
        removed = out / "removed.txt"
        if link(removed, [compiler, *objects, *LINK, "-o", str(program)]) != 0:
            raise RuntimeError("the tree does not link")
        return [name for name, _ in faults_of(program, removed)]


def main(argv):
    if len(argv) >= 4 and argv[1] == "--link" and argv[3] == "--":
        return link(argv[2], argv[4:])
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, removed_list = argv[1], argv[2]
    if not shutil.which("nm") or not shutil.which("c++filt"):
        print("fault: nm and c++filt (binutils) are needed", file=sys.stderr)
        return 1
    try:
        faults = faults_of(program, removed_list)
    except (NoList, OSError) as error:
        print(f"fault: {error}", file=sys.stderr)
        return 1
    for name, objects in faults:
        where = ", ".join(pathlib.Path(o).name.removesuffix(".o") for o in objects)
        print(f"fault: {name} is never called by the program (in {where})", file=sys.stderr)
    if faults:
        print("Remove it, or move it to tests/ when only the tests use it.", file=sys.stderr)
        return 1
    print("every function of src/ has a caller in the program")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
