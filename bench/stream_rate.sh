#!/bin/sh
# Numbers a second through the command line's standard input, end to end,
# against bc on the same numbers in the same run: COUNT random numbers
# ("%d.%d", up to nine whole and six fraction digits) in a file, "radix -"
# converting each to bases 2, 8 and 16, bc (obase=2) to base 2 alone, the
# results of both written to files. Each is timed RUNS times; the best and the
# median run are shown.
# Usage: bench/stream_rate.sh BUILD_DIR [RUNS] [COUNT]   (BUILD_DIR a Release build)
set -eu
radix=$(realpath "$1")/ui/radix
runs=${2:-5}
count=${3:-200000}
command -v bc >/dev/null || { echo "bc is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v count="$count" 'BEGIN {
    srand(22)
    for (i = 0; i < count; ++i)
        printf "%d.%d\n", int(rand() * 1e9), int(rand() * 1e6)
}' >"$work/numbers"
{ echo "obase=2"; cat "$work/numbers"; } >"$work/bc-input"

# Prints the best and the median of RUNS timings of the command, in ms.
time_runs() {
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@"
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
    done | sort -n | awk '{ t[NR] = $1 } END { print t[1], t[int((NR + 1) / 2)] }'
}

set -- $(time_runs sh -c '"$1" - <"$2/numbers" >"$2/radix-output"' sh "$radix" "$work")
radix_best=$1 radix_median=$2
set -- $(time_runs sh -c 'bc <"$1/bc-input" >"$1/bc-output"' sh "$work")
bc_best=$1 bc_median=$2

lines=$(wc -l <"$work/radix-output")
[ "$lines" -eq $((4 * count - 1)) ] || { echo "radix printed $lines lines" >&2; exit 1; }
awk -v n="$count" -v rb="$radix_best" -v rm="$radix_median" -v bb="$bc_best" -v bm="$bc_median" 'BEGIN {
    printf "%d numbers, best (median) of the runs\n", n
    printf "radix - (bases 2, 8, 16): %d ms (%d ms), %.0f numbers a second\n", rb, rm, n / (rb / 1000)
    printf "bc, obase=2:              %d ms (%d ms), %.0f numbers a second\n", bb, bm, n / (bb / 1000)
    printf "radix takes 1/%.1f of the time of bc\n", bb / rb
}'
