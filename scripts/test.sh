#!/usr/bin/env bash
# Sets up and builds Brolvax (scripts/setup.sh), then runs every test:
#   1. the fast suite: logic and window tests (offscreen), ctest -LE e2e;
#   2. the end-to-end suite: the real program on Xvfb displays of its own,
#      driven with xdotool, ctest -L e2e;
#   3. the logic and window tests again, built with clang, AddressSanitizer
#      and UndefinedBehaviorSanitizer in build-asan/; any report fails them;
#   4. a short fuzzing pass (scripts/fuzz_short.sh);
#   5. the packaging checks (scripts/package_check.sh): the Debian package
#      and what it installs, with lintian, appstreamcli, desktop-file-validate
#      and the manual-page checks.
# Every part runs even when an earlier one failed; the exit status is non-zero
# when any part failed.
# The trees of parts 3 and 4 are built behind parts 1 and 2, at a lower
# priority: the end-to-end cases spend much of their time waiting for the
# program to answer, and the builds take the processors meanwhile. So the
# end-to-end cases run two for each processor.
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

log="$(mktemp)"
behind="$(mktemp -d)"
trap 'rm -rf "$log" "$behind"' EXIT

# The sanitizer tree, then the fuzz targets, each leaving its status in
# $behind when it is done. The sanitizer tree has line tables only (-g1):
# the reports still name the file and line of every frame, and the debug
# information of the Qt headers is not written into every object. It is
# built with clang, which the fuzz targets need anyway: its build takes a
# quarter less processor time than g++'s, it is the last part to be ready,
# and the code then passes a second compiler's warnings as well.
(
  started_behind=$SECONDS
  if nice -n 10 cmake -S "$repo" -B "$asan_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DBROLVAX_WERROR=ON \
    -DBROLVAX_SANITIZE=ON -DBROLVAX_BUILD_BENCH=OFF -DBROLVAX_BUILD_FUZZ=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 &&
    nice -n 10 cmake --build "$asan_dir" -j "$jobs"; then
    echo "sanitizer tree built in $((SECONDS - started_behind))s"
    echo 0 >"$behind/asan.status"
  else
    echo 1 >"$behind/asan.status"
  fi
  started_behind=$SECONDS
  nice -n 10 sh "$repo/scripts/fuzz_short.sh" --build-only >"$behind/fuzz.log" 2>&1
  echo "fuzz targets built in $((SECONDS - started_behind))s" >>"$behind/fuzz.log"
) >"$behind/asan.log" 2>&1 </dev/null &
behind_pid=$!
trap 'kill "$behind_pid" 2>/dev/null; wait "$behind_pid" 2>/dev/null; rm -rf "$log" "$behind"' EXIT

part "fast suite: logic and window tests"
ctest --test-dir "$build_dir" -LE e2e -j "$jobs" --output-on-failure || failed+=("fast suite")

part "end-to-end suite: the real program under Xvfb"
ctest --test-dir "$build_dir" -L e2e -j $((2 * jobs)) --output-on-failure || failed+=("end-to-end suite")

part "sanitizers: logic and window tests under ASan and UBSan"
while [[ ! -f "$behind/asan.status" ]] && kill -0 "$behind_pid" 2>/dev/null; do
  sleep 1
done
if [[ "$(cat "$behind/asan.status" 2>/dev/null)" == 0 ]]; then
  tail -n 1 "$behind/asan.log"
  # The tests' times in the first tree, until this tree has its own: CTest
  # starts the slowest first, so that none is left running alone at the end.
  costs=Testing/Temporary/CTestCostData.txt
  if [[ ! -f "$asan_dir/$costs" && -f "$build_dir/$costs" ]]; then
    mkdir -p "$asan_dir/Testing/Temporary" && cp "$build_dir/$costs" "$asan_dir/$costs"
  fi
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan_dir" -LE e2e -j "$jobs" --output-on-failure || failed+=("sanitizer tests")
else
  tail -n 60 "$behind/asan.log"
  failed+=("sanitizer build")
fi

part "short fuzzing pass"
wait "$behind_pid"
if [[ -f "$repo/scripts/fuzz_short.sh" ]]; then
  tail -n 1 "$behind/fuzz.log"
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
