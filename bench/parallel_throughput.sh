#!/usr/bin/env bash
# Throughput of `drovi -j N` over many copies of an example input: analyses
# per second with one job and with one job per core, and their ratio.
#
#   bench/parallel_throughput.sh [DROVI] [COPIES] [INPUT]
#
# DROVI defaults to build-rel/drovi (a Release build), COPIES to 200 and INPUT
# to the bundled example in soft clay. Each analysis runs in a process of its
# own, so the ratio shows how well the runs use the cores, not the engine's
# speed alone. Run it on an otherwise quiet machine; BENCH_DIR chooses the
# folder of the copies (a tmpfs such as /dev/shm leaves the disk out).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
drovi="${1:-$here/build-rel/drovi}"
copies="${2:-200}"
input="${3:-$here/examples/elastic_pile_in_soft_clay.inp}"
cores="$(nproc)"

work="$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/drovi-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT
for i in $(seq -w 1 "$copies"); do cp "$input" "$work/case$i.inp"; done

# Best of three runs with N jobs: "analyses/s  CPU-ms-per-analysis".
rate() {
    local best="0 0"
    for _ in 1 2 3; do
        local t
        # Fresh outputs: truncating existing files waits on the file system's
        # journal, which times the disk rather than the runs.
        rm -f "$work"/*.out "$work"/*.plt "$work"/*.msg
        t=$( { TIMEFORMAT='%R %U %S'; time "$drovi" -j "$1" "$work" >/dev/null; } 2>&1 )
        best=$(awk -v n="$copies" -v t="$t" -v b="$best" 'BEGIN {
            split(t, x, " "); split(b, y, " ")
            r = n / x[1]; cpu = 1000 * (x[2] + x[3]) / n
            print (r > y[1] ? r " " cpu : b) }')
    done
    echo "$best"
}

one=$(rate 1)
all=$(rate "$cores")
awk -v one="$one" -v all="$all" -v n="$copies" -v c="$cores" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    split(one, a, " "); split(all, b, " ")
    printf "%d analyses of %s (load average %s)\n", n, "'"$(basename "$input")"'", load
    printf "  -j 1: %8.1f analyses/s, %5.1f ms of CPU each\n", a[1], a[2]
    printf "  -j %d: %8.1f analyses/s, %5.1f ms of CPU each  (%.2f times -j 1)\n", c, b[1], b[2], b[1] / a[1]
}'

# The host's own share: CPU of the parent process alone (its children run the
# analyses). It bounds what more cores can give: with a share s of the work
# serial, N cores give at most 1 / (s + (1 - s) / N) times one.
if command -v perf >/dev/null; then
    rm -f "$work"/*.out "$work"/*.plt "$work"/*.msg
    parent=$(perf stat --no-inherit -x, -e task-clock "$drovi" -j "$cores" "$work" 2>&1 >/dev/null | cut -d, -f1)
    awk -v p="$parent" -v all="$all" -v n="$copies" -v c="$cores" 'BEGIN {
        split(all, b, " "); own = p / n; s = own / b[2]
        printf "  host process alone: %.2f ms of CPU per analysis (%.1f %%): at most %.2f times -j 1 on %d cores\n",
               own, 100 * s, 1 / (s + (1 - s) / c), c
    }'
fi
