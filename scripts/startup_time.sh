#!/usr/bin/env bash
# Measures the time from starting brolvax to its main window being shown on
# the screen (mapped, on an Xvfb display with a window manager), over several
# runs, and prints each figure and the median.
#   scripts/startup_time.sh [RUNS]      (default 9)
# Uses the program in build/ (or $BROLVAX_BIN); build it first (scripts/setup.sh).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-9}"
export BROLVAX_BIN="${BROLVAX_BIN:-${BROLVAX_BUILD_DIR:-$repo/build}/src/app/brolvax}"
source "$repo/tests/e2e/e2e_lib.sh"
e2e_setup startup

times=()
for ((run = 1; run <= runs; run++)); do
  t0=$(date +%s%N)
  (cd "$E2E_WORK" && exec "$BROLVAX_BIN") >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  # Poll for the mapped main window; one poll costs a few milliseconds.
  until xdotool search --onlyvisible --name "$START_TITLE" >/dev/null 2>&1; do
    e2e_app_alive || e2e_fail "the program ended before showing its window"
    (($(date +%s%N) - t0 < 10000000000)) || e2e_fail "no main window within 10 s"
  done
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to main window shown, ms: ${times[*]}"
echo "median of $runs runs: ${sorted[runs / 2]} ms"
