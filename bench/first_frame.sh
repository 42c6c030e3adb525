#!/usr/bin/env bash
# How long the window's first frame takes to draw and present, at a few window sizes, held against
# the first copy and present of bench/copy_window.cpp at the same size. No frame, the first
# included, is to take over 16.7 ms.
#
#   bench/first_frame.sh [BUILD_DIR]
#   SCREENS="1600x2667" RUNS=9 bench/first_frame.sh   # the window opens at 0.9 of each screen
#
# Each size runs RUNS times (default 5) on an Xvfb screen of its own; the median and the slowest
# run are printed.
set -euo pipefail

build=${1:-build}
app=$build/fieldguide
floor=$build/copy_window
runs=${RUNS:-5}
for program in "$app" "$floor"; do
    if [[ ! -x $program ]]; then
        echo "first_frame: $program is missing; build the project first" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '# the first frame\n' >"$work/one.txt"

# median_worst: the median and the largest of the numbers on standard input.
median_worst() {
    sort -g | awk '{ v[NR] = $1 } END { printf "median %.2f ms, worst %.2f ms", v[int((NR + 1) / 2)], v[NR] }'
}

for screen in ${SCREENS:-533x889 1200x2000 1600x2667}; do
    for ((i = 0; i < runs; ++i)); do
        FG_EXIT_AFTER_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" \
            "$app" --script "$work/one.txt" --frame-stats 2>>"$work/err" |
            sed -n 's/^frames 1, median \([0-9.]*\) ms.*/\1/p'
    done >"$work/app"
    for ((i = 0; i < runs; ++i)); do
        xvfb-run -a -s "-screen 0 ${screen}x24" "$floor" 1 | sed -n 's/.*worst \([0-9.]*\) ms$/\1/p'
    done >"$work/floor"
    if [[ ! -s $work/app ]]; then
        echo "first_frame: the app drew no frame on a $screen screen:" >&2
        tail -n 5 "$work/err" >&2
        exit 1
    fi
    size=$(xvfb-run -a -s "-screen 0 ${screen}x24" "$floor" 1 | sed -n 's/^copy and present \([0-9]* x [0-9]*\):.*/\1/p')
    echo "first frame at $size: $(median_worst <"$work/app") (target 16.7); the floor's first: $(median_worst <"$work/floor")"
done
