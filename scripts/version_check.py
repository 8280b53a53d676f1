#!/usr/bin/env python3
"""Checks that the files written by hand which name the program's version
name the project's: the newest release of the AppStream metainfo, the newest
entry of the Debian change log, and the README's examples. The manual pages
are templates the build fills in, so they must name no version of their own.

Usage: BROLVAX_VERSION=3.1 version_check.py [REPO_DIR]
(exit status 1 when a file names another version; CTest hands the project's
version in through the environment)
"""
import os
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

METAINFO = "data/se.brolvax.Brolvax.metainfo.xml"
CHANGELOG = "data/debian/changelog"
README = "README.md"
MAN_TEMPLATES = ("data/man/brolvax.1.in", "data/man/sv/brolvax.1.in")
# A version as the program says it: "Brolvax 3.1", and the package's file
# name, "brolvax_3.1-1_amd64.deb".
SAID = re.compile(r"\bBrolvax (\d+(?:\.\d+)+)\b")
PACKAGE_FILE = re.compile(r"\bbrolvax_(\d+(?:\.\d+)+)-\d+_")
# The first line of a change log entry: "brolvax (3.1-1) unstable; ...".
ENTRY = re.compile(r"^brolvax \((\d+(?:\.\d+)+)-\d+\) ")


def newest_release(repo):
    releases = ElementTree.parse(repo / METAINFO).getroot().find("releases")
    first = releases.find("release") if releases is not None else None
    return [first.get("version")] if first is not None else ["no release"]


def newest_entry(repo):
    first_line = (repo / CHANGELOG).read_text(encoding="utf-8").splitlines()[0]
    found = ENTRY.match(first_line)
    return [found.group(1) if found else "no entry: " + first_line]


def said_in(repo, name):
    """Each version the file spells, as "NAME:LINE" and the version."""
    said = []
    lines = (repo / name).read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, start=1):
        for version in SAID.findall(line) + PACKAGE_FILE.findall(line):
            said.append((f"{name}:{number}", version))
    return said


def findings(repo, version):
    found = []
    named = [(METAINFO, v) for v in newest_release(repo)] + [(CHANGELOG, v) for v in newest_entry(repo)]
    for where, said in named + said_in(repo, README):
        if said != version:
            found.append(f"{where}: {said}, the project is {version}")
    for name in MAN_TEMPLATES:
        found += [f"{where}: {said}, write @PROJECT_VERSION@ instead" for where, said in said_in(repo, name)]
        if "Brolvax @PROJECT_VERSION@" not in (repo / name).read_text(encoding="utf-8"):
            found.append(f"{name}: names no version (Brolvax @PROJECT_VERSION@)")
    return found


def main():
    version = os.environ.get("BROLVAX_VERSION")
    if not version:
        sys.exit("version_check.py: BROLVAX_VERSION is not set")
    repo = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = findings(repo, version)
    for finding in found:
        print(finding)
    if found:
        sys.exit(1)
    print(f"every hand-written file names version {version}")


if __name__ == "__main__":
    main()
