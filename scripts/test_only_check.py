#!/usr/bin/env python3
"""Checks that code once kept in src/ for the tests' or the benchmarks' sake
alone stays out of src/: each entry below may come back only together with a
caller in the program, and the entries that were removed outright may not
come back at all. The tests and benchmarks keep their own copies in tests/.

Usage: test_only_check.py [SRC_DIR]   (exit status 1 on a fault)
"""
import pathlib
import re
import sys


def definition_of(name):
    """A function of that name declared or defined at the start of a line,
    after its return type: `QString makeTipsrad(const Signs& signs)`."""
    return rf"^[ \t]*(?:[\w:<>,\[\]]+[ \t&*]+)+(?:\w+::)?{name}\s*\("


# name: (what marks it as back in src/, what a program caller looks like or
# None when it may not come back at all, what the tests use instead)
TEST_ONLY = {
    "makeTipsrad": (definition_of("makeTipsrad"), r"\bmakeTipsrad\s*\(", "tests/signs_text.h"),
    "signOfMatch": (definition_of("signOfMatch"), r"\bsignOfMatch\s*\(", "tests/signs_text.h"),
    "signCounts(QString)": (r"\bsignCounts\s*\(\s*const\s+QString", None, "tests/signs_text.h"),
    "chanceRowsOfSigns": (
        definition_of("chanceRowsOfSigns"), r"\bchanceRowsOfSigns\s*\(", "tests/chance/outcome_reference.h"),
    "differingMatches": (
        definition_of("differingMatches"), r"\bdifferingMatches\s*\(", "tests/chance/outcome_reference.h"),
    "outcomeCode": (definition_of("outcomeCode"), r"\boutcomeCode\s*\(", "core rowCodeOf"),
    "rowText(QStringList)": (r"\browText\s*\(\s*const\s+QStringList", None, "tests/row_texts.h rowTextOf"),
    "LineWriter::appendLine": (definition_of("appendLine"), r"(?:\.|->)appendLine\s*\(", "LineWriter's pieces"),
    "rowCode(QString)": (r"\browCode\s*\(\s*const\s+QString", None, "tests/generation/tipsrad_set.h"),
    "RowCodeSet of texts": (
        r"\b(?:contains|insert)\s*\(\s*const\s+QString\s*&\s*tipsrad", None, "tests/generation/tipsrad_set.h"),
    "unitIntervalFromBits": (
        definition_of("unitIntervalFromBits"), r"\bunitIntervalFromBits\s*\(", "tests/generation/test_random_source.cpp"),
    "EngineRandomSource::draws": (
        r"\bdraws\s*\(\s*\)\s*const\b", r"(?:\.|->)draws\s*\(\s*\)", "tests/generation/counted_draws.h"),
    "RowList::lineText": (r"\blineText\s*\(\s*int\b", r"(?:\.|->)lineText\s*\(", "tests/list_lines.h"),
    "layoutScale": (definition_of("layoutScale"), r"\blayoutScale\s*\(\s*\)", "Navigator::neededLayoutScale"),
    "textFits": (definition_of("textFits"), r"\btextFits\s*\(", "ui::wholeTextFits"),
    "longestTextFits": (definition_of("longestTextFits"), r"\blongestTextFits\s*\(", "ui::wholeTextFits"),
    "ExtraBlocks": (r"\bExtraBlocks\b", None, "tests/generation/seven_change_steps.h"),
    "BarChart::setWidestValue": (r"\bsetWidestValue\b", None, "nothing: it had no caller at all"),
    "NearestRowTable::distance": (r"\bint\s+distance\s*\(\s*int\s+outcome", None, "nothing: it had no caller at all"),
}

# A comment, or a text in quotes, which is read past whole so that a "//" in
# it starts no comment.
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_of(path):
    """The file's text without its comments, so that a comment naming an
    entry neither brings it back nor counts as its caller."""

    def blank(m):
        text = m.group(0)
        return text if text[0] in "\"'" else "\n" * text.count("\n")

    return COMMENT_OR_TEXT.sub(blank, path.read_text(encoding="utf-8"))


def faults_in(src):
    files = {p.relative_to(src).as_posix(): code_of(p) for p in sorted(src.rglob("*")) if p.suffix in (".h", ".cpp")}
    faults = []
    for name, (defined, called, instead) in TEST_ONLY.items():
        definitions = [
            (f, m.start(), m.end()) for f, text in files.items() for m in re.finditer(defined, text, re.M)
        ]
        if not definitions:
            continue
        where = ", ".join(f"{f}:{files[f].count(chr(10), 0, start) + 1}" for f, start, _ in definitions)
        if called is None:
            faults.append(f"{name} is back in src/ ({where}); the tests use {instead}")
            continue
        calls = [
            (f, m.start())
            for f, text in files.items()
            for m in re.finditer(called, text)
            if not any(f == g and start <= m.start() < end for g, start, end in definitions)
        ]
        if not calls:
            faults.append(f"{name} is back in src/ ({where}) with no caller there; the tests use {instead}")
    return faults


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = faults_in(src)
    for fault in faults:
        print(f"fault: {fault}", file=sys.stderr)
    if not faults:
        print(f"none of the {len(TEST_ONLY)} test-only entries is in {src}/ without a program caller")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
