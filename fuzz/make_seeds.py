#!/usr/bin/env python3
"""Seeds for the fuzz targets that the shipped files give, written to OUT:
  OUT/content/  content folders packed as fuzz/folder_archive.hpp reads them: each test fixture as it is and
                without its classes, and small pieces of the shipped content, each a clip with what it places
  OUT/driver/   the start of the tour of every screen (bench/tour.txt), at a few lengths
  OUT/media/    the pictures and recordings of the test fixtures, each behind the byte that says which it is,
                and headers of each format the window decodes, within the budgets and past them
  driver.dict   in OUT: the driver's command words and every instance name of the shipped content as //NAME
The JSON target reads content/ itself."""
import json
import pathlib
import struct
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


def wav(rate, frames, bits=16, channels=1):
    align = channels * bits // 8
    data = bytes(frames * align)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * align, align, bits) + b"data" +
            struct.pack("<I", len(data)) + data)


def flac(rate, frames):
    packed = rate << 44 | 1 << 41 | 15 << 36 | frames
    return (b"fLaC\x80" + (34).to_bytes(3, "big") + (4096).to_bytes(2, "big") * 2 + bytes(6) +
            packed.to_bytes(8, "big") + bytes(16))


def ogg_page(granule, packet):
    return (b"OggS\x00\x02" + struct.pack("<QIII", granule, 7, 0, 0) + bytes([1, len(packet)]) + packet)


def ogg_vorbis(rate, frames):
    ident = b"\x01vorbis" + struct.pack("<IBI", 0, 2, rate) + bytes(12) + b"\xb8\x01"
    return ogg_page(0, ident) + ogg_page(frames, b"audio")


def jpeg(w, h):
    return (b"\xff\xd8\xff\xe0" + (16).to_bytes(2, "big") + b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00" +
            b"\xff\xc0" + (11).to_bytes(2, "big") + b"\x08" + h.to_bytes(2, "big") + w.to_bytes(2, "big") +
            b"\x01\x01\x11\x00\xff\xd9")


def media_seeds(out):
    fixtures = ROOT / "tests" / "fixtures"
    for p in sorted(fixtures.rglob("*")):
        kind = {".png": b"\x00", ".jpg": b"\x00", ".wav": b"\x01", ".ogg": b"\x01", ".flac": b"\x01"}.get(p.suffix)
        if kind is not None and p.stat().st_size <= SEED_FILE_BYTES:
            (out / ("fixture-" + p.relative_to(fixtures).as_posix().replace("/", "-"))).write_bytes(kind + p.read_bytes())
    made = {"wav-8k": b"\x01" + wav(8000, 800), "wav-stereo-24": b"\x01" + wav(22050, 100, 24, 2),
            "wav-1hz": b"\x01" + wav(1, 1000), "flac-header": b"\x01" + flac(44100, 44100),
            "flac-four-hours": b"\x01" + flac(44100, 44100 * 4 * 3600), "ogg-header": b"\x01" + ogg_vorbis(44100, 44100),
            "jpeg-header": b"\x00" + jpeg(16, 16), "jpeg-too-wide": b"\x00" + jpeg(5000, 10)}
    for name, data in made.items():
        (out / name).write_bytes(data)


def driver_dict(path):
    names = set()
    for p in (ROOT / "content" / "library").glob("*.json"):
        names.update(pl["name"] for pl in json.loads(p.read_text()).get("placements", []) if "name" in pl)
    lines = [f'"{c} "' for c in COMMANDS] + [f'"//{n}"' for n in sorted(names)]
    path.write_text("\n".join(lines) + "\n")


def main():
    out = pathlib.Path(sys.argv[1])
    for kind in ("content", "driver", "media"):
        (out / kind).mkdir(parents=True, exist_ok=True)
    fixture_seeds(out / "content")
    shipped_seeds(out / "content")
    driver_seeds(out / "driver")
    media_seeds(out / "media")
    driver_dict(out / "driver.dict")


if __name__ == "__main__":
    main()
