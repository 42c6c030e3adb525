"""Shared drawing helpers of the stand-in content: the look, text measuring, the symbol library, and the parts that
many screens share (title bars, return buttons, wide buttons, scrolled lists).

Every builder of the generator draws through these, so that one colour, one size or one way of measuring a text
holds on every screen.
"""

import json
import math
import re

# ---------------------------------------------------------------------------------------------------------------
# The stage and the look: one colour per class of animal, and the places that every screen keeps

STAGE_W, STAGE_H, FPS = 480, 800, 24
BACKGROUND = "#f4f1ea"

COLOURS = {
    "amphibians": "#3b7d3f",
    "reptiles": "#8f5d1f",
    "fish": "#2b6ca3",
    "birds": "#6b4fa0",
    "mammals": "#a23e35",
    "neutral": "#4d5a66",
    "start": "#2e6b5e",
}
TEXT_DARK = "#222222"
TEXT_SOFT = "#555555"
WHITE = "#ffffff"
CLEAR = "#00000000"  # a fill that lets what lies under it show
PAGE_FILL = "#fbfaf6"
BOTTOM_BAR_FILL = "#e4dfd3"

HEADER_H = 110  # title bar of a screen whose content does not scroll under it
TITLE_Y = 62  # the title sits under the row of the back button
PICTURE_TOP = 104  # a tall title bar's picture sits under its title
BACK = (10, 10, 200, 46)  # back button in the title bar: x, y, width, height
BACK_RIGHT = (230, 10, 240, 46)
BODY_TOP = 140
CLASS_BAR_TOP = 670  # the bar of small class buttons at the foot of a class menu
WIDE_X, WIDE_W = 40, 400

# One caption size for each group of sibling buttons, so that neighbours never differ: the wide buttons of menus,
# lists and panels; the buttons in a title bar; the tabs; the small buttons of the class bar, the map and the like.
TEXT_WIDE, TEXT_BAR, TEXT_TAB, TEXT_SMALL = 22, 22, 18, 20

# The forms that buttons give captions too long for one line at their group's size (and their siblings' forms).
SHORT_CAPTIONS = {
    "Western Terrestrial Garter Snake": "Terrestrial Garter Snake",
    "Golden-mantled Ground Squirrel": "Golden-mantled Squirrel",
    "Northern Rough-winged Swallow": "Rough-winged Swallow",
    "Herons, pelicans and cormorants": "Herons, pelicans, cormorants",
    "Names of the American Wigeon": "American Wigeon names",
    "Hedravan pronunciation, page 1": "Hedravan pronunciation 1",
    "Hedravan pronunciation, page 2": "Hedravan pronunciation 2",
    "Tovash pronunciation, page 1": "Tovash pronunciation 1",
    "Tovash pronunciation, page 2": "Tovash pronunciation 2",
    "< Ducks, geese and swans": "< Ducks and geese",
    "< Herons, pelicans and cormorants": "< Herons",
    "< Trout and whitefish": "< Trout, whitefish",
}


class GenError(Exception):
    pass


# ---------------------------------------------------------------------------------------------------------------
# Symbols

NAME_RE = re.compile(r"^[A-Za-z0-9_]+$")


def num(v):
    """A coordinate as JSON writes it: whole numbers without a fraction, others to one decimal."""
    r = round(v, 1)
    return int(r) if r == int(r) else r


def slug(text):
    return "".join(w[:1].upper() + w[1:] for w in re.split(r"[^A-Za-z0-9]+", text) if w)


def mix(colour, other, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def darker(colour):
    return mix(colour, "#000000", 0.25)


def tint(colour):
    return mix(colour, WHITE, 0.85)


# Advance widths of the printable ASCII glyphs (space to '~') of DejaVu Sans and DejaVu Sans Bold, the fonts the
# app draws with, in 1/2048 em. Texts wrap at word breaks as the renderer wraps them, so a box is as tall as its text.
GLYPH_WIDTHS = {
    False: [
        651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
        1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
        2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
        1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
        1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
        1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
    ],
    True: [
        713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748,
        1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188,
        2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
        1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936, 748, 936, 1716, 1024,
        1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134, 1458, 1407,
        1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716,
    ],
}


def text_width(text, size, bold=False):
    widths = GLYPH_WIDTHS[bold]
    return sum(widths[ord(c) - 32] for c in text) * size / 2048


def count_lines(text, width, size, bold=False):
    """Lines that a text takes in a box of the given width, wrapped at word breaks, a word too long for a line
    broken across lines."""
    limit = width - 2  # a little room for rounding in the renderer
    space = text_width(" ", size, bold)
    lines, used = 1, 0.0
    for word in text.split():
        w = text_width(word, size, bold)
        if used and used + space + w <= limit:
            used += space + w
            continue
        if used:
            lines += 1
        extra = max(0, math.ceil(w / limit) - 1)
        lines += extra
        used = w - extra * limit
    return lines


def text_height(text, width, size, bold=False):
    return count_lines(text, width, size, bold) * size * 1.3



class Library:
    """The symbols made so far, by name. Only the clips named in `implemented` carry a class: the app gives
    those their behaviour."""

    def __init__(self, implemented):
        self.symbols = {}
        self.implemented = implemented
        self.texts = {}  # a text's body, as JSON, -> the name it was first made under
        self.made = {}  # every name a text was asked for -> its body, as JSON

    def add(self, name, body):
        if not NAME_RE.match(name):
            raise GenError(f"symbol name '{name}' may hold only letters, digits and '_'")
        if name in self.symbols and self.symbols[name] != body:
            raise GenError(f"symbol '{name}' made twice with different content")
        self.symbols[name] = body
        return name

    def box(self, w, h, fill, corner=0, line=None, line_width=2):
        name = f"Box{num(w)}x{num(h)}_{'clear' if fill == CLEAR else fill[1:]}".replace(".", "p")
        body = {"kind": "shape", "width": num(w), "height": num(h), "fill": fill}
        if line:
            name += f"_line{line[1:]}w{line_width}"
            body["line"] = line
            body["lineWidth"] = line_width
        if corner:
            name += f"_r{corner}"
            body["corner"] = corner
        return self.add(name, body)

    def text(self, name, string, size, width, colour=TEXT_DARK, bold=False, align="left"):
        if not all(" " <= c <= "~" for c in string):
            raise GenError(f"text '{name}' holds a character outside printable ASCII: {string!r}")
        h = text_height(string, width, size, bold)
        body = {"kind": "text", "text": string, "size": size, "width": num(width), "height": num(h),
                "colour": colour}
        if bold:
            body["bold"] = True
        if align != "left":
            body["align"] = align
        # A text the same as one made already is that one: the app loads a file for every symbol, and no code
        # reads a text's own name.
        key = json.dumps(body, sort_keys=True)
        if self.made.setdefault(name, key) != key:
            raise GenError(f"symbol '{name}' made twice with different content")
        if key not in self.texts:
            self.texts[key] = self.add(name, body)
        return self.texts[key], h

    def clip(self, name, placements, frames=1, labels=None):
        body = {"kind": "clip"}
        if name in self.implemented:
            body["class"] = name
        body["frames"] = frames
        if labels:
            body["labels"] = labels
        body["placements"] = placements
        return self.add(name, body)

    def button(self, name, caption, w, h, looks, caption_colour=WHITE, line=None, size=TEXT_WIDE, pad=10):
        """A button whose up, over and down looks are a rounded box of the given fills, with an edge where `line`
        gives one, under its caption; caption and edge in one colour or in one colour a look. Its caption takes one
        line at the size of its group of buttons: one that is too long there is written in its short form."""
        caption = one_line(caption, w - 2 * pad, size)
        if h < size * 1.3 + 8:
            raise GenError(f"a {h} units high button is too low for its {size} px caption '{caption}'")
        colours = caption_colour if isinstance(caption_colour, tuple) else (caption_colour,) * 3
        captions = {}
        for colour in colours:
            if colour not in captions:
                # The up look's caption keeps the plain name; a look whose caption differs gets its own.
                suffix = f"_{colour[1:]}" if captions else ""
                captions[colour] = self.text(f"{name}_caption{suffix}", caption, size, w - 2 * pad, colour, True,
                                             "center")
        lines = line if isinstance(line, tuple) else (line,) * 3
        body = {"kind": "button"}
        for state, fill, colour, edge in zip(("up", "over", "down"), looks, colours, lines):
            cap, cap_h = captions[colour]
            body[state] = [layer(self.box(w, h, fill, 12, edge, 3 if edge else 2)), layer(cap, pad, (h - cap_h) / 2)]
        body["hit"] = [0, 0, num(w), num(h)]
        return self.add(name, body)


def one_line(caption, width, size):
    """The button form of a caption (its short form where it has one), which must take one line of a box of that
    width at that size."""
    form = SHORT_CAPTIONS.get(caption, caption)
    if count_lines(form, width, size, True) != 1:
        raise GenError(f"caption '{form}' takes more than one line of {width} units at {size} px: give it a short "
                       "form in SHORT_CAPTIONS")
    return form


def layer(symbol, x=0, y=0):
    return {"symbol": symbol, "x": num(x), "y": num(y)}


def place(symbol, x=0, y=0, name=None, frames=None):
    p = {}
    if name:
        p["name"] = name
    p["symbol"] = symbol
    if frames is not None:
        p["frames"] = frames
    p["x"] = num(x)
    p["y"] = num(y)
    return p


def frame_span(placement, frames):
    """The first and last frame of a placement in a clip of `frames` frames: its one frame, its [first, last], or
    every frame when it names none."""
    fr = placement.get("frames", [1, frames])
    return (fr, fr) if isinstance(fr, int) else tuple(fr)


def shades(colour):
    """The fills of a coloured button with a white caption: the pointer over it darkens it, a press darkens it more,
    so that no look is paler than the button at rest (a pale button reads as disabled)."""
    return (colour, mix(colour, "#000000", 0.2), mix(colour, "#000000", 0.4))


def back_looks(colour):
    """The looks of a white button in a title bar of the screen's colour, as (fills, caption colours): under the
    pointer and pressed it takes ever deeper pale shades of that colour with a darker caption, so that every look
    stands out from the bar as a pale button on a dark bar does."""
    return (WHITE, tint(colour), mix(colour, WHITE, 0.7)), (colour, darker(colour), darker(colour))


def card_looks(colour):
    """The looks of a list or panel button, as (fills, caption colours, edges): a white card with an edge and a
    caption in the screen's colour, filled with that colour under the pointer and a darker shade when pressed. A
    white card stays apart from the title bar of that colour that it slides under."""
    _, over, down = shades(colour)
    return (WHITE, colour, over), (colour, WHITE, WHITE), (colour, colour, over)


def tab_looks(colour):
    """The looks of a tab, as (fills, caption colours, edges): an outline on the tab strip, its edge darker under
    the pointer and filled when pressed. The tab shown stands on a white mark that joins it to the page below, so
    that it reads as chosen more than any look of the pointer does."""
    edge = darker(colour)
    return (CLEAR, CLEAR, mix(colour, WHITE, 0.7)), (edge,) * 3, (colour, edge, edge)



# ---------------------------------------------------------------------------------------------------------------
# Parts that many screens share

class Builder:
    """What every builder of a screen is handed: the screen model, the library it adds to and AppRoot's
    placements."""

    def __init__(self, model, implemented):
        self.m = model
        self.lib = Library(implemented)
        self.root = []  # AppRoot placements, in depth order

    # -- parts shared by many screens

    def title_bar(self, label, height=HEADER_H, hint=None):
        """A screen's title bar: its title under the row of the back button and, where the bar stands taller over a
        list, a drawn stand-in picture under the title and the hint at its foot."""
        key = self.m.colour_of[label]
        name = f"TitleBar_{label}"
        parts = [place(self.lib.box(STAGE_W, height, COLOURS[key]))]
        parts.append(self.title_text(name, self.m.titles[label]))
        foot = height - 8
        if hint:
            hint_name, hint_h = self.lib.text(f"Hint_{slug(hint)}", hint, 20, 460, WHITE, False, "center")
            parts.append(place(hint_name, 10, height - hint_h - 10))
            foot = height - hint_h - 18
        if foot - PICTURE_TOP >= 70:
            parts.append(place(self.header_picture(key, foot - PICTURE_TOP), WIDE_X, PICTURE_TOP))
        return self.lib.clip(name, parts)

    def header_picture(self, key, h, w=WIDE_W):
        """A stand-in picture of a riverbank in shades of the screen's colour: hills under a sun, a river below."""
        colour = COLOURS[key]
        lib = self.lib
        sun = round(h * 0.3)
        parts = [place(lib.box(w, h, mix(colour, WHITE, 0.8), 12)),
                 place(lib.box(sun, sun, "#f2d27a", sun // 2), w * 0.78, h * 0.12)]
        for x, top, hill_w, t in ((0.04, 0.3, 0.5, 0.55), (0.36, 0.45, 0.6, 0.4)):
            hill_h, hill_w = round(h * (0.9 - top)), round(w * hill_w)
            parts.append(place(lib.box(hill_w, hill_h, mix(colour, WHITE, t), min(hill_h, hill_w) // 2), w * x,
                               h * top))
        river = round(h * 0.22)
        parts.append(place(lib.box(w - 16, river, mix(COLOURS["fish"], WHITE, 0.45), river // 2), 8, h * 0.7))
        return lib.clip(f"HeaderPicture_{key}_{round(h)}", parts)

    def title_text(self, owner, title, y=TITLE_Y):
        size = next((s for s in (28, 26, 24, 22) if count_lines(title, 460, s, True) == 1), 20)
        name, _ = self.lib.text(f"{owner}_title", title, size, 460, WHITE, True, "center")
        return place(name, 10, y)

    def back_button(self, target, colour_key):
        colour = COLOURS[colour_key]
        caption = self.m.back_caption(target)
        return self.lib.button(f"BtnBack_{colour_key}_{slug(caption)}", caption, BACK[2], BACK[3],
                               *back_looks(colour), size=TEXT_BAR)

    def tab_strip(self, tabs, y, h, bottom, colour):
        """Placements of the tabs of a strip, each given as (instance, symbol, caption, x, width, the frame it shows):
        the tab of the frame shown stands on a mark of the page's fill that reaches down to the page at `bottom`, with
        a bar of the colour along its top."""
        parts = []
        for _, _, _, x, w, frame in tabs:
            parts.append(place(self.lib.box(w, bottom - y, PAGE_FILL, 12), x, y, frames=frame))
            parts.append(place(self.lib.box(w, 14, PAGE_FILL), x, bottom - 14, frames=frame))
        for instance, symbol, caption, x, w, _ in tabs:
            parts.append(place(self.lib.button(symbol, caption, w, h, *tab_looks(colour), size=TEXT_TAB), x, y,
                               instance))
        # The bar lies over the tab's edge, clear of the middle where a press lands.
        for _, _, _, x, w, frame in tabs:
            parts.append(place(self.lib.box(w - 24, 5, colour, 2), x + 12, y + 3, frames=frame))
        return parts

    def wide_button(self, target, colour_key, h=70):
        caption = self.m.titles[self.m.target(target)]
        return self.lib.button(f"BtnWide_{colour_key}_{slug(caption)}", caption, WIDE_W, h,
                               *card_looks(COLOURS[colour_key]))

    def list_geometry(self, n, upper, lower, bottom, row_max=72, gap=16, top=12, under=0):
        """Row pitch, row height and background height of a list authored at its upper bound: there its first row
        shows under the title bar; at its lower bound its last row, and the `under` units that each row keeps below
        its button, end whole above `bottom`, and the background reaches `bottom`, so no strip of what lies under
        the list shows at its end."""
        span = bottom - 12 - lower - top - under
        pitch = (span + gap) // n
        row = pitch - gap
        if row > row_max:
            row = row_max
            pitch = (span - row) // (n - 1)
        if row < 40 or pitch < row + under or pitch > bottom - upper:
            raise GenError(f"a list of {n} rows does not fit between {upper} and {lower}")
        return top, pitch, row, bottom - lower

    # -- AppRoot

    def put(self, frame, symbol, x=0, y=0, name=None):
        self.root.append(place(symbol, x, y, name, frame))

    def put_back(self, frame, name, target, colour_key, right=False):
        """An AppRoot return button in the title bar: at the back button's place, or at the right of it."""
        if right:
            caption = self.m.back_caption(target)
            x, y, w, h = BACK_RIGHT
            btn = self.lib.button(f"BtnBackWide_{colour_key}_{slug(caption)}", caption, w, h,
                                  *back_looks(COLOURS[colour_key]), size=TEXT_BAR)
        else:
            x, y = BACK[:2]
            btn = self.back_button(target, colour_key)
        self.put(frame, btn, x, y, name)


def instance_of(cls):
    """The name under which a clip that no code addresses is placed: its class without the number."""
    return re.sub(r"(_mc)?_\d+$", "", cls)
