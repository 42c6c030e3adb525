#!/usr/bin/env bash
# Start-up of the window held against the smallest SDL program that shows a frame
# (bench/bare_window.cpp): the time from start to the first frame shown, and the peak memory.
#
#   bench/window_startup.sh [BUILD_DIR] [fieldguide options...]
#
# RUNS sets the number of runs of each (default 15); the medians are compared. Without a display
# it runs itself again under xvfb-run.
set -euo pipefail

build=${1:-build}
shift || true
app=$build/fieldguide
bare=$build/bare_window
runs=${RUNS:-15}
for program in "$app" "$bare"; do
    if [[ ! -x $program ]]; then
        echo "window_startup: $program is missing; build the project first" >&2
        exit 1
    fi
done
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$@"
fi

stats=$(mktemp)
trap 'rm -f "$stats"' EXIT

# Prints the wall time in microseconds and the peak resident memory in kB of one run.
measure() {
    local start end
    start=$(date +%s%N)
    FG_EXIT_AFTER_FIRST_FRAME=1 /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$stats")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

app_times=() app_mems=() bare_times=() bare_mems=()
# A run of each first, so that both start from a warm file cache.
measure "$app" "$@" >/dev/null
measure "$bare" >/dev/null
for ((i = 0; i < runs; i++)); do
    read -r t m < <(measure "$app" "$@")
    app_times+=("$t") app_mems+=("$m")
    read -r t m < <(measure "$bare")
    bare_times+=("$t") bare_mems+=("$m")
done

app_t=$(printf '%s\n' "${app_times[@]}" | median)
bare_t=$(printf '%s\n' "${bare_times[@]}" | median)
app_m=$(printf '%s\n' "${app_mems[@]}" | median)
bare_m=$(printf '%s\n' "${bare_mems[@]}" | median)
awk -v at="$app_t" -v bt="$bare_t" -v am="$app_m" -v bm="$bare_m" -v runs="$runs" 'BEGIN {
    printf "runs: %d each, medians\n", runs
    printf "start to first frame: fieldguide %.1f ms, bare window %.1f ms, ratio %.2f (target 1.30)\n", at / 1000, bt / 1000, at / bt
    printf "peak memory: fieldguide %d kB, bare window %d kB, ratio %.2f (target 1.20)\n", am, bm, am / bm
}'
