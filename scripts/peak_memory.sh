#!/usr/bin/env bash
# The peak memory of the whole correction of a typed date (both files read,
# the run, the result file) on the worst files a user or an attacker can put
# in the working folder, measured by bench/correction_peak itself (its peak
# resident size, getrusage) in a scratch folder. Prints each case with what
# the user is told, the rows corrected, the result file's size and the peak.
# Then the peak of the real program through the whole job with 10000 rows
# (create, save, correct), driven on a display of its own as the end-to-end
# tests drive it (scripts/job_peak_memory.py); --job measures only that.
#   scripts/peak_memory.sh [--job]          (after scripts/setup.sh)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
driver="${BROLVAX_BUILD_DIR:-$repo/build}/bench/correction_peak"
program="${BROLVAX_BUILD_DIR:-$repo/build}/src/app/brolvax"
[[ -x "$driver" && -x "$program" ]] || { echo "no $driver or $program: build first (scripts/setup.sh)" >&2; exit 1; }

whole_job() {
  echo "whole job in the real program: 10000 rows created, saved and corrected"
  BROLVAX_BIN="$program" /usr/bin/python3 "$repo/scripts/job_peak_memory.py" | grep -v '^\[e2e\]' | sed 's/^/  /'
}
if [[ "${1:-}" == "--job" ]]; then
  whole_job
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

base_row() { for s in 1 X 2 1 1 1 X 2 1 1 2 X 1; do printf '"%s"\r\n' "$s"; done; }
rows() {  # a saved row file of $1 rows
  python3 -c '
import sys
n = int(sys.argv[1])
signs = "1X2"
out = [b"\"Stryktips\"\r\n"]
for i in range(n):
    code = (i * 7919 + 12345) % 1594323
    row = []
    for _ in range(13):
        row.append(signs[code % 3]); code //= 3
    out.append(("E," + ",".join(row) + "\r\n").encode())
out.append(b"\r\n")
sys.stdout.buffer.write(b"".join(out))' "$1"
}

# Case: a date text, then how its g and s files are made.
base_row >g01-01-2030.txt
rows 10000 >s01-01-2030.txt
ln -s /dev/zero g01-02-2030.txt
ln -s /dev/zero s01-02-2030.txt
ln -s /dev/urandom g01-03-2030.txt
ln -s /dev/urandom s01-03-2030.txt
base_row >g01-04-2030.txt
python3 -c '
import sys
unit = b"1,1,1,1,1,1,1,1,1,1,1,1,E,"
body = unit * (100 * 1000 * 1000 // len(unit))
sys.stdout.buffer.write(b"\"Stryktips\"\r\n" + body)' >s01-04-2030.txt
python3 -c 'import sys; sys.stdout.buffer.write(b"\"" + b"1" * (1000 * 1000) + b"\"\r\n" + b"\"X\"\r\n" * 12)' \
  >g01-05-2030.txt
rows 10000 >s01-05-2030.txt
base_row >g01-06-2030.txt
ln -s /dev/zero s01-06-2030.txt
# The largest files that are read at all: row files of exactly 1 MiB.
bound=$((1024 * 1024))
base_row >g01-07-2030.txt
python3 -c '
import sys
unit = b"1,1,1,1,1,1,1,1,1,1,1,1,E,"
head = b"\"Stryktips\"\r\n"
body = unit * ((int(sys.argv[1]) - len(head)) // len(unit) + 1)
sys.stdout.buffer.write((head + body)[:int(sys.argv[1])])' "$bound" >s01-07-2030.txt
base_row >g01-08-2030.txt
python3 -c '
import sys
head = b"\"Stryktips\"\r\n"
body = b"1,X,2,1,1,1,X,2,1,1,2,X,1," * 40000
sys.stdout.buffer.write((head + body)[:int(sys.argv[1])])' "$bound" >s01-08-2030.txt
base_row >g01-09-2030.txt
python3 -c '
import sys
head = b"\"Stryktips\"\r\n"
row = b",".join([b"X" * 3000] * 13) + b"\r\n"
body = row * 30
sys.stdout.buffer.write((head + body)[:int(sys.argv[1])])' "$bound" >s01-09-2030.txt

run() {
  local label="$1" date="$2"
  local output
  output="$("$driver" "$date")"
  printf '%s\n  %s\n  %s, %s; peak resident size %s kB\n' "$label" \
    "$(grep '^shown:' <<<"$output" | cut -c8-)" \
    "$(grep '^rows:' <<<"$output")" "$(grep '^result file bytes:' <<<"$output")" \
    "$(grep '^peak kB:' <<<"$output" | awk '{print $NF}')"
}
run "saved day of 10000 rows" 01-01-2030
run "both files links to /dev/zero" 01-02-2030
run "both files links to /dev/urandom" 01-03-2030
run "saved base row, 100 MB row file of 1,...,E, items" 01-04-2030
run "base-row file with one 1 MB item, 10000-row row file" 01-05-2030
run "saved base row, row file a link to /dev/zero" 01-06-2030
run "saved base row, 1 MiB row file of 1,...,E, items (never a row)" 01-07-2030
run "saved base row, 1 MiB row file of one-character signs (the 10001 rows the reader keeps)" 01-08-2030
run "saved base row, 1 MiB row file of signs 3000 characters long" 01-09-2030
whole_job
