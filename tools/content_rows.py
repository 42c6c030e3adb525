"""The species pages' rows and the cultural panels' rows, read from the app itself: `fieldguide --dump-rows`
prints the C++ page tables as JSON, so the generator lays out each page with the very bounds the app scrolls it
within, and no copy of them is kept here."""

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

# A cultural panel: its class, the species screen it stands with, and the lower bound of its list.
PanelRow = namedtuple("PanelRow", "panel_class screen lower")

# pages: species screen label -> PageRow; panels: the PanelRows, in the app's order.
Rows = namedtuple("Rows", "pages panels")


def _row(kind, fields, given, where):
    if set(given) != set(fields):
        raise GenError(f"{where}: a {kind.__name__} row has the fields {sorted(given)}, not {sorted(fields)}")
    return kind(**{k: tuple(v) if isinstance(v, list) else v for k, v in given.items()})


def parse(text, where):
    """The rows of a --dump-rows output."""
    try:
        dump = json.loads(text)
        pages = [_row(PageRow, PageRow._fields, p, where) for p in dump["species_pages"]]
        panels = [_row(PanelRow, PanelRow._fields, p, where) for p in dump["cultural_panels"]]
    except (ValueError, KeyError, TypeError) as e:
        raise GenError(f"{where}: not the rows of --dump-rows ({e})") from e
    by_screen = {row.screen: row for row in pages}
    if len(by_screen) != len(pages):
        raise GenError(f"{where}: two page rows for one species screen")
    return Rows(by_screen, panels)


def load(fieldguide):
    """The rows that the program at `fieldguide` prints."""
    if not fieldguide.is_file():
        raise GenError(f"no program at {fieldguide} to read the page rows from: build it first (./dev test), or "
                       "name it with --fieldguide PATH")
    try:
        done = subprocess.run([str(fieldguide), "--dump-rows"], capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise GenError(f"{fieldguide} --dump-rows: {e}") from e
    if done.returncode != 0:
        said = done.stderr.strip().splitlines()
        raise GenError(f"{fieldguide} --dump-rows exited {done.returncode}" + (f": {said[0]}" if said else ""))
    return parse(done.stdout, f"{fieldguide} --dump-rows")
