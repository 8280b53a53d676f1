#!/bin/sh
# A short fuzzing pass over the item reader, the row-file reading and the
# base-row reading: builds the libFuzzer target with clang in build-fuzz and
# runs it from the seed corpus for a bounded number of inputs. Exits non-zero
# when an input crashes, hangs or breaks a check of the target.
#   scripts/fuzz_short.sh [runs]     (default 20000)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
runs=${1:-20000}

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DBROLVAX_BUILD_FUZZ=ON \
        -DBROLVAX_BUILD_TESTS=OFF -DBROLVAX_BUILD_BENCH=OFF
fi
cmake --build "$build" --target files_fuzz

# New inputs go to a scratch folder; the corpus in the repository is only read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/fuzz/files_fuzz" -runs="$runs" -max_total_time=60 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/" "$work" "$root/fuzz/corpus"
