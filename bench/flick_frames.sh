#!/usr/bin/env bash
# How many frames the window draws once a flick of a description has visibly ended: from 2 s after
# its last visible step, over the next 9 s (the target is at most 5).
#
#   bench/flick_frames.sh [BUILD_DIR]
#
# A script opens the coyote's description and flicks it up; each script line is one frame at the
# content's frame rate. A first run reads the description's y on every frame after the flick, which
# tells the frame of its last step of half a pixel or more at the window's scale; two more runs stop
# 2 s and 11 s after that frame, and the frames that --frame-stats counts in each are subtracted.
# Without a display it runs itself again under xvfb-run.
set -euo pipefail

build=${1:-build}
app=$build/fieldguide
if [[ ! -x $app ]]; then
    echo "flick_frames: $app is missing; build the project first" >&2
    exit 1
fi
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fps=24
content=SpeciesPage/CoyoteDescDrag
{
    printf 'click StartPage/GoToID\ntick 24\nclick GroupMenu/GoToMammal\ntick 24\nclick //GTCarnivoreMnu\n'
    printf 'tick 24\nclick //CoyoteChoiceBtn\ntick 24\nclick SpeciesPage/CoyoteDesc\ntick 24\n'
    printf 'press 240 560\nmove 240 460\nmove 240 360\nrelease 240 360\n'
} >"$work/flick.txt"

# run NAME LINES: runs the flick followed by LINES frames of `y`, prints what the script printed.
run() {
    { cat "$work/flick.txt"; awk -v n="$2" -v line="y $content" 'BEGIN { for (i = 0; i < n; i++) print line }'; } \
        >"$work/$1.txt"
    "$app" --script "$work/$1.txt" --screenshot "$work/$1.png" --frame-stats 2>"$work/$1.err" || {
        echo "flick_frames: the $1 run failed:" >&2
        cat "$work/$1.err" >&2
        exit 1
    }
}

run probe $((fps * 20)) >"$work/probe.out"
scale=$(python3 -c "
import struct
with open('$work/probe.png', 'rb') as f:
    w, h = struct.unpack('>II', f.read(24)[16:24])
print(min(w / 480, h / 800))")
# The frame after the flick's last command whose step was half a pixel or more.
last=$(grep '^y ' "$work/probe.out" | awk -v s="$scale" '{ y[NR] = $2 } END {
    for (i = NR; i > 1; i--) if ((y[i] - y[i - 1]) * s >= 0.5 || (y[i - 1] - y[i]) * s >= 0.5) { print i; exit }
    print 1 }')
from=$((last + 2 * fps))
to=$((from + 9 * fps))
before=$(run before $from | awk -F'[ ,]' '/^frames /{ print $2 }')
after=$(run after $to | awk -F'[ ,]' '/^frames /{ print $2 }')
echo "flick: last visible step $last frames after the release, at scale $scale"
echo "frames drawn from 2 s after it over the next 9 s: $((after - before)) (target at most 5)"
