#!/usr/bin/env bash
# CPU that the window spends on a still screen, held against an SDL program that waits for events
# at the same window size (bench/bare_window.cpp --wait).
#
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
#
# Each program starts, is left SETTLE seconds (default 3) to finish starting, and then the time its
# threads ran is read from /proc (schedstat, in nanoseconds) before and after SECONDS (default 10) of
# nothing happening; the app shows its start screen. The two run side by side on one display. Without a display it runs
# itself again under xvfb-run.
set -euo pipefail

build=${1:-build}
seconds=${2:-10}
settle=${SETTLE:-3}
app=$build/fieldguide
bare=$build/bare_window
for program in "$app" "$bare"; do
    if [[ ! -x $program ]]; then
        echo "idle_cpu: $program is missing; build the project first" >&2
        exit 1
    fi
done
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# ran PID: the nanoseconds that the threads of a process have run so far.
ran() {
    cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d\n", n }'
}

"$app" >/dev/null 2>&1 &
app_pid=$!
"$bare" --wait >/dev/null 2>&1 &
bare_pid=$!
trap 'kill $app_pid $bare_pid 2>/dev/null || true' EXIT
sleep "$settle"
a0=$(ran $app_pid)
b0=$(ran $bare_pid)
sleep "$seconds"
a1=$(ran $app_pid)
b1=$(ran $bare_pid)
awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v s="$seconds" 'BEGIN {
    printf "idle CPU over %d s: fieldguide %.3f ms/s (%d ns), waiting SDL program %.3f ms/s (%d ns)", s, a / 1e6 / s, a,
        b / 1e6 / s, b
    if (b > 0) printf ": ratio %.1f (target 3)\n", a / b
    else printf ": the floor ran not at all, so the app must not either (target 3x)\n"
}'
