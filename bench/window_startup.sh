#!/usr/bin/env bash
# Start-up of the window held against the smallest SDL program set up as the app sets itself up
# (bench/bare_window.cpp): the time from start to the first frame shown, the peak memory, and (with
# perf installed) the CPU of every thread from start to exit.
#
#   bench/window_startup.sh [BUILD_DIR] [fieldguide options...]
#
# The app exits right after its first frame (FG_EXIT_AFTER_FIRST_FRAME=1), the bare program after
# its one frame. They run in turn, RUNS times each (default 15), after a run of each that is not
# counted; the ratio is the median of the ratios of each pair, so that a machine whose speed drifts
# still compares like with like. Without a display it runs itself again under xvfb-run.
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
cpu=$(mktemp)
trap 'rm -f "$stats" "$cpu"' EXIT
# perf counts the CPU of every thread to the microsecond; the kernel's own accounts, which time and
# getrusage read, are too coarse for runs this short.
perf=()
if perf stat -x, -e task-clock -o "$cpu" true 2>/dev/null; then
    perf=(perf stat -x, -e task-clock -o "$cpu")
fi

# measure PROGRAM [ARGS...]: prints the wall time in microseconds, the peak resident memory in kB and
# the CPU in microseconds (0 without perf) of one run.
measure() {
    local start end
    echo "0,msec,task-clock" >"$cpu"
    start=$(date +%s%N)
    # perf outside time, so that the peak memory is the program's own; both sides count time's little CPU.
    env FG_EXIT_AFTER_FIRST_FRAME=1 "${perf[@]}" /usr/bin/time -f '%M' -o "$stats" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$stats") $(awk -F, '/task-clock/ { printf "%d", $1 * 1000 }' "$cpu")"
}

measure "$app" "$@" >/dev/null
measure "$bare" >/dev/null
pairs=""
for ((i = 0; i < runs; i++)); do
    read -r at am ac < <(measure "$app" "$@")
    read -r bt bm bc < <(measure "$bare")
    pairs+="$at $am $bt $bm $ac $bc"$'\n'
done

awk -v runs="$runs" '
function median(v, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
NF == 6 { n++; at[n] = $1; am[n] = $2; bt[n] = $3; bm[n] = $4; tr[n] = $1 / $3; mr[n] = $2 / $4
          ac[n] = $5; bc[n] = $6; cr[n] = $6 > 0 ? $5 / $6 : 0 }
END {
    printf "start to first frame: ratio %.2f (target 1.20): fieldguide %.1f ms, bare window %.1f ms\n",
        median(tr, n), median(at, n) / 1000, median(bt, n) / 1000
    if (median(bc, n) > 0)
        printf "CPU, start to exit after the first frame: ratio %.2f (target 3.00): fieldguide %.1f ms, bare window %.1f ms\n",
            median(cr, n), median(ac, n) / 1000, median(bc, n) / 1000
    printf "peak memory: ratio %.2f: fieldguide %d kB, bare window %d kB\n", median(mr, n), median(am, n), median(bm, n)
    printf "medians of %d runs of each, taken in turn\n", runs
}' <<<"$pairs"
