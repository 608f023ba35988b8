#!/usr/bin/env bash
# Builds a fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it. Every run is judged
# (tests/support/run_judge.h); the final statistics give the executions and
# the coverage reached.
#   tests/fuzz/run_fuzzer.sh [seconds] [input|readable]      default 600 input
# input: the input fuzzer, from the example inputs and the seeds (inputs
#   without whole sections, every option with its data, other soils and
#   sections);
# readable: the readable-input fuzzer, from the examples as YAML.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
which=${2:-input}
case "$which" in
  input) seeds=("$root"/examples/*.inp "$root"/tests/fuzz/seeds/*.inp); out="$root/fuzz-out" ;;
  readable) seeds=("$root"/examples/*.yaml); out="$root/fuzz-out/readable" ;;
  *) echo "usage: run_fuzzer.sh [seconds] [input|readable]" >&2; exit 2 ;;
esac
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DDROVI_FUZZ=ON -DDROVI_BUILD_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${which}_fuzzer" -j2
corpus="$out/corpus"
mkdir -p "$corpus" "$out/crashes"
cp "${seeds[@]}" "$corpus"/
"$build/${which}_fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=5 -print_final_stats=1 \
  -artifact_prefix="$out/crashes/" "$corpus"
