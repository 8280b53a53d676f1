#!/usr/bin/env python3
"""Checks that every C++ file of the tree (.h and .cpp) is in the form the
repository's .clang-format gives it, and lists those that are not.

Usage: format_check.py CLANG_FORMAT [REPO_DIR]   (exit status 1 on a file out of format)

Build trees (a folder with a CMakeCache.txt or a CMakeFiles folder, which
holds generated sources; a tree being configured has the latter first) and
hidden folders are left out. `clang-format -i FILE` puts a file right.
"""
import pathlib
import re
import subprocess
import sys

SUFFIXES = (".h", ".cpp")
# clang-format --dry-run says "FILE:LINE:COLUMN: error: code should be
# clang-formatted" for each place it would change.
FINDING = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): ", re.M)


def cpp_files(repo):
    found = []
    stack = [repo]
    while stack:
        folder = stack.pop()
        if (folder / "CMakeCache.txt").exists() or (folder / "CMakeFiles").is_dir():
            continue
        for path in folder.iterdir():
            if path.name.startswith("."):
                continue
            if path.is_dir() and not path.is_symlink():
                stack.append(path)
            elif path.suffix in SUFFIXES and path.is_file():
                found.append(path)
    return sorted(found)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    clang_format = sys.argv[1]
    repo = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ".").resolve()
    style = repo / ".clang-format"
    files = cpp_files(repo)
    if not files:
        print(f"no C++ files under {repo}", file=sys.stderr)
        return 1
    # One finding a file is enough to name it.
    result = subprocess.run(
        [clang_format, f"--style=file:{style}", "--dry-run", "--Werror", "--ferror-limit=1", *map(str, files)],
        capture_output=True, text=True)
    out_of_format = sorted({pathlib.Path(p).resolve() for p in FINDING.findall(result.stderr)})
    if result.returncode != 0 and not out_of_format:
        print(f"{clang_format} failed:\n{result.stderr}", file=sys.stderr)
        return 1
    print(f"{len(files)} C++ files checked against {style.relative_to(repo)}")
    if out_of_format:
        print(f"out of format ({len(out_of_format)}; clang-format -i FILE puts each right):", file=sys.stderr)
        for path in out_of_format:
            print(f"  {path.relative_to(repo)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
