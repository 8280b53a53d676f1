#!/usr/bin/env python3
"""Helpers of the end-to-end tests that are easier in Python than in bash.

  text-runs IMAGE.ppm         the horizontal runs of dark text in a strip of
                              the screen (the menu bar's entries), "x0 x1" a line
  frame-box "X Y W H L R T B ;..."
                              the screen box that holds the given windows with
                              their frames, as an ImageMagick crop geometry
  check-save DIR DATE [options]
                              the three files of "Spara raderna till disk"
                              follow from the saved rows and the settings
  check-result DIR DATE ROWDATE --result SIGNS [--count N]
                              the result file follows from the rows of the row
                              file (read as the program reads it), the saved
                              base row and the result row
  write-file KIND PATH        a base-row or row file for a bad-input case

Only the standard library is used.
"""

import argparse
import random
import sys
from pathlib import Path

CRLF = b"\r\n"
BLOCKS = [(0, 3), (3, 6), (6, 9), (9, 13)]
EXPLANATION = (
    "Visar dina rader. Grundraden visas alltid ovanf\u00f6r samtliga tippade rader. "
    "L\u00e4ngst till h\u00f6ger visas antalet \u00e4ndringar inom match blocken."
)
HEADING = "  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13"


class CheckError(Exception):
    pass


def fail(message):
    raise CheckError(message)


# --- screen helpers --------------------------------------------------------


def read_ppm(path):
    data = Path(path).read_bytes()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        fail(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1 :]
    return width, height, pixels


def text_runs(path):
    width, height, pixels = read_ppm(path)
    dark = []
    for x in range(width):
        column_dark = False
        for y in range(2, height - 2):
            i = 3 * (y * width + x)
            r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
            if 0.3 * r + 0.59 * g + 0.11 * b < 110:
                column_dark = True
                break
        dark.append(column_dark)
    runs = []
    gap_joins = 6  # the letters of one entry stand closer than this
    start = last = None
    for x, d in enumerate(dark):
        if not d:
            continue
        if start is not None and x - last <= gap_joins:
            last = x
            continue
        if start is not None:
            runs.append((start, last))
        start = last = x
    if start is not None:
        runs.append((start, last))
    for x0, x1 in runs:
        print(x0, x1)


def frame_box(windows):
    boxes = []
    for part in windows.split(";"):
        numbers = [int(v) for v in part.split()]
        if len(numbers) < 4:
            continue
        x, y, w, h = numbers[:4]
        left, right, top, bottom = (numbers[4:8] + [0, 0, 0, 0])[:4]
        boxes.append((x - left, y - top, x + w + right, y + h + bottom))
    if not boxes:
        fail("no window to photograph")
    margin = 4
    x0 = max(0, min(b[0] for b in boxes) - margin)
    y0 = max(0, min(b[1] for b in boxes) - margin)
    x1 = max(b[2] for b in boxes) + margin
    y1 = max(b[3] for b in boxes) + margin
    print(f"{x1 - x0}x{y1 - y0}+{x0}+{y0}")


# --- file checks -------------------------------------------------------------


def lines_of(path):
    data = path.read_bytes()
    if not data.endswith(CRLF):
        fail(f"{path.name}: the last line does not end with CR LF")
    body = data[: -len(CRLF)]
    lines = body.split(CRLF)
    for line in lines:
        if b"\r" in line or b"\n" in line:
            fail(f"{path.name}: a line end other than CR LF")
    return [line.decode("cp1252") for line in lines]


def quoted(*items):
    """One quoted-item line: texts in double quotes, whole numbers bare."""
    out = []
    for item in items:
        out.append(str(item) if isinstance(item, int) else '"' + item + '"')
    return ",".join(out)


def in_blocks(signs):
    items = [" "]
    for b, (lo, hi) in enumerate(BLOCKS):
        if b:
            items.append("   ")
        items.extend(signs[lo:hi])
    return items


def change_counts(base, row):
    return [sum(1 for k in range(lo, hi) if row[k] != base[k]) for lo, hi in BLOCKS]


def row_line(base, row):
    counts = change_counts(base, row)
    items = in_blocks(row) + ["     "]
    for b, c in enumerate(counts):
        if b:
            items.append(" ")
        items.append(c)
    return quoted(*items)


def items_of(data):
    """The item reader: yields (item, end_of_file) for the bytes of a file.

    An item that begins with a double quote runs to the next double quote;
    any other item runs to the next comma or CR LF. The comma or line end
    that closes an item goes with it; end_of_file tells whether nothing is
    left behind that.
    """
    pos, size = 0, len(data)
    while True:
        if data[pos : pos + 1] == b'"':
            end = data.find(b'"', pos + 1)
            end = size if end < 0 else end
            item = data[pos + 1 : end]
            pos = min(end + 1, size)
            if data[pos : pos + 1] == b",":
                pos += 1
            elif data[pos : pos + 2] == CRLF:
                pos += 2
        else:
            ends = [e for e in (data.find(b",", pos), data.find(CRLF, pos)) if e >= 0]
            end = min(ends) if ends else size
            item = data[pos:end]
            pos = end + (0 if end == size else (1 if data[end : end + 1] == b"," else 2))
        yield item.decode("cp1252", errors="replace"), pos >= size
        if pos >= size:
            return


def program_rows(path, capacity=10001):
    """The rows the correction run reads from a row file, as row texts (a
    blank before each sign), or None when the stamp check fails."""
    items = items_of(path.read_bytes())
    stamp, _ = next(items, ("", True))
    if stamp != "Stryktips":
        return None
    rows, current, count = [], [], 0
    while True:
        if count == 13:
            rows.append("".join(" " + sign for sign in current))
            current, count = [], 0
            if len(rows) == capacity:
                break
        item, end = next(items, ("", True))
        if end:
            break
        if item == "E":
            count = 0
            continue
        current.append(item)
        count += 1
    return rows


def read_row_file(path, expected_count=None):
    lines = lines_of(path)
    if lines[0] != '"Stryktips"':
        fail(f"{path.name}: first line {lines[0]!r} is not the stamp line")
    if lines[-1] != "":
        fail(f"{path.name}: does not end with an empty line")
    rows = []
    for number, line in enumerate(lines[1:-1], start=2):
        parts = line.split(",")
        if len(line) != 27 or parts[0] != "E" or len(parts) != 14 or any(p not in ("1", "X", "2") for p in parts[1:]):
            fail(f"{path.name}: line {number} {line!r} is not a row string")
        rows.append(parts[1:])
    if expected_count is not None and len(rows) != expected_count:
        fail(f"{path.name}: {len(rows)} rows, expected {expected_count}")
    if len(path.read_bytes()) != 15 + 29 * len(rows):
        fail(f"{path.name}: size is not 15 + 29 * {len(rows)} bytes")
    return rows


def read_base_row_file(path):
    data = path.read_bytes()
    lines = lines_of(path)
    if len(lines) != 13 or len(data) != 65:
        fail(f"{path.name}: {len(lines)} lines, {len(data)} bytes; expected 13 lines, 65 bytes")
    signs = []
    for number, line in enumerate(lines, start=1):
        if len(line) != 3 or line[0] != '"' or line[2] != '"' or line[1] not in "1X2":
            fail(f"{path.name}: line {number} {line!r} is not a quoted sign")
        signs.append(line[1])
    return signs


def compare_lines(path, expected):
    actual = lines_of(path)
    for number, (a, e) in enumerate(zip(actual, expected), start=1):
        if a != e:
            fail(f"{path.name}: line {number} is\n  {a!r}\nexpected\n  {e!r}")
    if len(actual) != len(expected):
        fail(f"{path.name}: {len(actual)} lines, expected {len(expected)}")
    if path.read_bytes() != (CRLF.join(e.encode("cp1252") for e in expected) + CRLF):
        fail(f"{path.name}: bytes differ from the expected file")


def check_save(args):
    folder = Path(args.dir)
    date = args.date
    base = read_base_row_file(folder / f"g{date}.txt")
    if args.base and base != list(args.base):
        fail(f"g{date}.txt holds {''.join(base)}, the base row entered was {args.base}")
    rows = read_row_file(folder / f"s{date}.txt", args.count)

    # What the generation settings imply for every row.
    limits = [int(v) for v in args.limits.split(",")]  # ettor, kryss, tvaor min, then max
    locked = [int(v) for v in args.locked.split(",") if v] if args.locked else []
    seen = set()
    for i, row in enumerate(rows, start=1):
        text = "".join(row)
        if text in seen:
            fail(f"row {i} {text} is a duplicate")
        seen.add(text)
        counts = change_counts(base, row)
        if sum(counts) != 7 or min(counts) < 1 or counts[3] > 3:
            fail(f"row {i} {text}: change counts {counts} per block are not seven changes")
        ettor, kryss, tvaor = row.count("1"), row.count("X"), row.count("2")
        for value, lo, hi, what in (
            (ettor, limits[0], limits[3], "ettor"),
            (kryss, limits[1], limits[4], "kryss"),
            (tvaor, limits[2], limits[5], "tvaor"),
        ):
            if not lo <= value <= hi:
                fail(f"row {i} {text}: {value} {what}, outside {lo}..{hi}")
        for k in locked:
            if row[k - 1] != base[k - 1]:
                fail(f"row {i} {text}: locked match {k} changed")

    ettor_min, kryss_min, tvaor_min, ettor_max, kryss_max, tvaor_max = (str(v) for v in limits)
    expected = [
        quoted(date),
        quoted(" "),
        quoted("Antal 1:or min ", ettor_min, "  Antal 1:or max ", ettor_max),
        quoted("Antal X min    ", kryss_min, "  Antal X max    ", kryss_max),
        quoted("Antal 2:or min ", tvaor_min, "  Antal 2:or max ", tvaor_max),
        quoted(" "),
        quoted(EXPLANATION),
        quoted(" "),
        quoted(HEADING),
    ]
    for row in rows:
        expected += [quoted(*in_blocks(base)), row_line(base, row), quoted(" ")]
    compare_lines(folder / f"i{date}.txt", expected)
    print(f"saved files of {date}: base row {''.join(base)}, {len(rows)} rows, settings {args.limits}: as implied")


def check_result(args):
    folder = Path(args.dir)
    base = [item for item, _ in items_of((folder / f"g{args.rowdate}.txt").read_bytes())][:13]
    row_texts = program_rows(folder / f"s{args.rowdate}.txt")
    if row_texts is None:
        fail(f"s{args.rowdate}.txt has no stamp; no result file was due")
    if args.count is not None and len(row_texts) != args.count:
        fail(f"s{args.rowdate}.txt reads as {len(row_texts)} rows, expected {args.count}")
    rows = [[text[2 * k - 1] if 2 * k - 1 < len(text) else "" for k in range(1, 14)] for text in row_texts]
    result = list(args.result)
    if len(result) != 13 or any(r not in "E1X2" for r in result):
        fail(f"result row {args.result!r} is not 13 result signs")
    unfinished = result.count("E")
    expected = [
        args.date,
        " ",
        EXPLANATION,
        " ",
        HEADING,
    ]
    shown = "".join(" " if r == "E" else r for r in result)
    result_pieces = " " + shown[0:3] + "   " + shown[3:6] + "   " + shown[6:9] + "   " + shown[9:13]
    best = -1
    for row in rows:
        right = sum(1 for k in range(13) if row[k] == result[k])
        best = max(best, right)
        expected += [
            quoted(*in_blocks(base)),
            row_line(base, row),
            result_pieces + f"  Antal r\u00e4tt = {' ' + str(right) + ' '} Max = {' ' + str(unfinished + right) + ' '}",
            " ",
        ]
    compare_lines(folder / f"r{args.date}.txt", expected)
    print(f"result file of {args.date}: {len(rows)} rows against {args.result}, best {best}: as implied")


def write_file(args):
    """Files for the bad-input cases, made the same way at every run."""
    path = Path(args.path)
    rng = random.Random(20040514)

    def row_line_bytes():
        return ("E," + ",".join(rng.choice("1X2") for _ in range(13))).encode() + CRLF

    kind = args.kind
    if kind == "base-row":
        data = b"".join(b'"' + sign.encode() + b'"' + CRLF for sign in args.signs)
    elif kind == "base-row-5-items":
        data = b"".join(b'"' + sign.encode() + b'"' + CRLF for sign in "1X21X")
    elif kind == "rows":
        data = b'"Stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(args.rows)) + CRLF
    elif kind == "rows-no-stamp":
        data = b"".join(row_line_bytes() for _ in range(args.rows)) + CRLF
    elif kind == "rows-lower-case-stamp":
        data = b'"stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(args.rows)) + CRLF
    elif kind == "rows-truncated":
        # The last row line is cut in the middle: no line end, no empty line.
        data = b'"Stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(args.rows)) + b"E,1,X,2"
    elif kind == "garbage":
        data = bytes(rng.randrange(256) for _ in range(4096))
    elif kind == "stamp-then-garbage":
        data = b'"Stryktips"' + CRLF + bytes(rng.randrange(256) for _ in range(4096))
    else:
        fail(f"no file kind {kind}")
    path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("text-runs")
    p.add_argument("image")
    p = sub.add_parser("frame-box")
    p.add_argument("windows")
    p = sub.add_parser("check-save")
    p.add_argument("dir")
    p.add_argument("date")
    p.add_argument("--base", help="the 13 signs entered, e.g. 1X21...")
    p.add_argument("--count", type=int)
    p.add_argument("--limits", default="6,3,4,6,3,4", help="ettor,kryss,tvaor min then max")
    p.add_argument("--locked", default="", help="locked matches, e.g. 1,5")
    p = sub.add_parser("check-result")
    p.add_argument("dir")
    p.add_argument("date")
    p.add_argument("rowdate")
    p.add_argument("--result", required=True)
    p.add_argument("--count", type=int, help="the rows the row file must read as")
    p = sub.add_parser("write-file")
    p.add_argument("kind")
    p.add_argument("path")
    p.add_argument("--signs", default="1X211X211X212")
    p.add_argument("--rows", type=int, default=20)
    args = parser.parse_args()
    try:
        if args.command == "text-runs":
            text_runs(args.image)
        elif args.command == "frame-box":
            frame_box(args.windows)
        elif args.command == "check-save":
            check_save(args)
        elif args.command == "check-result":
            check_result(args)
        else:
            write_file(args)
    except CheckError as error:
        print(f"check failed: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
