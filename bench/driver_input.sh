#!/usr/bin/env bash
# Peak memory and time of the command driver on input it must refuse, held against a run of one command:
# a 1 GiB line with no end on standard input, and `--script /dev/zero`.
#
#   bench/driver_input.sh [BUILD_DIR]
#
# Peaks are the maximum resident set size that /usr/bin/time reports, in kB.
set -euo pipefail

build=${1:-build}
app=$build/fieldguide
if [[ ! -x $app ]]; then
    echo "driver_input: $app is missing; build the project first" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: runs the driver with standard input from $work/NAME.in and prints its peak, time and code.
run() {
    local name=$1 code=0
    shift
    /usr/bin/time -f '%M kB %e s' -o "$work/$name.time" "$app" --headless "$@" <"$work/$name.in" \
        >"$work/$name.out" 2>"$work/$name.err" || code=$?
    printf '%-12s %s, code %s: %s\n' "$name" "$(tail -n 1 "$work/$name.time")" "$code" \
        "$(cat "$work/$name.out" "$work/$name.err" | head -c 80 | tr '\n' ' ')"
}

printf 'screen\n' >"$work/one.in"
run one
head -c 1073741824 /dev/zero | tr '\0' a >"$work/long.in"
run long
: >"$work/zero.in"
run zero --script /dev/zero
