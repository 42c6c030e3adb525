#!/usr/bin/env bash
# Start-up of the window held against the smallest SDL program that shows a frame
# (bench/bare_window.cpp): the time from start to the first frame shown, and the peak memory.
#
#   bench/window_startup.sh [BUILD_DIR] [fieldguide options...]
#
# The app exits right after its first frame (FG_EXIT_AFTER_FIRST_FRAME=1). The bare program runs
# twice: with SDL's own choice of renderer, which is what a plain SDL program gets and what the
# targets are set against, and with the software renderer drawing straight into the window,
# which is the app's choice, for comparison. RUNS sets the runs of each (default 15); medians
# are compared. Without a display it runs itself again under xvfb-run.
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

# measure [NAME=VALUE...] PROGRAM [ARGS...]: prints the wall time in microseconds and the peak
# resident memory in kB of one run.
measure() {
    local vars=() start end
    while [[ $1 == *=* ]]; do
        vars+=("$1")
        shift
    done
    start=$(date +%s%N)
    env FG_EXIT_AFTER_FIRST_FRAME=1 "${vars[@]}" /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$stats")"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

software=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
declare -A times mems
kinds=(app bare bare_software)
run_kind() {
    case $1 in
        app) measure "$app" "${args[@]}" ;;
        bare) measure "$bare" ;;
        bare_software) measure "${software[@]}" "$bare" ;;
    esac
}
args=("$@")
# A run of each first, so that all start from a warm file cache.
for k in "${kinds[@]}"; do run_kind "$k" >/dev/null; done
for ((i = 0; i < runs; i++)); do
    for k in "${kinds[@]}"; do
        read -r t m < <(run_kind "$k")
        times[$k]+="$t "
        mems[$k]+="$m "
    done
done
declare -A t m
for k in "${kinds[@]}"; do
    t[$k]=$(tr ' ' '\n' <<<"${times[$k]}" | grep . | median)
    m[$k]=$(tr ' ' '\n' <<<"${mems[$k]}" | grep . | median)
done

awk -v runs="$runs" -v at="${t[app]}" -v bt="${t[bare]}" -v st="${t[bare_software]}" \
    -v am="${m[app]}" -v bm="${m[bare]}" -v sm="${m[bare_software]}" 'BEGIN {
    printf "runs: %d of each, medians\n", runs
    printf "start to first frame: fieldguide %.1f ms, bare window %.1f ms: ratio %.2f (target 1.30)\n", at / 1000, bt / 1000, at / bt
    printf "peak memory: fieldguide %d kB, bare window %d kB: ratio %.2f (target 1.20)\n", am, bm, am / bm
    printf "bare window on the software renderer: %.1f ms, %d kB: ratios %.2f and %.2f\n", st / 1000, sm, at / st, am / sm
}'
