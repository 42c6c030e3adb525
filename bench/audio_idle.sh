#!/usr/bin/env bash
# What the window's threads cost while the start screen stands still and no sound plays: the wake-ups
# and the CPU time a second of each thread, over SECONDS (default 5) once the audio
# device has had two seconds to open. The device is SDL's disk driver writing to /dev/null unless
# SDL_AUDIODRIVER names another.
#
#   bench/audio_idle.sh [BUILD_DIR]
#
# Without a display it runs itself again under xvfb-run.
set -euo pipefail

build=${1:-build}
app=$build/fieldguide
seconds=${SECONDS_IDLE:-5}
if [[ ! -x $app ]]; then
    echo "audio_idle: $app is missing; build the project first" >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk}
export SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}

"$app" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 2

# sample: one line a thread, "NAME SWITCHES NANOSECONDS": its context switches and CPU time so far.
sample() {
    for task in /proc/"$pid"/task/*; do
        echo "$(tr ' ' '_' <"$task/comm") $(awk '/ctxt_switches/ {n += $2} END {print n}' "$task/status")" \
            "$(cut -d' ' -f1 "$task/schedstat")"
    done
}
before=$(sample)
sleep "$seconds"
after=$(sample)
join <(sort <<<"$before") <(sort <<<"$after") | while read -r name s0 t0 s1 t1; do
    echo "$name: $(((s1 - s0) / seconds)) wake-ups and $(((t1 - t0) / seconds / 1000)) us of CPU a second"
done
