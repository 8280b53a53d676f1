#!/usr/bin/env bash
# Sets up and builds Brolvax (scripts/setup.sh), then starts it. The program
# reads and writes its files in the directory it is started from.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/setup.sh"
exec "${BROLVAX_BUILD_DIR:-$repo/build}/src/app/brolvax" "$@"
