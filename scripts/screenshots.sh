#!/usr/bin/env bash
# Retakes the screenshots in docs/screenshots: builds the program
# (scripts/setup.sh) and runs the end-to-end suite with BROLVAX_SCREENSHOTS=1,
# which photographs every stage of the two flows, every bad-input message,
# the dark palette and the keyboard focus on each kind of control.
#
#   scripts/screenshots.sh          every picture, the old ones removed first
#   scripts/screenshots.sh looks    only the pictures of the end-to-end cases
#                                   whose names match (here e2e_looks); the
#                                   others stay as they are
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/setup.sh"
build="${BROLVAX_BUILD_DIR:-$repo/build}"
if [[ $# -gt 0 ]]; then
    BROLVAX_SCREENSHOTS=1 ctest --test-dir "$build" -L e2e -R "$1" -j "$(nproc)" --output-on-failure
    exit
fi
rm -f "$repo"/docs/screenshots/*.png "$repo"/docs/screenshots/bad-input/*.png
BROLVAX_SCREENSHOTS=1 ctest --test-dir "$build" -L e2e -j "$(nproc)" --output-on-failure
