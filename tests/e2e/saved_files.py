"""The files of the end-to-end cases, checked and made outside the program.

  check_save(folder, date, ...)    the three files of "Spara raderna till
                                   disk" follow from the saved rows and the
                                   settings, byte for byte
  check_result(folder, date, rowdate, result, count)
                                   the result file follows from the rows of
                                   the row file (read as the program reads
                                   it), the saved base row and the result row
  write_file(kind, path, ...)      a base-row or row file for a bad-input case

Only the standard library is used.
"""

import random
from pathlib import Path

CRLF = b"\r\n"
BLOCKS = [(0, 3), (3, 6), (6, 9), (9, 13)]
EXPLANATION = (
    "Visar dina rader. Grundraden visas alltid ovanf\u00f6r samtliga tippade rader. "
    "L\u00e4ngst till h\u00f6ger visas antalet \u00e4ndringar inom match blocken."
)
HEADING = "  M 1-3     M 4-6     M 7-9     M 10-13    M1-3 M4-6 M7-9 M10-13"


class CheckError(AssertionError):
    pass


def fail(message):
    raise CheckError(message)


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


def check_save(folder, date, base_row=None, count=None, limits=(6, 3, 4, 6, 3, 4), locked=()):
    """limits: least ettor, kryss, tvaor, then most; locked: match numbers.
    Returns the saved rows, each a list of 13 signs."""
    folder = Path(folder)
    base = read_base_row_file(folder / f"g{date}.txt")
    if base_row and base != list(base_row):
        fail(f"g{date}.txt holds {''.join(base)}, the base row entered was {base_row}")
    rows = read_row_file(folder / f"s{date}.txt", count)

    # What the generation settings imply for every row.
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
    return rows


def check_result(folder, date, rowdate, result_row, count=None):
    """Returns the best correct count of any row."""
    folder = Path(folder)
    base = [item for item, _ in items_of((folder / f"g{rowdate}.txt").read_bytes())][:13]
    row_texts = program_rows(folder / f"s{rowdate}.txt")
    if row_texts is None:
        fail(f"s{rowdate}.txt has no stamp; no result file was due")
    if count is not None and len(row_texts) != count:
        fail(f"s{rowdate}.txt reads as {len(row_texts)} rows, expected {count}")
    rows = [[text[2 * k - 1] if 2 * k - 1 < len(text) else "" for k in range(1, 14)] for text in row_texts]
    result = list(result_row)
    if len(result) != 13 or any(r not in "E1X2" for r in result):
        fail(f"result row {result_row!r} is not 13 result signs")
    unfinished = result.count("E")
    expected = [
        date,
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
    compare_lines(folder / f"r{date}.txt", expected)
    return best


def write_file(kind, path, signs="1X211X211X212", rows=20):
    """Files for the bad-input cases, made the same way at every run."""
    path = Path(path)
    rng = random.Random(20040514)

    def row_line_bytes():
        return ("E," + ",".join(rng.choice("1X2") for _ in range(13))).encode() + CRLF

    if kind == "base-row":
        data = b"".join(b'"' + sign.encode() + b'"' + CRLF for sign in signs)
    elif kind == "base-row-5-items":
        data = b"".join(b'"' + sign.encode() + b'"' + CRLF for sign in "1X21X")
    elif kind == "rows":
        data = b'"Stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(rows)) + CRLF
    elif kind == "rows-no-stamp":
        data = b"".join(row_line_bytes() for _ in range(rows)) + CRLF
    elif kind == "rows-lower-case-stamp":
        data = b'"stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(rows)) + CRLF
    elif kind == "rows-truncated":
        # The last row line is cut in the middle: no line end, no empty line.
        data = b'"Stryktips"' + CRLF + b"".join(row_line_bytes() for _ in range(rows)) + b"E,1,X,2"
    elif kind == "garbage":
        data = bytes(rng.randrange(256) for _ in range(4096))
    elif kind == "stamp-then-garbage":
        data = b'"Stryktips"' + CRLF + bytes(rng.randrange(256) for _ in range(4096))
    else:
        fail(f"no file kind {kind}")
    path.write_bytes(data)
