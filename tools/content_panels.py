"""The pull-out panels of the stand-in content: the credits on the start screens, the riparian areas' panel, the
observation help and the panels of a species' names. Each rests shut on frame 1, its sheet slides up to its open
frame and down again; the frames, the buttons and the help's scroll bounds are its row's in the app.
"""

from content_draw import (COLOURS, GenError, PAGE_FILL, STAGE_H, STAGE_W, TEXT_DARK, TEXT_SMALL, TEXT_SOFT, WHITE,
                          WIDE_W, WIDE_X, back_looks, num, place, shades, slug)
from content_pages import CARD_TOP, CONTENT_W, FOOT

# The observation help stands with its pull tab at the foot of the screen; its text scrolls in its own coordinates.
HOW_TO_MAP_Y = 670
# The riparian panel's timeline runs on past its open frame to this last frame, which it stops on.
RIPARIAN_FRAMES = 14
SHEET_TOP = 120  # stage y of the top of an open sheet that covers the screen below the title bar


def slide(symbol, x, start, stop, frames):
    """Placements of a sheet moving from y `start` to `stop` over the given frames, easing out."""
    out = []
    n = len(frames)
    for i, f in enumerate(frames, 1):
        t = 1 - (1 - i / (n + 1)) ** 2
        out.append({"symbol": symbol, "frames": f, "x": num(x), "y": num(start + (stop - start) * t)})
    return out


def sheet(b, name, w, h, heading, lines, colour):
    """The face of a pull-out panel's sheet: a box with a heading and lines of text, edged in its tab's colour."""
    lib = b.lib
    parts = [place(lib.box(w, h, PAGE_FILL, 14, colour))]
    head, head_h = lib.text(f"{name}_heading", heading, 26, w - 40, colour, True)
    parts.append(place(head, 20, 18))
    y = 18 + head_h + 14
    for i, line in enumerate(lines, 1):
        t, t_h = lib.text(f"{name}_line{i}", line, 20, w - 40, TEXT_DARK)
        parts.append(place(t, 20, y))
        y += t_h + 12
    if y > h:
        raise GenError(f"the sheet {name} runs {y - h} below its box")
    return lib.clip(name, parts)


def done_button(b, key):
    """The button that closes a panel, in its tab's colour."""
    return b.lib.button(f"BtnPanelDone_{key}", "Done: close the panel", WIDE_W, 60, shades(COLOURS[key]))


def panel_row(b, name):
    if name not in b.m.rows.pull_outs:
        raise GenError(f"the app has no pull-out panel row for '{name}'")
    return b.m.rows.pull_outs[name]


def pull_out(b, name, shut, sheet_symbol, sheet_x, down_y, up_y, open_parts, mask=None, frames=None,
             open_sheet=None):
    """A PullOutPanel as its row sets it: `shut` on frame 1, the sheet sliding from `down_y` up to `up_y` over
    frames 2 to the open frame, `open_parts` on the open frame (over `open_sheet`, the sheet by default), then the
    sheet sliding down again. A panel with a return frame ends on it, and its script sends it on to frame 1, so
    that frame shows nothing; any other runs on to its last frame, `frames`."""
    row = panel_row(b, name)
    open_frame, returns = row.open_frame, row.return_frame != 0
    frames = row.return_frame if returns else frames
    last_slide = frames - 1 if returns else frames
    parts = list(shut)
    parts += slide(sheet_symbol, sheet_x, down_y, up_y, list(range(2, open_frame)))
    parts.append(place(open_sheet or sheet_symbol, sheet_x, up_y, frames=open_frame))
    parts += open_parts
    parts += slide(sheet_symbol, sheet_x, up_y, down_y, list(range(open_frame + 1, last_slide + 1)))
    clip = b.lib.clip(name, parts, frames)
    if mask:
        b.lib.symbols[clip]["mask"] = [num(v) for v in mask]
    return clip


def riparian_panel(b):
    """About riparian areas: a short intro with a pull tab; the sheet slides up over the screen and back."""
    lib = b.lib
    intro, _ = lib.text("RiparianIntro", "Riparian areas are the green strips of land along streams, rivers, lakes "
                        "and wetlands, where water and land meet. More kinds of animals live in them than anywhere "
                        "else in the region.", 22, 400, TEXT_DARK)
    colour = COLOURS["amphibians"]
    pull = lib.button("BtnRiparianPull", "Read about riparian areas", WIDE_W, 64, shades(colour))
    h = STAGE_H - SHEET_TOP - 10
    face = sheet(b, "RiparianSheet", 460, h, "About riparian areas", [
        "A riparian area is the land next to water: the banks, flood plains and wet meadows that a stream or "
        "river shapes and feeds.",
        "Its trees and shrubs shade the water and keep it cool for fish; their roots hold the banks together.",
        "Birds nest in its thickets, mammals travel along it, frogs and salamanders breed in its pools.",
        "Restoring a riparian area means planting native willows and cottonwoods, fencing out cattle and giving "
        "the river room to flood.",
        "(Stand-in text: the authored panel tells more.)"], colour)
    done = done_button(b, "amphibians")
    name = "ShowMeRiparianSlider_mc_1312"
    row = panel_row(b, name)
    shut = [place(intro, WIDE_X, 150), place(pull, WIDE_X, 690, row.open_button, 1)]
    open_parts = [place(done, WIDE_X, SHEET_TOP + h - 76, row.close_button, row.open_frame)]
    return pull_out(b, name, shut, face, 10, STAGE_H, SHEET_TOP, open_parts, frames=RIPARIAN_FRAMES)


def how_to_map_panel(b):
    """The observation help: a pull tab at the foot of the screen; open, its HowToMap text scrolls under the
    sheet's header, within the panel's mask."""
    lib = b.lib
    y0 = HOW_TO_MAP_Y
    name = "HowToMapObsSlider_1392"
    row = panel_row(b, name)
    if row.scroller is None:
        raise GenError(f"the pull-out panel {name} scrolls no help text")
    help_text, upper, lower = row.scroller
    top_local = SHEET_TOP - y0
    header_h = 70
    h = STAGE_H - SHEET_TOP
    content_bottom = STAGE_H - y0 - 8 - lower
    steps = [
        "1. Note where you are: the nearest stream, road or trail, and what you see around you.",
        "2. Open the web map with the button on this screen and find the place; zoom in until you can tell the "
        "bank you stood on.",
        "3. Read the latitude and longitude of the place from the map.",
        "4. Open the report form, say which animal you saw, how many, and when, and give the place.",
        "5. Send the report. Thank you: every report helps to look after the riparian areas.",
    ]
    text_parts = [place(lib.box(440, content_bottom, WHITE, 10, COLOURS["neutral"]), 20, 0)]
    hint, hint_h = lib.text("HowToMapHint", "Drag the help up and down to read it all.", 20, 400, TEXT_SOFT)
    text_parts.append(place(hint, 40, 16))
    y = 16 + hint_h + 18
    for i, step in enumerate(steps, 1):
        t, t_h = lib.text(f"HowToMapStep{i}", step, 20, 400, TEXT_DARK)
        text_parts.append(place(t, 40, y))
        y += t_h + 18
    end, end_h = lib.text("HowToMapEnd", "End of the help.", 20, 400, TEXT_SOFT)
    end_y = content_bottom - end_h - 4
    text_parts.append(place(end, 40, end_y))
    if y > end_y:
        raise GenError("the observation help runs below its box")
    content = lib.clip("HowToMapText", text_parts)
    # The sheet, its header and its Done are in the colour of the tab that opens them.
    colour = COLOURS["start"]
    title, _ = lib.text("HowToMapHeader_title", "How to map an observation", 20, 320, WHITE, True)
    header = lib.clip("HowToMapHeader", [place(lib.box(460, header_h, colour, 14)), place(title, 16, 22)])
    done_looks = back_looks(colour)
    done = lib.button("BtnDoneSmall", "Done", 100, 50, *done_looks, size=TEXT_SMALL)
    blank = lib.box(460, h, PAGE_FILL, 14, colour)
    # While it slides the sheet carries the help as it lies open, under its header.
    face = lib.clip("HowToMapSheet", [place(blank), place(content, -10, upper - top_local), place(header)])
    tab = lib.button("BtnHowToMapPull", "How to map an observation", WIDE_W, 64, shades(colour))
    shut = [place(tab, WIDE_X, 10, row.open_button, 1)]
    at = row.open_frame
    open_parts = [place(content, 0, upper, help_text, at), place(header, 10, top_local, frames=at),
                  place(done, 360, top_local + 10, row.close_button, at)]
    mask = [0, top_local, STAGE_W, STAGE_H - SHEET_TOP]
    return pull_out(b, name, shut, face, 10, STAGE_H - y0, top_local, open_parts, mask,
                    open_sheet=lib.clip("HowToMapSheetOpen", [place(blank)]))


def credits_panel(b):
    """The credits: a button on the start screens whose sheet slides up over the start menu. Its coordinates
    start at the button, which stands where the start screens place the panel."""
    lib = b.lib
    x0, y0 = WIDE_X, 696
    top = 190
    h = STAGE_H - top - 10
    face = sheet(b, "CreditsSheet", 460, h, "Credits", [
        "A field guide to the wildlife of the riparian areas of the region.",
        "Made by VTRC. Names, words and cultural notes: the Tovash and Hedravan peoples.",
        "Texts, pictures and calls: stand-ins until the authored content comes.",
        "Thank you to everyone who restores and looks after the riparian areas."], COLOURS["neutral"])
    open_btn = lib.button("BtnCredits", "Credits", WIDE_W, 56, shades(COLOURS["neutral"]))
    done = done_button(b, "neutral")
    name = "CreditsSlider_9"
    row = panel_row(b, name)
    shut = [place(open_btn, 0, 0, row.open_button, 1)]
    open_parts = [place(done, 0, top + h - 76 - y0, row.close_button, row.open_frame)]
    return pull_out(b, name, shut, face, 10 - x0, STAGE_H - y0, top - y0, open_parts), 56


# Pull-out panels of names that a species page places on its overview frame, under everything else there:
# class -> (the species screen, what the sheet says). The sheet rises from the tab to just under the page's tabs.
NAMES_PANELS = {
    "AmericanwidgeonNamesSlider_607": ("Widgeon", [
        "English: American Wigeon, also called the baldpate for the white crown of the drake.",
        "Tovash: (stand-in) the name the Tovash give the wigeon.",
        "Hedravan: (stand-in) the name the Hedravan give the wigeon.",
        "Hear the words in the pronunciation guides of the cultural notes."]),
}
NAMES_TAB_H = 56
# The tab stands at the foot of the overview; the open sheet's top edge shows under the page's tabs.
NAMES_RISE = STAGE_H - FOOT - NAMES_TAB_H - CARD_TOP


def names_panel(b, panel_class, common, key):
    """A pull-out panel of a species' names, as a box the page places: (symbol, height of its shut face). The
    tab is its shut face; the sheet slides up over the page from the foot of the screen and back."""
    lib = b.lib
    if panel_class not in NAMES_PANELS:
        raise GenError(f"no pull-out panel of names is made for '{panel_class}'")
    _, lines = NAMES_PANELS[panel_class]
    row = panel_row(b, panel_class)
    h = NAMES_RISE + NAMES_TAB_H + FOOT
    face = sheet(b, f"{panel_class}_sheet", CONTENT_W, h, f"Names of the {common}", lines, COLOURS[key])
    tab = lib.button(f"BtnNames_{slug(common)}", f"Names of the {common}", WIDE_W, NAMES_TAB_H,
                     shades(COLOURS[key]))
    done = done_button(b, key)
    shut = [place(tab, 20, 0, row.open_button, 1)]
    open_parts = [place(done, 20, -NAMES_RISE + h - 76, row.close_button, row.open_frame)]
    clip = pull_out(b, panel_class, shut, face, 0, NAMES_TAB_H + FOOT, -NAMES_RISE, open_parts)
    return clip, NAMES_TAB_H
