#!/usr/bin/env python3
"""Seeds for the fuzz targets that the shipped files give, written to OUT:
  OUT/content/  content folders packed as fuzz/folder_archive.hpp reads them: each test fixture as it is and
                without its classes, and small pieces of the shipped content, each a clip with what it places
  OUT/driver/   the start of the tour of every screen (bench/tour.txt), at a few lengths
  driver.dict   in OUT: the driver's command words and every instance name of the shipped content as //NAME
The JSON target reads content/ itself."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
COMMANDS = ["screen", "click", "pos", "press", "move", "release", "tick", "key", "y", "frame", "visible", "sounds",
            "play", "opened", "tree"]
PIECES = 24  # pieces of the shipped content
PIECE_FILES = 30  # at most this many symbols in one piece
SEED_FILE_BYTES = 4096  # larger files (the window fixtures' pictures) stay out of the seeds
TOUR_LINES = (20, 40, 80)  # the driver target ticks at most 1000 frames an input: about 40 steps of the tour


def pack(files):
    """files: (name, bytes) pairs, in order."""
    return b"\n".join(b"--- " + name.encode() + b"\n" + data for name, data in files)


def without_classes(data):
    try:
        doc = json.loads(data)
    except ValueError:
        return data
    if isinstance(doc, dict):
        doc.pop("class", None)
    return json.dumps(doc, indent=1).encode()


def fixture_seeds(out):
    for folder in sorted(p.parent for p in (ROOT / "tests" / "fixtures").rglob("stage.json")):
        files = sorted(p for p in folder.rglob("*") if p.is_file() and p.stat().st_size <= SEED_FILE_BYTES)
        entries = [(p.relative_to(folder).as_posix(), p.read_bytes()) for p in files]
        name = folder.relative_to(ROOT / "tests" / "fixtures").as_posix().replace("/", "-")
        (out / f"fixture-{name}").write_bytes(pack(entries))
        stripped = [(n, without_classes(d) if n.startswith("library/") else d) for n, d in entries]
        (out / f"fixture-{name}-plain").write_bytes(pack(stripped))


def uses(doc):
    for p in doc.get("placements", []):
        yield p.get("symbol")
    for s in doc.get("sounds", []):
        yield s.get("sound")
    for look in ("up", "over", "down"):
        for layer in doc.get(look, []):
            yield layer.get("symbol")
    yield doc.get("sound")


def shipped_seeds(out):
    library = ROOT / "content" / "library"
    docs = {p.stem: json.loads(p.read_text()) for p in sorted(library.glob("*.json"))}
    clips = [name for name, doc in docs.items() if doc.get("kind") == "clip" and doc.get("placements")]
    stage = json.loads((ROOT / "content" / "stage.json").read_text())
    step = max(1, len(clips) // PIECES)
    for root in clips[::step][:PIECES]:
        piece, todo = [], [root]
        while todo and len(piece) <= PIECE_FILES:
            name = todo.pop()
            if name in piece or name not in docs:
                continue
            piece.append(name)
            todo.extend(n for n in uses(docs[name]) if isinstance(n, str))
        if len(piece) > PIECE_FILES:
            continue
        entries = [("stage.json", json.dumps(dict(stage, root=root)).encode())]
        entries += [(f"library/{n}.json", without_classes((library / f"{n}.json").read_bytes())) for n in piece]
        (out / f"shipped-{root}").write_bytes(pack(entries))


def driver_seeds(out):
    tour = (ROOT / "bench" / "tour.txt").read_text().splitlines()
    for lines in TOUR_LINES:
        (out / f"tour-{lines}").write_text("\n".join(tour[:lines]) + "\n")


def driver_dict(path):
    names = set()
    for p in (ROOT / "content" / "library").glob("*.json"):
        names.update(pl["name"] for pl in json.loads(p.read_text()).get("placements", []) if "name" in pl)
    lines = [f'"{c} "' for c in COMMANDS] + [f'"//{n}"' for n in sorted(names)]
    path.write_text("\n".join(lines) + "\n")


def main():
    out = pathlib.Path(sys.argv[1])
    for kind in ("content", "driver"):
        (out / kind).mkdir(parents=True, exist_ok=True)
    fixture_seeds(out / "content")
    shipped_seeds(out / "content")
    driver_seeds(out / "driver")
    driver_dict(out / "driver.dict")


if __name__ == "__main__":
    main()
