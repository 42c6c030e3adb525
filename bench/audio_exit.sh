#!/usr/bin/env bash
# How long the window takes to run a one-second script that plays a sound and then to exit, with an
# audio device that works (SDL's dummy driver), one that never opens (the disk driver writing into a
# pipe nobody reads from) and one that stops taking samples (a pipe that is read from never).
#
#   bench/audio_exit.sh [BUILD_DIR]
#
# Each case runs RUNS times (default 5); the median wall time is printed with the difference from
# the working device's, which is what the device costs the exit. Without a display it runs itself
# again under xvfb-run.
set -euo pipefail

build=${1:-build}
app=$build/fieldguide
runs=${RUNS:-5}
if [[ ! -x $app ]]; then
    echo "audio_exit: $app is missing; build the project first" >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
{
    echo play
    for _ in $(seq 24); do echo sounds; done
} >"$dir/script.txt"
mkfifo "$dir/device"

# median CASE: the median wall time in milliseconds of RUNS runs under the audio set up for CASE.
median() {
    local times=() start end
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        case $1 in
            working) SDL_AUDIODRIVER=dummy "$app" --script "$dir/script.txt" --screenshot "$dir/shot.png" ;;
            unopened) SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$dir/device \
                "$app" --script "$dir/script.txt" --screenshot "$dir/shot.png" ;;
            stalled) SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$dir/device \
                "$app" --script "$dir/script.txt" --screenshot "$dir/shot.png" ;;
        esac >/dev/null 2>&1 || true
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

# The stalled case's reader, inherited by the app: a pipe opened for reading and writing does not
# block, and nothing reads from it.
exec 3<>"$dir/device"
working=$(median working)
echo "working device: ${working} ms"
for c in unopened stalled; do
    if [[ $c == unopened ]]; then exec 3<&-; fi
    if [[ $c == stalled ]]; then exec 3<>"$dir/device"; fi
    t=$(median "$c")
    printf "%s device: %s ms (%+d ms)\n" "$c" "$t" "$((t - working))"
done
