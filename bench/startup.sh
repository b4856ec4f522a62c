#!/bin/sh
# Time from start until the window is mapped, and the memory then held (RSS),
# for radix beside a bare Qt 6 window, each over several runs under Xvfb.
# Usage: bench/startup.sh BUILD_DIR [RUNS]   (BUILD_DIR configured with
# -DRADIX_BUILD_BENCHMARKS=ON and built)
set -eu
build=$(realpath "$1")
runs=${2:-10}
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    build=$1 runs=$2
    measure() { # program title
        total_ms=0 total_kb=0 best_ms=999999
        for run in $(seq "$runs"); do
            start=$(date +%s%N)
            "$1" 2>/dev/null &
            pid=$!
            # A window that never shows (or a program that died) ends the run
            # after 10 s instead of waiting for ever.
            until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
                if ! kill -0 $pid 2>/dev/null || [ $(( $(date +%s%N) - start )) -gt 10000000000 ]; then
                    kill $pid 2>/dev/null; echo "$3: no window \"$2\" within 10 s" >&2; exit 1
                fi
                sleep 0.002
            done
            end=$(date +%s%N)
            sleep 0.5
            kb=$(awk "/^VmRSS/ { print \$2 }" /proc/$pid/status)
            kill $pid; wait $pid 2>/dev/null || true
            ms=$(( (end - start) / 1000000 ))
            total_ms=$((total_ms + ms)); total_kb=$((total_kb + kb))
            [ $ms -lt $best_ms ] && best_ms=$ms
        done
        echo "$3: window after $((total_ms / runs)) ms on average (best $best_ms ms), RSS $((total_kb / runs)) kB, over $runs runs"
    }
    measure "$build/bench/bench_bare_window" "bare window" "bare Qt window"
    measure "$build/bench/bench_bare_label" "bare window" "bare Qt window with a label"
    measure "$build/ui/radix" "системы счисления" "radix"
' sh "$build" "$runs"
