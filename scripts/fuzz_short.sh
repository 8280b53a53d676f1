#!/bin/sh
# A short fuzzing pass over the fuzz targets: files_fuzz (the item reader,
# the row-file reading and the base-row reading of any bytes),
# correction_fuzz (a typed date's two files on disk through the correction
# run to the result file) and input_fuzz (kronor as typed, a paste of 39
# numbers). Builds them with clang in build-fuzz and runs each, side by side,
# from its seed corpus for a bounded number of inputs. Exits non-zero when an
# input crashes, hangs or breaks a check of a target.
#   scripts/fuzz_short.sh [runs]     (default 20000 for each target)
#   scripts/fuzz_short.sh --build-only   (builds them, runs nothing)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
runs=${1:-20000}

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DBROLVAX_BUILD_FUZZ=ON \
        -DBROLVAX_BUILD_TESTS=OFF -DBROLVAX_BUILD_BENCH=OFF
fi
cmake --build "$build" -j8 --target files_fuzz correction_fuzz input_fuzz
if [ "$runs" = --build-only ]; then
    exit 0
fi

# New inputs go to scratch folders; the corpora in the repository are only read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fuzz() {
    target=$1
    corpus=$2
    mkdir -p "$work/$target"
    echo "== $target"
    "$build/fuzz/$target" -runs="$runs" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$target-" "$work/$target" "$root/fuzz/$corpus"
}
# The three run side by side, each into a log of its own, shown in order
# once all are done; the status is a failure when any run failed.
fuzz files_fuzz corpus >"$work/1.log" 2>&1 &
files=$!
fuzz correction_fuzz correction_corpus >"$work/2.log" 2>&1 &
correction=$!
fuzz input_fuzz input_corpus >"$work/3.log" 2>&1 &
input=$!
status=0
for pid in $files $correction $input; do
    wait "$pid" || status=1
done
cat "$work/1.log" "$work/2.log" "$work/3.log"
exit $status
