#!/usr/bin/env bash
# Retakes the screenshots in docs/screenshots: builds the program
# (scripts/setup.sh) and runs the end-to-end suite with BROLVAX_SCREENSHOTS=1,
# which photographs every stage of the two flows and every bad-input message.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/setup.sh"
rm -f "$repo"/docs/screenshots/*.png "$repo"/docs/screenshots/bad-input/*.png
BROLVAX_SCREENSHOTS=1 ctest --test-dir "${BROLVAX_BUILD_DIR:-$repo/build}" -L e2e -j "$(nproc)" --output-on-failure
