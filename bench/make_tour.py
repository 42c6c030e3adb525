#!/usr/bin/env python3
"""Writes the tour that bench/window_memory.sh and CI run in the window: every screen the app can reach
from its start screen by clicks, every tab of every page, every panel that opens, and at the end the
options panel's exit.

    bench/make_tour.py [--fieldguide BUILD/fieldguide] [--content DIR] [--out bench/tour.txt]

It finds its way as a person would, through the headless driver: on each state (what the display tree
shows, positions left out) it clicks every shown button, flicking a list up first where the button lies
below its end, and follows each click that leads somewhere new; clicks that open an outside address are
left out, so that the tour starts no browser. The tour then walks that tree of states
in order, going back the shortest way over the clicks it saw. Each step of the tour is checked by running
it again before it is written.
"""

import argparse
import collections
import json
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SETTLE = "tick 24"  # a second at the shipped rate: slides and openings come to rest
# A quick flick of a finger up a list by 300 points, and the list left to settle.
FLICK = ["press 240 560", "tick", "move 240 460", "tick", "move 240 360", "tick", "move 240 260", "tick",
         "release 240 260", "tick 90"]
MAX_FLICKS = 12
# The exit is left to the tour's end.
SKIP_BUTTONS = {"Exit_btn"}
POSITION = re.compile(r" [xy]=-?[0-9.]+")


class App:
    """One headless run, driven a command at a time."""

    def __init__(self, fieldguide, content):
        self.proc = subprocess.Popen([fieldguide, "--headless", "--content", content], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        self.ended = False

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            self.proc.wait()

    def run(self, command):
        """The answer to one command, or None once the app has ended."""
        if self.ended:
            return None
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.ended = True
                return None
            line = line.rstrip("\n")
            if line.startswith("exit "):
                self.ended = True
                return None
            lines.append(line)
            if not command.startswith(("tree", "opened")) or line == "end" or line.startswith("opened "):
                return "\n".join(lines)

    def state(self):
        tree = self.run("tree")
        return None if tree is None else POSITION.sub("", tree)


def shown_buttons(state):
    """Paths of the buttons that the tree shows, in depth order: names from the root, #N where unnamed."""
    paths = []
    stack = []  # (depth, path, hidden)
    counts = collections.defaultdict(int)
    for line in state.splitlines()[1:]:
        if line == "end":
            break
        depth = (len(line) - len(line.lstrip(" "))) // 2
        words = line.split()
        kind, name = words[0], words[1]
        while stack and stack[-1][0] >= depth:
            stack.pop()
        parent = stack[-1][1] if stack else ""
        counts[parent] += 1
        part = name if name != "-" else f"#{counts[parent]}"
        path = f"{parent}/{part}" if parent else part
        hidden = "hidden" in words[3:] or bool(stack and stack[-1][2])
        stack.append((depth, path, hidden))
        counts[path] = 0
        if kind == "button" and not hidden and name not in SKIP_BUTTONS:
            paths.append(path)
    return paths


class Explorer:
    def __init__(self, fieldguide, content):
        self.fieldguide = fieldguide
        self.content = content
        self.paths = {}  # state -> commands that reach it from the start
        self.order = []  # states in the order first found
        self.parent = {}  # state -> the state it was first found from
        self.edges = collections.defaultdict(dict)  # state -> {state reached: commands}
        self.app = None
        self.runs = 0

    def restart(self, commands):
        if self.app is not None:
            self.app.close()
        self.app = App(self.fieldguide, self.content)
        self.runs += 1
        for c in commands:
            self.app.run(c)
        return self.app.state()

    def reach(self, button):
        """Clicks the button, flicking the list up until it can be; the commands used, or None."""
        used = []
        for _ in range(MAX_FLICKS + 1):
            answer = self.app.run("click " + button)
            if answer is None:
                return None
            if answer == "ok":
                return used + ["click " + button, SETTLE]
            for c in FLICK:
                self.app.run(c)
            used += FLICK
        return None

    def explore(self):
        start = self.restart([SETTLE])
        self.paths[start] = [SETTLE]
        self.order.append(start)
        pending = [start]
        while pending:
            state = pending.pop()
            here = self.restart(self.paths[state])
            assert here == state, "a state is not reached again by its own path"
            for button in shown_buttons(state):
                commands = self.reach(button)
                # A click that opens an address would start a browser each time the tour runs.
                if commands is None or self.app.ended or self.app.run("opened") != "opened 0":
                    here = self.restart(self.paths[state])
                    continue
                self.app.run(SETTLE)
                after = self.app.state()
                if after is None:
                    here = self.restart(self.paths[state])
                    continue
                if after != state:
                    self.edges[state].setdefault(after, commands)
                    if after not in self.paths:
                        self.paths[after] = self.paths[state] + commands
                        self.parent[after] = state
                        self.order.append(after)
                        pending.append(after)
                    here = self.restart(self.paths[state])
                elif any(c.startswith("press") for c in commands):
                    here = self.restart(self.paths[state])
        print(f"make_tour: {len(self.order)} states found in {self.runs} runs", file=sys.stderr)

    def route(self, source, target):
        """The commands of the fewest clicks from one state to another over the clicks seen."""
        back = {source: None}
        queue = collections.deque([source])
        while queue:
            s = queue.popleft()
            if s == target:
                break
            for t in self.edges[s]:
                if t not in back:
                    back[t] = s
                    queue.append(t)
        if target not in back:
            return None
        steps = []
        s = target
        while back[s] is not None:
            steps = self.edges[back[s]][s] + steps
            s = back[s]
        return steps

    def tour(self):
        """Visits every state, each after the one it was found from, its siblings in the order found; each
        step is the commands and the state it ends on."""
        children = collections.defaultdict(list)
        for state in self.order[1:]:
            children[self.parent[state]].append(state)
        walk = []
        stack = [self.order[0]]
        while stack:
            state = stack.pop()
            walk.append(state)
            stack += reversed(children[state])
        steps = [(self.paths[walk[0]], walk[0])]
        at = walk[0]
        for state in walk[1:]:
            commands = self.route(at, state)
            if commands is None:
                raise SystemExit(f"make_tour: no way back to a state found from {self.parent[state][:80]!r}")
            steps.append((commands, state))
            at = state
        return steps


def check(fieldguide, content, steps):
    """Runs the tour's steps in one run and returns the number that did not end where expected."""
    app = App(fieldguide, content)
    wrong = 0
    for commands, state in steps:
        for c in commands:
            answer = app.run(c)
            if answer is None or answer.startswith("error"):
                wrong += 1
                break
        else:
            if app.state() != state:
                wrong += 1
    app.close()
    return wrong


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--fieldguide", default=str(ROOT / "build" / "fieldguide"))
    ap.add_argument("--content", default=str(ROOT / "content"))
    ap.add_argument("--out", default=str(ROOT / "bench" / "tour.txt"))
    args = ap.parse_args()

    explorer = Explorer(args.fieldguide, args.content)
    explorer.explore()
    steps = explorer.tour()
    wrong = check(args.fieldguide, args.content, steps)
    if wrong:
        raise SystemExit(f"make_tour: {wrong} of {len(steps)} steps of the tour do not end where they did")
    labels = json.loads((Path(args.content) / "library" / "AppRoot.json").read_text()).get("labels", {})
    seen = {m.group(1) for _, s in steps if (m := re.search(r" label=(\S+)", s.splitlines()[0]))}
    for label in sorted(set(labels) - seen, key=labels.get):
        print(f"make_tour: no click reaches the screen {label}", file=sys.stderr)
    screens = {re.search(r"frame=\d+( label=\S+)?", s.splitlines()[0]).group(0) for _, s in steps}
    lines = ["# Every state of the app that clicks reach from its start screen; written by bench/make_tour.py.",
             f"# {len(steps)} states on {len(screens)} screens."]
    for commands, _ in steps:
        lines += commands
    lines += ["key 95", "tick", "click options_mc/Exit_btn"]
    Path(args.out).write_text("\n".join(lines) + "\n")
    print(f"{args.out}: {len(steps)} states on {len(screens)} screens, {len(lines)} lines")


if __name__ == "__main__":
    main()
