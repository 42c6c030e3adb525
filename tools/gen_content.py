#!/usr/bin/env python3
"""Generates the app's stand-in content into content/.

    tools/gen_content.py           write content/stage.json and content/library/*.json
    tools/gen_content.py --check   exit 1, listing the rows and files, if content/ differs from what would be written
    tools/gen_content.py --covers  print which menu cover stands on which group menu
    tools/gen_content.py --contrast [DIR]  print the contrast of each text colour on each fill it stands on

Every row of the app's behaviours (frames, scroll bounds, where buttons lead, pages and panels) comes from the built
app (`--fieldguide PATH`, build/fieldguide by default), so build it first; ./dev test does. `--rows FILE` reads a
saved `fieldguide --dump-rows` instead. content/rows.json records the rows the content was made from, so that
--check names each row that changed since.

The output is the same bytes on every run: symbols are written one a file, keys in a fixed order, 2-space
indented. Files in content/library/ that the generator no longer makes are removed.

The stand-in is laid out so that a person can find their way: every screen has a title bar, every button a
caption that says where it leads, each animal class its own colour, every scrolled text as long as its range.
Only the clips whose behaviour the app implements carry a class. The generator is split by what it makes:

    content_draw.py     the look, text measuring, the symbol library and the parts many screens share
    content_screens.py  the screen map: titles, colours, menus and lists, checked against the app's rows
    content_rows.py     every family of the app's rows, read from the built app's --dump-rows
    content_menus.py    start screens, field-guide, class and group menus, choice lists, options panel
    content_pages.py    the species page template and the cultural panels
    content_extras.py   the Visit, Observe, Activities and cultural-notes branches
    content_panels.py   the pull-out panels: credits, riparian areas, the observation help, a species' names
    content_contrast.py the look's checks: every text and every button look against what lies under it, one caption
                        size for each group of sibling buttons, no empty band in a header
"""

import argparse
import json
import sys
import tempfile
from pathlib import Path

import content_contrast
import content_extras
import content_menus
import content_panels
import content_rows
from content_draw import BACKGROUND, FPS, STAGE_H, STAGE_W, Builder, GenError, frame_span
from content_screens import BIRD_ID_CLIP, GROUP_MENU_CLIPS, GROUPS, MENU_COVERS, ROOT_CLIP, Model

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
FIELDGUIDE = ROOT / "build" / "fieldguide"  # where ./dev builds the app, which gives the rows
ROWS = "rows.json"  # the rows the content was made from, which the app does not read


def implemented(model):
    """The clips whose behaviour the app implements, every class of a row; only these carry a "class"."""
    return {ROOT_CLIP, BIRD_ID_CLIP}.union(*model.rows.row_classes().values())


def build(model):
    b = Builder(model, implemented(model))
    content_menus.start_screens(b)
    content_menus.field_guide_menu(b)
    content_menus.class_menus(b)
    content_menus.group_menus(b)
    content_extras.branch_screens(b)
    content_menus.options_panel(b)
    labels = dict(sorted(model.labels.items(), key=lambda kv: kv[1]))
    b.lib.clip(ROOT_CLIP, b.root, model.rows.root_frames, labels)
    check(b)
    return b.lib.symbols


# ---------------------------------------------------------------------------------------------------------------
# Checks of the generated library

def check(b):
    lib = b.lib.symbols
    problems = []
    for name, body in lib.items():
        for p in body.get("placements", []):
            if p["symbol"] not in lib:
                problems.append(f"{name}: placement of unknown symbol '{p['symbol']}'")
        if body["kind"] == "button":
            for state in ("up", "over", "down"):
                for la in body[state]:
                    if la["symbol"] not in lib:
                        problems.append(f"{name}: {state} look of unknown symbol '{la['symbol']}'")
        if body["kind"] == "clip":
            spans = {}
            for p in body["placements"]:
                if "name" not in p:
                    continue
                a, z = frame_span(p, body["frames"])
                for other in spans.get(p["name"], []):
                    if a <= other[1] and other[0] <= z:
                        problems.append(f"{name}: instance '{p['name']}' placed twice on frame {max(a, other[0])}")
                spans.setdefault(p["name"], []).append((a, z))
    classed = {n for n, body in lib.items() if "class" in body}
    if classed != b.lib.implemented:
        problems.append(f"classes made {sorted(classed ^ b.lib.implemented)} differ from the implemented set")
    for cls in list(GROUP_MENU_CLIPS) + list(MENU_COVERS):
        if cls not in lib:
            problems.append(f"no symbol for clip class '{cls}'")
    if not problems:
        problems += content_contrast.problems(lib, ROOT_CLIP, (STAGE_W, BACKGROUND), STAGE_H)
    if problems:
        raise GenError("\n".join(problems))


# ---------------------------------------------------------------------------------------------------------------
# Output

def render(symbols, rows):
    """File name -> bytes of the whole content, with the record of the rows it was made from."""
    def dump(obj):
        return (json.dumps(obj, indent=2, ensure_ascii=False) + "\n").encode("utf-8")

    files = {"stage.json": dump({"width": STAGE_W, "height": STAGE_H, "fps": FPS, "background": BACKGROUND,
                                 "root": ROOT_CLIP})}
    for name in sorted(symbols):
        files[f"library/{name}.json"] = dump(symbols[name])
    files[ROWS] = content_rows.record(rows)
    return files


def existing(dir_):
    out = {}
    for rel in ("stage.json", ROWS):
        if (dir_ / rel).is_file():
            out[rel] = (dir_ / rel).read_bytes()
    lib = dir_ / "library"
    if lib.is_dir():
        for p in sorted(lib.iterdir()):
            if p.is_file():
                out[f"library/{p.name}"] = p.read_bytes()
    return out


def write(files, dir_):
    (dir_ / "library").mkdir(parents=True, exist_ok=True)
    old = existing(dir_)
    for rel, data in files.items():
        if old.get(rel) != data:
            (dir_ / rel).write_bytes(data)
    stale = [rel for rel in old if rel.startswith("library/") and rel not in files]
    for rel in stale:
        (dir_ / rel).unlink()
    return stale


def differences(files, dir_):
    old = existing(dir_)
    return [f"{rel}: {what}" for rel, what in
            content_rows.compared(sorted(set(files) | set(old)), old, files, "missing", "not generated (stale)")]


def print_covers(model):
    rows = []
    for g in GROUPS:
        cover = model.cover_of(g)
        rows.append((g["label"], cover, model.returns_to(cover)[0][1], "made for it" if g["cover"] else "chosen"))
    widths = [max(len(r[i]) for r in rows + [("group menu", "cover", "returns to", "")]) for i in range(4)]
    fmt = "  ".join(f"{{:{w}}}" for w in widths)
    print(fmt.format("group menu", "cover", "returns to", "").rstrip())
    for r in rows:
        print(fmt.format(*r).rstrip())
    print("Each species screen shows the cover of its group menu.")


def print_contrast(dir_):
    try:
        stage = json.loads((dir_ / "stage.json").read_text())
        symbols = {p.stem: json.loads(p.read_text()) for p in sorted((dir_ / "library").glob("*.json"))}
        pairs = content_contrast.measure(symbols, stage["root"], (stage["width"], stage["background"]))
    except (OSError, ValueError, KeyError) as e:
        print(f"gen_content: cannot measure {dir_}: {e}", file=sys.stderr)
        return 2
    print("ratio  text     fill     a text of that colour on that fill")
    for (colour, fill), (r, text, where) in sorted(pairs.items(), key=lambda kv: kv[1][0]):
        print(f"{r:5.2f}  {colour}  {fill}  {text} in {where}")
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the app's stand-in content into content/.")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="exit 1 if content/ differs from what would be written")
    mode.add_argument("--covers", action="store_true", help="print which cover stands on which group menu")
    mode.add_argument("--contrast", nargs="?", const=CONTENT, type=Path, metavar="DIR",
                      help="print the contrast of each text colour on each fill it stands on in a content folder "
                           "(content/ by default), lowest first")
    rows = parser.add_mutually_exclusive_group()
    rows.add_argument("--fieldguide", type=Path, default=FIELDGUIDE, metavar="PATH",
                      help="the built app, whose --dump-rows gives the rows (default: build/fieldguide)")
    rows.add_argument("--rows", type=Path, metavar="FILE", help="read the rows from a saved --dump-rows output")
    args = parser.parse_args(argv)
    if args.contrast:
        return print_contrast(args.contrast)
    try:
        rows = content_rows.read(args.rows) if args.rows else content_rows.load(args.fieldguide)
        model = Model(rows, [(cls, screen) for cls, (screen, _) in content_panels.NAMES_PANELS.items()])
        if args.covers:
            print_covers(model)
            return 0
        files = render(build(model), model.rows)
    except GenError as e:
        print(f"gen_content: {e}", file=sys.stderr)
        return 2
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            write(files, Path(tmp))
            files = existing(Path(tmp))
        diff = differences(files, CONTENT)
        if diff:
            print("content/ differs from what the generator makes of the app's rows: regenerate it with "
                  "tools/gen_content.py")
            for line in content_rows.changes(existing(CONTENT).get(ROWS), model.rows):
                print(f"  {line}")
            for line in diff:
                print(f"  content/{line}")
            return 1
        print(f"content/ is up to date ({len(files)} files)")
        return 0
    stale = write(files, CONTENT)
    print(f"wrote content/ ({len(files)} files, {len(stale)} stale removed)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
