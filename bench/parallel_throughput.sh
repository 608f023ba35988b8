#!/usr/bin/env bash
# Throughput of `drovi -j N` over many copies of an example input: analyses
# per second with one job and with one job per core, and their ratio.
#
#   bench/parallel_throughput.sh [DROVI] [COPIES] [INPUT]
#
# DROVI defaults to build-rel/drovi (a Release build), COPIES to 200 and INPUT
# to the bundled example in soft clay. Each analysis runs in a process of its
# own, so the ratio shows how well the runs use the cores, not the engine's
# speed alone. Run it on an otherwise quiet machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
drovi="${1:-$here/build-rel/drovi}"
copies="${2:-200}"
input="${3:-$here/examples/elastic_pile_in_soft_clay.inp}"
cores="$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for i in $(seq -w 1 "$copies"); do cp "$input" "$work/case$i.inp"; done

rate() {  # jobs -> analyses per second (best of three)
    local best=0
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$drovi" -j "$1" "$work" >/dev/null
        end=$(date +%s.%N)
        best=$(awk -v n="$copies" -v s="$start" -v e="$end" -v b="$best" \
            'BEGIN { r = n / (e - s); print (r > b ? r : b) }')
    done
    echo "$best"
}

one=$(rate 1)
all=$(rate "$cores")
awk -v one="$one" -v all="$all" -v n="$copies" -v c="$cores" 'BEGIN {
    printf "%d analyses of %s\n", n, "'"$(basename "$input")"'"
    printf "  -j 1: %8.1f analyses/s\n", one
    printf "  -j %d: %8.1f analyses/s  (%.2f times -j 1)\n", c, all, all / one
}'
