#!/usr/bin/env bash
# Peak memory of the window over the tour of the whole app (bench/tour.txt) held against a run that
# shows only the start screen, and how long the tour's frames took to draw and how much of the
# window they painted, held against copying one full-window texture and presenting it
# (bench/copy_window.cpp) at the same size.
#
#   bench/window_memory.sh [BUILD_DIR]
#   SCREEN=1600x2667 bench/window_memory.sh   # the window opens at 0.9 of the screen: 1440 x 2400
#
# Both runs end the same way, on the options panel's exit. Peaks are the maximum resident set size
# that /usr/bin/time reports. The tour runs a command a frame at the content's frame rate, so it
# takes about two minutes. Without a display it runs itself again under xvfb-run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
app=$build/fieldguide
if [[ ! -x $app ]]; then
    echo "window_memory: $app is missing; build the project first" >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'tick 24\nkey 95\ntick\nclick options_mc/Exit_btn\n' >"$work/start.txt"

# peak NAME SCRIPT: runs the window on the script and prints its peak resident memory in kB.
peak() {
    local code=0
    /usr/bin/time -f '%M' -o "$work/$1.time" "$app" --script "$2" --frame-stats >"$work/$1.out" 2>"$work/$1.err" ||
        code=$?
    if [[ $code -ne 0 ]]; then
        echo "window_memory: the $1 run ended with $code:" >&2
        grep -m 5 '^error' "$work/$1.out" >&2 || true
        tail -n 5 "$work/$1.err" >&2
    fi
    tail -n 1 "$work/$1.time"
}

start=$(peak start "$work/start.txt")
tour=$(peak tour "$here/tour.txt")
awk -v s="$start" -v t="$tour" 'BEGIN {
    printf "peak memory: tour %.1f MB, start screen %.1f MB: ratio %.2f (targets 1.30 and 48 MB)\n", t / 1024, s / 1024, t / s
}'
echo "tour $(tail -n 1 "$work/tour.out")"
if [[ -x $build/copy_window ]]; then
    floor=$("$build/copy_window" 300)
    echo "floor: $floor"
    awk -v t="$(tail -n 1 "$work/tour.out")" -v f="$floor" 'BEGIN {
        match(t, /median [0-9.]+/); tm = substr(t, RSTART + 7, RLENGTH - 7)
        match(f, /median [0-9.]+/); fm = substr(f, RSTART + 7, RLENGTH - 7)
        printf "median frame against the floor: ratio %.2f (target 1.5)\n", tm / fm
    }'
fi
