#!/usr/bin/env python3
"""Screenshots of the tour's states in the window, to look at what a person sees at a screen size.

    bench/tour_screens.py OUT_DIR [--screen 534x889] [--every] [--fieldguide build/fieldguide]

Each state of bench/tour.txt (the rest after a click) is replayed from the start in its own window, on an Xvfb
screen of the given size (the window opens at nine tenths of it, the stage's shape kept: 534x889 gives the stage's
own 480x800, 1200x2134 gives 1080x1800), and saved as OUT_DIR/NNN_LABEL_FRAME.png. By default only the first
state of each screen is shot; --every shoots every state, tabs and open panels included.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SETTLE = "tick 24"  # the tour lets each click settle with this


def states(tour):
    """The line count of the tour up to each state's rest."""
    return [i + 1 for i, line in enumerate(tour) if line == SETTLE]


def labels(fieldguide, content, tour, ends):
    """The screen label and frame at each state, from one headless run of the whole tour."""
    script = []
    for i, line in enumerate(tour, 1):
        script.append(line)
        if i in ends:
            script.append("screen")
    done = subprocess.run([str(fieldguide), "--headless", "--content", str(content)], input="\n".join(script) + "\n",
                          capture_output=True, text=True, check=False)
    out = [line.split()[1:3] for line in done.stdout.splitlines() if line.startswith("screen ")]
    if len(out) != len(ends):
        sys.exit(f"tour_screens: the headless tour answered {len(out)} of {len(ends)} screens")
    return ["_".join(pair) for pair in out]


def shoot(fieldguide, content, screen, tour, end, png):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(tour[:end]) + "\n")
    try:
        done = subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", str(fieldguide), "--content",
                               str(content), "--script", f.name, "--screenshot", str(png)],
                              capture_output=True, text=True, check=False)
    finally:
        os.unlink(f.name)
    return None if png.is_file() else f"{png.name}: {done.stderr.strip().splitlines()[-1:] or done.returncode}"


def main(argv):
    parser = argparse.ArgumentParser(description="Screenshots of the tour's states in the window.")
    parser.add_argument("out", type=Path)
    parser.add_argument("--screen", default="534x889", help="the Xvfb screen, WIDTHxHEIGHT (default 534x889)")
    parser.add_argument("--every", action="store_true", help="shoot every state, not the first of each screen")
    parser.add_argument("--fieldguide", type=Path, default=ROOT / "build" / "fieldguide")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    args = parser.parse_args(argv)
    tour = (ROOT / "bench" / "tour.txt").read_text().splitlines()
    ends = states(tour)
    seen, jobs = set(), []
    for k, (end, label) in enumerate(zip(ends, labels(args.fieldguide, args.content, tour, ends))):
        if args.every or label not in seen:
            seen.add(label)
            jobs.append((end, args.out / f"{k:03d}_{label}.png"))
    args.out.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        failed = [e for e in pool.map(lambda job: shoot(args.fieldguide, args.content, args.screen, tour, *job), jobs)
                  if e]
    for line in failed:
        print(f"tour_screens: no screenshot for {line}", file=sys.stderr)
    print(f"{len(jobs) - len(failed)} screenshots in {args.out}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
