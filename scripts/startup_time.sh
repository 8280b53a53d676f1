#!/usr/bin/env bash
# Measures the time from starting brolvax to its main window being shown on
# the screen (mapped, on an Xvfb display with a window manager), over several
# runs, and prints each figure and the median.
#   scripts/startup_time.sh [RUNS]      (default 9)
# Uses the program in build/ (or $BROLVAX_BIN); build it first (scripts/setup.sh).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BROLVAX_BIN="${BROLVAX_BIN:-${BROLVAX_BUILD_DIR:-$repo/build}/src/app/brolvax}"
PYTHONPATH="$repo/tests/e2e" PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 - "${1:-9}" <<'PY'
import subprocess
import sys
import time

from brolvax_e2e import MAIN_TITLE, Brolvax, wait_until

runs = int(sys.argv[1])
times = []
for _ in range(runs):
    app = Brolvax.start(name="startup", wait_for=None)
    try:
        # Poll for the mapped main window; one poll costs a few milliseconds.
        wait_until(
            lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{MAIN_TITLE}$"],
                                   env=app.x_env, capture_output=True).returncode == 0,
            10, "the main window", interval=0.001)
        times.append(round((time.monotonic() - app.started_at) * 1000))
    finally:
        app.stop()
print("start to main window shown, ms:", *times)
print(f"median of {runs} runs: {sorted(times)[runs // 2]} ms")
PY
