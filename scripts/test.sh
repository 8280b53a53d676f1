#!/usr/bin/env bash
# Sets up and builds Brolvax (scripts/setup.sh), then runs every test:
#   1. the fast suite: logic and window tests (offscreen), ctest -LE e2e;
#   2. the end-to-end suite: the real program on Xvfb displays of its own,
#      driven with xdotool, ctest -L e2e;
#   3. the logic and window tests again, built with AddressSanitizer and
#      UndefinedBehaviorSanitizer in build-asan/; any report fails them;
#   4. a short fuzzing pass (scripts/fuzz_short.sh);
#   5. the packaging checks (scripts/package_check.sh): the Debian package
#      and what it installs, with lintian, appstreamcli, desktop-file-validate
#      and the manual-page checks.
# Every part runs even when an earlier one failed; the exit status is non-zero
# when any part failed.
set -uo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BROLVAX_BUILD_DIR:-$repo/build}"
asan_dir="${BROLVAX_ASAN_BUILD_DIR:-$repo/build-asan}"
jobs="$(nproc)"
failed=()
started=$SECONDS

# Each part's time and name, listed at the end.
part_times=()
current=""
current_start=$SECONDS
part() {
  if [[ -n "$current" ]]; then
    part_times+=("$(printf '%5ds  %s' $((SECONDS - current_start)) "$current")")
  fi
  current="$1"
  current_start=$SECONDS
  printf '\n==== %s (%ds)\n' "$1" $((SECONDS - started))
}

part "set-up and build"
"$repo/scripts/setup.sh" || exit 1

part "fast suite: logic and window tests"
ctest --test-dir "$build_dir" -LE e2e -j "$jobs" --output-on-failure || failed+=("fast suite")

part "end-to-end suite: the real program under Xvfb"
ctest --test-dir "$build_dir" -L e2e -j "$jobs" --output-on-failure || failed+=("end-to-end suite")

part "sanitizers: logic and window tests under ASan and UBSan"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if cmake -S "$repo" -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROLVAX_WERROR=ON \
  -DBROLVAX_SANITIZE=ON -DBROLVAX_BUILD_BENCH=OFF -DBROLVAX_BUILD_FUZZ=OFF >"$log" 2>&1 &&
  cmake --build "$asan_dir" -j "$jobs" >"$log" 2>&1; then
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan_dir" -LE e2e -j "$jobs" --output-on-failure || failed+=("sanitizer tests")
else
  tail -n 60 "$log"
  failed+=("sanitizer build")
fi

part "short fuzzing pass"
if [[ -f "$repo/scripts/fuzz_short.sh" ]]; then
  sh "$repo/scripts/fuzz_short.sh" >"$log" 2>&1
  rc=$?
  # libFuzzer's closing figures, or everything when it failed.
  if ((rc == 0)); then
    grep -E '^(stat::|Done [0-9]+ runs)' "$log" || tail -n 5 "$log"
  else
    tail -n 80 "$log"
    failed+=("fuzzing")
  fi
else
  echo "no scripts/fuzz_short.sh: skipped"
fi

part "packaging: the Debian package and what it installs"
"$repo/scripts/package_check.sh" || failed+=("packaging")

part "done"
printf '%s\n' "${part_times[@]}"
if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "all parts passed"
