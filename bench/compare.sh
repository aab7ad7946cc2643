#!/bin/sh
# Builds rowsplit and the floor, and rowsplit once more linked against shared libraries, makes
# the workloads once, and prints the comparison table with its start-up rows.
# Usage: bench/compare.sh [RUNS [BASELINE_BUILD]]    (workloads go to build-bench/workloads)
# With BASELINE_BUILD, a build directory of another version, its start-up is measured beside.
set -eu
cd "$(dirname "$0")/.."
build=build-bench
dynamic=build-bench-dynamic
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DROWSPLIT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target rowsplit bench_floor bench_measure > /dev/null
cmake -S . -B "$dynamic" -DCMAKE_BUILD_TYPE=Release -DROWSPLIT_STATIC_LINK=OFF \
  -DROWSPLIT_BUILD_TESTS=OFF -DROWSPLIT_BUILD_BENCH=OFF > /dev/null
cmake --build "$dynamic" -j "$(nproc)" --target rowsplit > /dev/null
work="$build/workloads"
[ -f "$work/W1x10.dat" ] || python3 bench/generate.py "$work"
python3 bench/timing.py --build "$build" --work "$work" --runs "${1:-5}" --dynamic-build "$dynamic" \
  ${2:+--baseline "$2"}
