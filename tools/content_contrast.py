"""The legibility check of the stand-in content: every text, in every look of the buttons it stands on, against
what lies under it.

The walk paints the generated symbols as the app draws them, from AppRoot down, every frame of every clip and the
up, over and down looks of every button, at their authored places. A text is measured against the fill of each
shape under its box, from the topmost down to the first that covers the whole box, and against the stage's
background where no shape does. Contents scroll up and down only, so what lies left or right of the stage is
never seen and is not measured. Contrast is the WCAG 2 ratio of relative luminances; a text needs 4.5:1.

A control needs 3:1: in each of its looks a button's box, by its edge where it has one and else by its fill, stands
out from every fill it sits on, so that a person sees where to press and that the press was taken. A fill that is
clear hides nothing.

A button's over and down looks are never paler than its up look: a paler shade is how a disabled button looks.

A header, a box as wide as the stage at its top, holds something in every band of it: a band more than 120 units
tall with nothing drawn over it reads as a screen left unfinished.

Sibling buttons of one height, placed in one clip on one frame (a class bar, a list, a tab strip), write their
captions at one size, each on one line: a caption that shrank or wrapped alone stands out beside its neighbours.
"""

import math

from content_draw import count_lines, frame_span

MIN_RATIO = 4.5
MIN_CONTROL_RATIO = 3.0
MAX_EMPTY_BAND = 120
STATES = ("up", "over", "down")


def luminance(colour):
    """Relative luminance of a #rrggbb colour."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def _overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _covers(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def _clear(colour):
    return len(colour) == 9 and colour.endswith("00")


def _spans(placement, frame, frames):
    first, last = frame_span(placement, frames)
    return first <= frame <= last


class _Walk:
    def __init__(self, symbols, width):
        self.symbols = symbols
        self.width = width
        self.pairs = {}  # (text colour, fill) -> (ratio, text symbol, where)
        self.controls = {}  # (button, look) -> (ratio, its edge, the fill it sits on, where) of its weakest place
        self.done = {}  # (symbol, x, y, shapes under it) -> the shapes it left

    def paint(self, name, x, y, under, where):
        """Paints a symbol at (x, y) over `under` (shapes as (rect, fill), bottom first); returns the shapes it
        leaves for what is painted after it: those of its first frame, or of its up look."""
        body = self.symbols[name]
        kind = body["kind"]
        if kind == "shape":
            fill = body.get("fill", "#00000000")
            return [] if _clear(fill) else [((x, y, x + body["width"], y + body["height"]), fill)]
        if kind == "text":
            box = (max(x, 0), y, min(x + body["width"], self.width), y + body["height"])
            if box[0] < box[2]:
                self.text(name, body, box, under, where)
            return []
        key = (name, x, y, tuple(under))
        if key in self.done:
            return self.done[key]
        if kind == "button":
            layers = {state: [(la["symbol"], la["x"], la["y"]) for la in body[state]] for state in STATES}
            for state in STATES:
                self.control(name, state, x, y, under, where)
        elif kind == "clip":
            frames = body["frames"]
            layers = {f: [(p["symbol"], p["x"], p["y"]) for p in body["placements"]
                          if p.get("visible", True) and _spans(p, f, frames)] for f in range(1, frames + 1)}
        else:
            return []
        first = None
        for look, parts in layers.items():
            shapes = list(under)
            for child, cx, cy in parts:
                look_where = (f"{where} > " if where else "") + name + (f" ({look})" if kind == "button" else "")
                shapes += self.paint(child, x + cx, y + cy, shapes, look_where)
            if first is None:
                first = shapes[len(under):]
        self.done[key] = first
        return first

    def control(self, name, state, x, y, under, where):
        """Measures the box of a button's look, the first shape of that look, against what lies under it."""
        box = next((la for la in self.symbols[name][state] if self.symbols[la["symbol"]]["kind"] == "shape"), None)
        if box is None:
            return
        shape = self.symbols[box["symbol"]]
        edge = shape.get("line") or shape.get("fill", "#00000000")
        if _clear(edge):
            return
        left, top = x + box["x"], y + box["y"]
        rect = (max(left, 0), top, min(left + shape["width"], self.width), top + shape["height"])
        if rect[0] >= rect[2]:
            return
        for area, fill in reversed(under):
            if not _overlaps(area, rect):
                continue
            r = ratio(edge[:7], fill)
            if (name, state) not in self.controls or r < self.controls[(name, state)][0]:
                self.controls[(name, state)] = (r, edge[:7], fill, where)
            if _covers(area, rect):
                return

    def text(self, name, body, box, under, where):
        for rect, fill in reversed(under):
            if not _overlaps(rect, box):
                continue
            r = ratio(body["colour"], fill)
            pair = (body["colour"], fill)
            if pair not in self.pairs or r < self.pairs[pair][0]:
                self.pairs[pair] = (r, name, where)
            if _covers(rect, box):
                return


def _walk(symbols, root, stage):
    width, background = stage
    walk = _Walk(symbols, width)
    walk.paint(root, 0, 0, [((0, -math.inf, width, math.inf), background)], "")
    return walk


def measure(symbols, root, stage):
    """(text colour, fill) -> (ratio, a text of that colour on that fill, where it stands), over the whole
    content painted from `root` on a stage given as (width, background)."""
    return _walk(symbols, root, stage).pairs


def paler_shades(symbols):
    """Buttons whose over or down look is paler than their up look, one line each."""
    out = []
    for name, body in sorted(symbols.items()):
        if body["kind"] != "button":
            continue
        fills = [next((symbols[la["symbol"]].get("fill") for la in body[s] if symbols[la["symbol"]]["kind"] == "shape"),
                      None) for s in STATES]
        if None in fills or any(_clear(f) for f in fills):
            continue
        up = luminance(fills[0])
        for state, fill in zip(STATES[1:], fills[1:]):
            if luminance(fill) > up:
                out.append(f"button {name}: its {state} look {fill} is paler than its up look {fills[0]}")
    return out


def caption_of(symbols, button):
    """The one text of a button's up look, or None for a button whose look holds more texts or none."""
    texts = [symbols[la["symbol"]] for la in button["up"] if symbols[la["symbol"]]["kind"] == "text"]
    return texts[0] if len(texts) == 1 else None


def uneven_captions(symbols):
    """Groups of sibling buttons whose captions differ in size, and captions of more than one line, one line each."""
    out = []
    wrapped, uneven = set(), set()
    for name, body in sorted(symbols.items()):
        if body["kind"] != "clip":
            continue
        for frame in range(1, body["frames"] + 1):
            groups = {}
            for p in body["placements"]:
                child = symbols[p["symbol"]]
                if child["kind"] != "button" or not p.get("visible", True) or not _spans(p, frame, body["frames"]):
                    continue
                cap = caption_of(symbols, child)
                if cap is None:
                    continue
                groups.setdefault(child["hit"][3], {}).setdefault(cap["size"], []).append(p["symbol"])
                lines = count_lines(cap["text"], cap["width"], cap["size"], cap.get("bold", False))
                if lines > 1 and p["symbol"] not in wrapped:
                    wrapped.add(p["symbol"])
                    out.append(f"button {p['symbol']}: its caption '{cap['text']}' takes {lines} lines")
            for height, sizes in sorted(groups.items()):
                key = (name, height, tuple(sorted(sizes)))
                if len(sizes) > 1 and key not in uneven:
                    uneven.add(key)
                    seen = ", ".join(f"{size} px ({buttons[0]})" for size, buttons in sorted(sizes.items()))
                    out.append(f"clip {name}, frame {frame}: its buttons {height} high have captions of {seen}")
    return out


def _leaves(symbols, name, memo):
    """What a symbol draws, as (is a shape, x, y, width, height, its name) in paint order, in its own coordinates:
    a clip's first frame, a button's up look."""
    if name in memo:
        return memo[name]
    body = symbols[name]
    kind = body["kind"]
    if kind in ("shape", "text", "image"):
        out = [(kind == "shape", 0, 0, body.get("width", 0), body.get("height", 0), name)]
    elif kind == "button":
        out = [(s, la["x"] + x, la["y"] + y, w, h, n) for la in body["up"]
               for s, x, y, w, h, n in _leaves(symbols, la["symbol"], memo)]
    elif kind == "clip":
        out = [(s, p["x"] + x, p["y"] + y, w, h, n) for p in body["placements"]
               if p.get("visible", True) and _spans(p, 1, body["frames"])
               for s, x, y, w, h, n in _leaves(symbols, p["symbol"], memo)]
    else:
        out = []
    memo[name] = out
    return out


def empty_headers(symbols, root, stage_w, stage_h):
    """Headers of the root's frames with a band over MAX_EMPTY_BAND units tall that nothing is drawn over."""
    out, seen, memo = [], set(), {}
    body = symbols[root]
    for frame in range(1, body["frames"] + 1):
        drawn = [(s, p["x"] + x, p["y"] + y, w, h, n) for p in body["placements"]
                 if p.get("visible", True) and _spans(p, frame, body["frames"])
                 for s, x, y, w, h, n in _leaves(symbols, p["symbol"], memo)]
        for i, (is_shape, x, y, w, h, name) in enumerate(drawn):
            if not is_shape or x > 0 or x + w < stage_w or y > 0 or y + h <= 0 or h >= stage_h / 2:
                continue
            top, bottom = 0, y + h
            bands = sorted((max(oy, top), min(oy + oh, bottom)) for _, ox, oy, ow, oh, _ in drawn[i + 1:]
                           if oy < bottom and oy + oh > top and ox < stage_w and ox + ow > 0)
            gap, at, reach = 0, top, top
            for a, z in bands:
                if a - reach > gap:
                    gap, at = a - reach, reach
                reach = max(reach, z)
            if bottom - reach > gap:
                gap, at = bottom - reach, reach
            if gap > MAX_EMPTY_BAND and (name, at) not in seen:
                seen.add((name, at))
                out.append(f"frame {frame}: the header {name} holds nothing from y {at:g} to {at + gap:g}, "
                           f"over {MAX_EMPTY_BAND} units")
    return out


def problems(symbols, root, stage, height):
    """One line per text colour on a fill below the minimum contrast, per look of a button below the minimum for
    controls, per button with a paler shade, per group of sibling buttons with uneven captions and per empty band
    of a header, on a stage given as (width, background) and its height."""
    walk = _walk(symbols, root, stage)
    out = []
    for (colour, fill), (r, text, where) in sorted(walk.pairs.items(), key=lambda kv: kv[1][0]):
        if r < MIN_RATIO:
            out.append(f"text {text} ({colour}) on {fill} has contrast {r:.2f}:1, below {MIN_RATIO}:1, in {where}")
    for (button, look), (r, edge, fill, where) in sorted(walk.controls.items()):
        if r < MIN_CONTROL_RATIO:
            out.append(f"button {button}: its {look} look ({edge}) on {fill} has contrast {r:.2f}:1, below "
                       f"{MIN_CONTROL_RATIO:.0f}:1, in {where}")
    return out + paler_shades(symbols) + uneven_captions(symbols) + empty_headers(symbols, root, stage[0], height)
