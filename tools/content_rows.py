"""The rows of every family of behaviours, read from the app itself: `fieldguide --dump-rows` prints the C++ tables
as JSON, so the generator lays out each screen, list, page and panel with the very frames, bounds and targets the
app uses, and no copy of them is kept here. `--rows FILE` reads a saved dump instead."""

import json
import subprocess
from collections import namedtuple

from content_draw import GenError

# The values that set one species page apart from the template, as the app's page rows give them.
# desc: (upper, lower); status: (content, suffix, upper, lower) or None; song: button name or None;
# status_button: the scrolled status is a button rather than a clip; still_status: the name of a status content
# that stands on the status frame and that no code moves (with status None).
PageRow = namedtuple("PageRow", "page_class screen frames return_button return_label desc status song track_label "
                     "status_button still_status")

# A cultural panel: its class, the species screen it stands with, and the bounds of its list.
PanelRow = namedtuple("PanelRow", "panel_class screen upper lower")

# What a root screen's script attaches: a button that leads to `target` (a label; None for frame 1 or an outside
# page), or, for the act "scroll", a content scrolled within `bounds` (upper, lower).
Attachment = namedtuple("Attachment", "act object target bounds")
ScreenRow = namedtuple("ScreenRow", "label frame attachments")

# A start menu: the frame it rests on and its (button, target) choices.
StartMenuRow = namedtuple("StartMenuRow", "rest_frame choices")

# An area page: (upper, lower) of its description, wildlife and habitat, or None where that text is not scrolled.
AreaRow = namedtuple("AreaRow", "desc wildlife habitat")

# A pull-out panel: return_frame 0 means its timeline runs on from its last frame; scroller: (content, upper,
# lower) or None.
PullOutRow = namedtuple("PullOutRow", "open_button open_frame close_button return_frame scroller")

# A text that scrolls itself: the content it drags and its bounds.
TextRow = namedtuple("TextRow", "content upper lower")

# What the species page template wires on every page: its tabs, (button, label) in the frames' order, the tracks
# tab of a four-frame page and the description it scrolls.
PageTemplate = namedtuple("PageTemplate", "tabs track_tab desc")
# What the area page template wires on every page: its frame count, the photo's label, its tabs, (button, label),
# and its texts, (frame, label, content) in the order of a row's bounds.
AreaTemplate = namedtuple("AreaTemplate", "frames photo_label tabs texts")


class Rows:
    """Every family of --dump-rows, keyed as the generator looks rows up.

    pages: species screen -> PageRow; panels: the PanelRows in the app's order; root_frames: the root's frame
    count; screens: the ScreenRows; labels: screen label -> frame; start_menus, choices (the choice clips), areas,
    pull_outs, texts: class -> row; page_template, panel_list (the content every cultural panel scrolls) and
    area_template: what a family wires on each of its rows; exit_button: the options panel's."""

    def __init__(self, dump, where):
        self.dump = dump
        self.where = where
        self.root_frames = _one(dump, "root", {"class", "frames"}, where)["frames"]
        self.screens = [_screen(r, where) for r in _family(dump, "screens", {"label", "frame", "silence", "stop_root",
                                                                           "attachments"}, where)]
        self.labels = {s.label: s.frame for s in self.screens if s.label is not None}
        self.start_menus = {r["class"]: StartMenuRow(r["rest_frame"], _pairs(r["choices"]))
                            for r in _family(dump, "start_menus", {"class", "rest_frame", "choices"}, where)}
        self.choices = {r["class"]: _pairs(r["choices"])
                        for r in _family(dump, "choice_clips", {"class", "choices"}, where)}
        pages = [PageRow(**_tuples(r)) for r in _family(dump, "species_pages", set(PageRow._fields), where)]
        self.pages = {row.screen: row for row in pages}
        if len(self.pages) != len(pages):
            raise GenError(f"{where}: two page rows for one species screen")
        self.panels = [PanelRow(**r) for r in _family(dump, "cultural_panels", set(PanelRow._fields), where)]
        self.areas = {r["class"]: AreaRow(*(_bounds(r[k]) for k in AreaRow._fields))
                      for r in _family(dump, "area_pages", {"class", *AreaRow._fields}, where)}
        self.pull_outs = {r["class"]: _pull_out(r, where) for r in _family(dump, "pull_out_panels", {
            "class", *PullOutRow._fields}, where)}
        self.texts = {r["class"]: TextRow(r["content"], r["upper"], r["lower"]) for r in _family(
            dump, "text_scrollers", {"class", "content", "upper", "lower", "stops_and_silences"}, where)}
        templates = {r["family"]: r for r in dump["templates"]}
        page, area = templates["species_pages"], templates["area_pages"]
        self.page_template = PageTemplate(_pairs(page["tabs"]), page["track_tab"], page["desc"])
        self.panel_list = templates["cultural_panels"]["list"]
        self.exit_button = templates["root"]["exit_button"]
        self.area_template = AreaTemplate(area["frames"], area["photo_label"], _pairs(area["tabs"]),
                                          [tuple(t) for t in area["texts"]])

    def screen(self, label):
        for s in self.screens:
            if s.label == label:
                return s
        raise GenError(f"{self.where}: no screen row for the label '{label}'")

    def goes(self, label, act="go_to"):
        """The (button, target) pairs that the screen `label` wires with `act`, in the app's order."""
        return [(a.object, a.target) for a in self.screen(label).attachments if a.act == act]

    def row_classes(self):
        """The classes that a row binds, by family."""
        return {"start_menus": set(self.start_menus), "choice_clips": set(self.choices),
                "species_pages": {r.page_class for r in self.pages.values()},
                "cultural_panels": {r.panel_class for r in self.panels}, "area_pages": set(self.areas),
                "pull_out_panels": set(self.pull_outs), "text_scrollers": set(self.texts)}


def record(rows):
    """The rows as content/ keeps them, to tell later which of them changed: a family a key and a row a line."""
    families = []
    for name, family in rows.dump.items():
        lines = ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in family)
        families.append(f"  {json.dumps(name)}: [\n{lines}\n  ]")
    return ("{\n" + ",\n".join(families) + "\n}\n").encode("utf-8")


def _key(row):
    for k in ("class", "page_class", "panel_class", "family", "label"):
        if isinstance(row, dict) and row.get(k) is not None:
            return row[k]
    return f"frame {row['frame']}" if isinstance(row, dict) and "frame" in row else json.dumps(row)


def changes(kept, rows):
    """A line for each row of the app that differs from the record `kept` (bytes; None: there is none)."""
    try:
        old = json.loads(kept) if kept is not None else None
    except ValueError:
        old = None
    if not isinstance(old, dict):
        return []
    out = []
    for name in list(rows.dump) + [n for n in old if n not in rows.dump]:
        before = {_key(r): r for r in old.get(name, []) if isinstance(old.get(name), list)}
        now = {_key(r): r for r in rows.dump.get(name, [])}
        keys = list(now) + [k for k in before if k not in now]
        out += [f"{name} row {key}: {what}" for key, what in compared(keys, before, now, "new", "gone")]
    return out


def compared(keys, before, now, new, gone):
    """(key, what) for each of `keys` whose value differs between the mappings: `new` where only `now` has it,
    `gone` where only `before` has it, else "differs"."""
    for key in keys:
        if key not in before:
            yield key, new
        elif key not in now:
            yield key, gone
        elif before[key] != now[key]:
            yield key, "differs"


def _family(dump, name, fields, where):
    if name not in dump:
        raise GenError(f"{where}: no family {name}")
    rows = dump[name]
    if not isinstance(rows, list):
        raise GenError(f"{where}: the family {name} is not a list of rows")
    for r in rows:
        if not isinstance(r, dict) or set(r) != fields:
            got = sorted(r) if isinstance(r, dict) else type(r).__name__
            raise GenError(f"{where}: a row of {name} has the fields {got}, not {sorted(fields)}")
    return rows


def _one(dump, name, fields, where):
    rows = _family(dump, name, fields, where)
    if len(rows) != 1:
        raise GenError(f"{where}: the family {name} has {len(rows)} rows, not one")
    return rows[0]


def _tuples(given):
    return {k: tuple(v) if isinstance(v, list) else v for k, v in given.items()}


def _pairs(choices):
    return [(button, target) for button, target in choices]


def _bounds(b):
    return None if b is None else (b[0], b[1])


def _screen(r, where):
    out = []
    for a in r["attachments"]:
        if a.get("act") == "scroll":
            out.append(Attachment("scroll", a["object"], None, (a["upper"], a["lower"])))
        elif set(a) == {"act", "object", "target"}:
            out.append(Attachment(a["act"], a["object"], a["target"], None))
        else:
            raise GenError(f"{where}: an attachment of the screen {r['label']} has the fields {sorted(a)}")
    return ScreenRow(r["label"], r["frame"], out)


def _pull_out(r, where):
    s = r["scroller"]
    if s is not None and set(s) != {"content", "upper", "lower"}:
        raise GenError(f"{where}: the scroller of the pull-out panel {r['class']} has the fields {sorted(s)}")
    scroller = None if s is None else (s["content"], s["upper"], s["lower"])
    return PullOutRow(r["open_button"], r["open_frame"], r["close_button"], r["return_frame"], scroller)


def parse(text, where):
    """The rows of a --dump-rows output."""
    try:
        return Rows(json.loads(text), where)
    except (ValueError, KeyError, TypeError, IndexError) as e:
        raise GenError(f"{where}: not the rows of --dump-rows ({e})") from e


def read(path):
    """The rows of a saved --dump-rows output."""
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        raise GenError(f"cannot read the rows from {path}: {e}") from e
    return parse(text, str(path))


def load(fieldguide):
    """The rows that the program at `fieldguide` prints."""
    if not fieldguide.is_file():
        raise GenError(f"no program at {fieldguide} to read the rows from: build it first (./dev test), or "
                       "name it with --fieldguide PATH")
    try:
        done = subprocess.run([str(fieldguide), "--dump-rows"], capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise GenError(f"{fieldguide} --dump-rows: {e}") from e
    if done.returncode != 0:
        said = done.stderr.strip().splitlines()
        raise GenError(f"{fieldguide} --dump-rows exited {done.returncode}" + (f": {said[0]}" if said else ""))
    return parse(done.stdout, f"{fieldguide} --dump-rows")
