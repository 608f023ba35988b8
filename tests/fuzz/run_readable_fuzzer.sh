#!/usr/bin/env bash
# Builds the readable-input fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it from the bundled examples as YAML.
# Every input the readable reader accepts is converted and run whole, judged
# by tests/support/run_judge.h; the final statistics give the executions and
# the coverage reached.
#   tests/fuzz/run_readable_fuzzer.sh [seconds]      default 600
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DDROVI_FUZZ=ON -DDROVI_BUILD_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target readable_fuzzer -j2
corpus="$root/fuzz-out/readable-corpus"
mkdir -p "$corpus" "$root/fuzz-out/readable-crashes"
cp "$root"/examples/*.yaml "$corpus"/
"$build/readable_fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=5 -print_final_stats=1 \
  -artifact_prefix="$root/fuzz-out/readable-crashes/" "$corpus"
