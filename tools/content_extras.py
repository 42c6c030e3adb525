"""The clips of the Visit, Observe, Activities and cultural-notes branches in the stand-in content.

Each builder takes the generator's Builder and returns the symbol it made; gen_content.py places them on the
root. The bounds below are those the app scrolls each content within, so that every scrolled text is as tall as
its range: at the upper bound its first line shows, at the lower bound its last.
"""

import sys

# Classes of these branches whose behaviour the app implements.
IMPLEMENTED = {
    "MenuMainMitigation_1318", "LocatorMap_mc_1330",
    "LLB1Pages_1347", "LLB2Pages_1358", "LFR1Pages_1378", "LFR2Page", "LFR3Pages_1370", "LFR4Pages_1362",
    "LFR5Pages_1366",
    "HowToMapObsSlider_1392", "CreditsSlider_9", "ShowMeRiparianSlider_mc_1312", "AmericanwidgeonNamesSlider_607",
    "CultureTxt_mc_1303", "ClimateChangeTxt_mc_1307", "CultureNoteSlider_1304",
    "Pronunciation_mc_1382", "Pronunciation2_mc_1384", "HedravanPronunciation_mc_1386",
    "HedravanPronunciation2_mc_1388",
    "dragPronunciationDesc_mc_1383", "dragPronunciation2Desc_mc_1385", "dragHedrPronunciationDesc_mc_1387",
    "dragHedravanPronunciation2Desc_mc_1389",
    "SpeciesCount_mc_1406", "TrackID_mc_1410", "Tovash_mc_1416",
}

# Area pages: (upper, lower) of the description, wildlife and habitat, in the page's coordinates; None: that text
# is not scrolled and fits the screen.
AREA_BOUNDS = {
    "LFR1": ((-300, -750), (-300, -750), (-300, -700)),
    "LFR2": ((-300, -750), (-300, -750), (-300, -750)),
    "LFR3": ((-300, -900), (-300, -750), (-300, -750)),
    "LFR4": ((-300, -750), (-300, -950), (-300, -700)),
    "LFR5": ((-300, -950), (-300, -750), None),
    "LLB1": ((-300, -750), (-300, -750), (-300, -2200)),
    "LLB2": ((-300, -750), (-300, -750), (-300, -900)),
}
AREA_TEXTS = [  # frame, content instance, what it tells
    (2, "LLB1DescDrag", "description"),
    (3, "LLB1WildlifeDrag", "wildlife"),
    (4, "LLB1HabitatDrag", "habitat"),
]
AREA_TABS = [  # button, caption, width, the page's own label it shows
    ("LLB1Photo", "Photo", 90, "LLB1"),
    ("LLB1Desc", "Description", 150, "LLB1Desc"),
    ("LLB1Wildlife", "Wildlife", 110, "LLB1Wildlife"),
    ("LLB1Habitat", "Habitat", 110, "LLB1Habitat"),
]
AREA_LABELS = {label: i + 1 for i, (_, _, _, label) in enumerate(AREA_TABS)}
TAB_Y, TAB_H, TAB_STRIP_H = 116, 46, 62

# Pronunciation pages: the lower bound of each page's content (the upper is -250 on all) and where Pron leads.
PRONUNCIATION_UPPER = -250
PRONUNCIATION_BOUNDS = {
    "TovashPronounce1": (-2500, "TovashPronounce2"),
    "TovashPronounce2": (-3000, "TovashPronounce1"),
    "HedrPronounce1": (-3500, "HedrPronounce2"),
    "HedrPronounce2": (-4000, "HedrPronounce1"),
}
SYLLABLES = {
    "Tovash": ["ta", "ko", "vi", "sha", "ne", "lu", "mo", "ri", "pa", "we", "su", "ke"],
    "Hedravan": ["he", "dra", "an", "ku", "sel", "to", "mi", "ga", "ro", "yi", "na", "bes"],
}
MEANINGS = [
    "water", "river", "creek", "lake", "marsh", "willow", "cottonwood", "fish", "salmon", "trout", "beaver", "otter",
    "mink", "bear", "deer", "elk", "moose", "coyote", "wolf", "fox", "owl", "hawk", "eagle", "heron", "duck",
    "goose", "swan", "frog", "toad", "snake", "turtle", "mouse", "muskrat", "bat", "rain", "snow", "sun", "moon",
    "stone", "tree", "grass", "reed", "berry", "nest", "egg", "feather", "track", "trail",
]

# The texts that scroll themselves inside a masked box under the title bar: (upper, lower) of dragMe.
TEXT_BOX_Y, TEXT_BOX_H = 110, 690
CULTURE_BOUNDS = (250, -3500)
CLIMATE_BOUNDS = (-10, -2300)

# The observation help stands with its pull tab at the foot of the screen; its HowToMap scrolls in its own
# coordinates between these bounds.
HOW_TO_MAP_Y = 670
HOW_TO_MAP_BOUNDS = (-470, -750)
SHEET_TOP = 120  # stage y of the top of an open sheet that covers the screen below the title bar

# Activity panels with buttons into other branches: panel clip -> (button, screen it leads to).
ACTIVITY_LINKS = {
    "SpeciesCount_mc_1406": [("restorationAreasBtn", "MitigationMenu"), ("ReportOb", "Observation")],
    "TrackID_mc_1410": [("ReportOb", "Observation"), ("IdentifyOb", "FieldGuideMenu")],
    "Tovash_mc_1416": [("LookUpId", "FieldGuideMenu"), ("Pronun", "TovashPronounce1"),
                       ("PronunHedr", "HedrPronounce1")],
}
# Buttons the content carries that nothing wires: placed hidden, so that no button on screen does nothing.
UNWIRED = {"Tovash_mc_1416": "CoyoteDesc"}


def _g(b):
    """The generator module that made the builder, whether it runs as the script or was imported, for its
    helpers and its look."""
    return sys.modules[type(b).__module__]


def hidden(placement):
    placement["visible"] = False
    return placement


def sound_button(b, name, caption, w, h, looks, sound):
    """A button like the generator's, that also plays a sound on every press."""
    g, lib = _g(b), b.lib
    size = g.fit_size(caption, w - 20, h - 8, (22, 20, 18))
    cap, cap_h = lib.text(name + "_caption", caption, size, w - 20, g.WHITE, True, "center")
    body = {"kind": "button"}
    for state, fill in zip(("up", "over", "down"), looks):
        body[state] = [g.layer(lib.box(w, h, fill, 12)), g.layer(cap, 10, (h - cap_h) / 2)]
    body["hit"] = [0, 0, g.num(w), g.num(h)]
    body["sound"] = sound
    return lib.add(name, body)


def tone(b, hz, seconds=0.8):
    return b.lib.add(f"Tone{hz}Hz", {"kind": "sound", "tone": hz, "length": seconds})


def column(b, name, top, bottom, heading, intro, topic, buttons=(), x=20, width=440):
    """A scrolled text: a box from `top` to `bottom` with a heading, an intro, optional buttons (instance name,
    symbol, height) and then parts of placeholder text spread down to its end, so no position shows it empty.
    Returns the placements, for the caller to make the clip."""
    g, lib = _g(b), b.lib
    colour = g.COLOURS["neutral"]
    parts = [g.place(lib.box(width, bottom - top, g.WHITE, 10, colour), x, top)]
    head, head_h = lib.text(f"{name}_heading", heading, 24, width - 40, colour, True)
    parts.append(g.place(head, x + 20, top + 16))
    y = top + 16 + head_h + 10
    lead, lead_h = lib.text(f"{name}_intro", intro, 20, width - 40, g.TEXT_DARK)
    parts.append(g.place(lead, x + 20, y))
    y += lead_h + 16
    for instance, symbol, h in buttons:
        parts.append(g.place(symbol, x + (width - _g(b).WIDE_W) / 2, y, instance))
        y += h + 14
    end = bottom - 48
    steps = max(1, int((end - y) // 230))
    for i in range(1, steps + 1):
        at = y + (end - y) * (i - 1) / steps if steps > 1 else y
        if i == steps:
            text = f"End of the {topic}."
            at = end
        else:
            text = (f"Part {i} of the {topic}. This paragraph stands in for the authored text; its words and "
                    "pictures come with the content.")
        t, _ = lib.text(f"{name}_part{i}", text, 20, width - 40, g.TEXT_SOFT)
        parts.append(g.place(t, x + 20, at))
    return parts


def num(v):
    r = round(v, 1)
    return int(r) if r == int(r) else r


def slide(symbol, x, start, stop, frames):
    """Placements of a sheet moving from y `start` to `stop` over the given frames, easing out."""
    out = []
    n = len(frames)
    for i, f in enumerate(frames, 1):
        t = 1 - (1 - i / (n + 1)) ** 2
        out.append({"symbol": symbol, "frames": f, "x": num(x), "y": num(start + (stop - start) * t)})
    return out


def sheet(b, name, w, h, heading, lines):
    """The face of a pull-out panel's sheet: a box with a heading and lines of text."""
    g, lib = _g(b), b.lib
    colour = g.COLOURS["neutral"]
    parts = [g.place(lib.box(w, h, g.PAGE_FILL, 14, colour))]
    head, head_h = lib.text(f"{name}_heading", heading, 26, w - 40, colour, True)
    parts.append(g.place(head, 20, 18))
    y = 18 + head_h + 14
    for i, line in enumerate(lines, 1):
        t, t_h = lib.text(f"{name}_line{i}", line, 20, w - 40, g.TEXT_DARK)
        parts.append(g.place(t, 20, y))
        y += t_h + 12
    if y > h:
        raise g.GenError(f"the sheet {name} runs {y - h} below its box")
    return lib.clip(name, parts)


def pull_out(b, name, shut, open_frame, frames, returns, sheet_symbol, sheet_x, down_y, up_y, open_parts, mask=None):
    """A PullOutPanel of `frames` frames: `shut` on frame 1, the sheet sliding from `down_y` up to `up_y` over
    frames 2 to the open frame, `open_parts` on the open frame, then the sheet sliding down again. A panel that
    `returns` has a last frame whose script sends it on to frame 1, which therefore shows nothing."""
    g = _g(b)
    last_slide = frames - 1 if returns else frames
    parts = list(shut)
    parts += slide(sheet_symbol, sheet_x, down_y, up_y, list(range(2, open_frame)))
    parts.append(g.place(sheet_symbol, sheet_x, up_y, frames=open_frame))
    parts += open_parts
    parts += slide(sheet_symbol, sheet_x, up_y, down_y, list(range(open_frame + 1, last_slide + 1)))
    clip = b.lib.clip(name, parts, frames)
    if mask:
        b.lib.symbols[clip]["mask"] = [g.num(v) for v in mask]
    return clip


# ---------------------------------------------------------------------------------------------------------------
# Visit branch

def visit_list(b, upper, lower):
    """The Visit list: the locator map and the seven areas, one wide button each, authored at its upper bound."""
    g, lib = _g(b), b.lib
    targets = ["MitigationLocator"] + sorted(a for a, _ in g.AREAS)
    top, pitch, row, height = b.list_geometry(len(targets), upper, lower, g.STAGE_H)
    name = "MenuMainMitigation_1318"
    parts = [g.place(lib.box(g.STAGE_W, height, g.tint(g.COLOURS["neutral"])))]
    about = {"MitigationLocator": "All seven areas on one map"}
    for i, target in enumerate(targets):
        y = top + i * pitch
        button = "Locator" if target == "MitigationLocator" else target
        parts.append(g.place(b.wide_button(target, "neutral", h=row), g.WIDE_X, y, button))
        note = about.get(target, "Photo, description, wildlife and habitat")
        t, _ = lib.text(f"VisitNote_{g.slug(note)}", note, 18, g.WIDE_W, g.TEXT_SOFT, False, "center")
        parts.append(g.place(t, g.WIDE_X, y + row + 8))
    return lib.clip(name, parts)


LOCATOR_SPOTS = [  # button, area, x, y within the map
    ("LLB1mapbtn", "LLB1", 20, 90), ("LLB2", "LLB2", 290, 160), ("LFR1", "LFR1", 20, 250), ("LFR2", "LFR2", 290, 320),
    ("LFR3", "LFR3", 20, 410), ("LFR4", "LFR4", 290, 480), ("LFR5", "LFR5", 20, 550),
]


def locator_map(b):
    """The locator map: a river winding down the valley and a button at each area."""
    g, lib = _g(b), b.lib
    w, h = 440, 620
    parts = [g.place(lib.box(w, h, g.tint(g.COLOURS["amphibians"]), 10, g.COLOURS["amphibians"]))]
    legend, _ = lib.text("LocatorLegend", "Tap an area to open its page", 20, w - 40, g.TEXT_DARK, True, "center")
    parts.append(g.place(legend, 20, 14))
    lake = lib.box(200, 40, g.tint(g.COLOURS["fish"]), 20, g.COLOURS["fish"])
    parts.append(g.place(lake, 120, 50))
    reach = lib.box(44, 60, g.COLOURS["fish"], 18)
    for i in range(9):
        parts.append(g.place(reach, 198 + (30 if i % 4 in (1, 2) else -30 if i % 4 == 3 else 0), 80 + i * 60))
    for button, area, x, y in LOCATOR_SPOTS:
        caption = f"Area {area}"
        sym = lib.button(f"BtnMap_{area}", caption, 130, 50, g.shades(g.COLOURS["neutral"]))
        parts.append(g.place(sym, x, y, button))
    return lib.clip("LocatorMap_mc_1330", parts)


def area_page(b, area, page_class):
    """An AreaPage: photo, description, wildlife and habitat under a title bar and four tabs. The texts scroll
    under the bar and the tabs; each is authored at its upper bound."""
    g, m, lib = _g(b), b.m, b.lib
    colour = g.COLOURS["neutral"]
    window_top = g.HEADER_H + TAB_STRIP_H + 4
    parts = [g.place(lib.box(g.STAGE_W, g.STAGE_H, g.PAGE_FILL))]
    parts.append(g.place(area_photo(b, area), 20, window_top + 14, frames=1))
    for (frame, instance, topic), bounds in zip(AREA_TEXTS, AREA_BOUNDS[area]):
        if bounds:
            upper, lower = bounds
            top, bottom, y = window_top - upper, g.STAGE_H - lower - 8, upper
        else:
            top, bottom, y = window_top, g.STAGE_H - 8, 0
        heading = f"{area}: {topic}"
        intro = (f"The {topic} of restoration area {area}." +
                 (" Drag the text up and down to read it all." if bounds else ""))
        text = lib.clip(f"Area{area}_{instance}", column(b, f"Area{area}_{instance}", top, bottom, heading, intro,
                                                          f"{topic} of area {area}"))
        parts.append(g.place(text, 0, y, instance, frame))
    parts.append(g.place(lib.box(g.STAGE_W, g.HEADER_H, colour)))
    parts.append(b.title_text(page_class, m.titles[area]))
    parts.append(g.place(lib.box(g.STAGE_W, TAB_STRIP_H, g.BOTTOM_BAR_FILL), 0, g.HEADER_H))
    x, spots = 4, []
    for button, caption, w, label in AREA_TABS:
        spots.append((button, caption, w, label, x))
        x += w + 4
    for button, caption, w, label, x in spots:
        parts.append(g.place(lib.box(w, 6, colour, 3), x, TAB_Y + TAB_H + 2, frames=AREA_LABELS[label]))
    for button, caption, w, label, x in spots:
        sym = lib.button(f"BtnAreaTab_{g.slug(caption)}", caption, w, TAB_H, g.shades(colour), sizes=(18,))
        parts.append(g.place(sym, x, TAB_Y, button))
    parts.append(hidden(g.place(b.back_button("MitigationMenu", "neutral"), g.BACK[0], g.BACK[1], "MitMenuRtn_btn")))
    return lib.clip(page_class, parts, 4, dict(AREA_LABELS))


def area_photo(b, area):
    """A stand-in photo: sky, hills and water, with a caption."""
    g, lib = _g(b), b.lib
    i = sorted(AREA_BOUNDS).index(area)
    parts = [g.place(lib.box(440, 300, g.mix("#bcd8ee", "#ffffff", i / 14), 10)),
             g.place(lib.box(440, 140, g.mix(g.COLOURS["amphibians"], "#ffffff", 0.2 + i / 20), 40), 0, 140),
             g.place(lib.box(440, 50, g.COLOURS["fish"], 10), 0, 250)]
    cap, _ = lib.text(f"AreaPhotoCaption_{area}", f"Photo of restoration area {area} (stand-in)", 20, 440, g.TEXT_SOFT,
                      False, "center")
    parts.append(g.place(cap, 0, 316))
    hint, _ = lib.text("AreaPhotoHint", "Tap Description, Wildlife or Habitat to read about the area.", 20, 440,
                       g.TEXT_DARK, False, "center")
    parts.append(g.place(hint, 0, 360))
    return lib.clip(f"AreaPhoto_{area}", parts)


# ---------------------------------------------------------------------------------------------------------------
# Texts, pronunciation guides and pull-out panels

def text_screen(b, label):
    """The clip of a screen that shows one text or panel: (symbol, instance name, x, y)."""
    if label == "CulturalNotes":
        return cultural_notes(b), "CultureTxt", 0, TEXT_BOX_Y
    if label == "ClimateChange":
        return climate_text(b), "ClimateChangeTxt", 0, TEXT_BOX_Y
    if label == "RiparianAreas":
        return riparian_panel(b), "ShowMeRiparianSlider", 0, 0
    raise _g(b).GenError(f"no clip for the text screen '{label}'")


def masked_text(b, name, heading_parts, content, y):
    g = _g(b)
    clip = b.lib.clip(name, heading_parts + [g.place(content, 0, y, "dragMe")])
    b.lib.symbols[clip]["mask"] = [0, 0, g.STAGE_W, TEXT_BOX_H]
    return clip


def cultural_notes(b):
    """The cultural notes: a heading picture above, and the text with the links to both pronunciation guides,
    which slides up over it."""
    g, lib = _g(b), b.lib
    upper, lower = CULTURE_BOUNDS
    links = [(button, b.wide_button(target, "neutral", h=64), 64)
             for button, target in (("PronunTvs1", "TovashPronounce1"), ("PronunHedr1", "HedrPronounce1"))]
    notes = lib.clip("CultureNoteSlider_1304", column(
        b, "CultureNotes", 0, TEXT_BOX_H - lower - 8, "Notes on the Tovash and Hedravan peoples",
        "How the two peoples of the region name and know the animals of its riparian areas. Hear the words in "
        "the pronunciation guides:", "cultural notes", links))
    colour = g.COLOURS["start"]
    title, _ = lib.text("CultureTitle", "Cultural notes", 30, 400, g.WHITE, True, "center")
    sub, _ = lib.text("CultureSubtitle", "Drag the text up to read on", 20, 400, g.WHITE, False, "center")
    heading = [g.place(lib.box(440, upper - 24, colour, 14), 20, 10), g.place(title, 40, 70), g.place(sub, 40, 130)]
    return masked_text(b, "CultureTxt_mc_1303", heading, notes, upper)


def climate_text(b):
    g, lib = _g(b), b.lib
    upper, lower = CLIMATE_BOUNDS
    text = lib.clip("ClimateChangeText", column(
        b, "ClimateText", -upper + 4, TEXT_BOX_H - lower - 8, "Climate change and riparian areas",
        "What a warmer climate means for the streams, rivers and wetlands of the region, and for the animals "
        "that live along them. Drag the text up and down to read it all.", "climate-change text"))
    return masked_text(b, "ClimateChangeTxt_mc_1307", [], text, upper)


def pronunciation_page(b, label, language, page_no, page_class, content_class):
    """A pronunciation page: its words, each a button that says it, scroll under the title bar; the Pron link to
    the guide's other page leads the words."""
    g, m, lib = _g(b), b.m, b.lib
    lower, other = PRONUNCIATION_BOUNDS[label]
    upper = PRONUNCIATION_UPPER
    colour = g.COLOURS["neutral"]
    top, bottom = g.HEADER_H - upper, g.STAGE_H - lower - 8
    parts = [g.place(lib.box(440, bottom - top, g.WHITE, 10, colour), 20, top)]
    pron = b.wide_button(other, "neutral", h=64)
    parts.append(g.place(pron, g.WIDE_X, top + 16, "Pron"))
    intro, intro_h = lib.text(f"{content_class}_intro", f"Tap a word to hear how it is said in {language}. Drag "
                              "the page up and down for more words. (Stand-in words and tones.)", 20, 400,
                              g.TEXT_DARK)
    y = top + 92
    parts.append(g.place(intro, g.WIDE_X, y))
    y += intro_h + 16
    syl = SYLLABLES[language]
    pitch, i = 72, (page_no - 1) * 60
    looks = g.shades(g.COLOURS["start"])
    while y + pitch < bottom - 60:
        word = syl[(i * 5) % len(syl)] + syl[(i * 7 + 3) % len(syl)] + (syl[(i * 3 + 1) % len(syl)] if i % 3 else "")
        meaning = MEANINGS[i % len(MEANINGS)]
        sound = tone(b, 220 + 10 * (i % 60))
        btn = sound_button(b, f"BtnWord_{language}{i}", f"{word}: {meaning}", 400, 58, looks,
                           sound)
        parts.append(g.place(btn, g.WIDE_X, y))
        y += pitch
        i += 1
    end, _ = lib.text(f"{content_class}_end", f"End of page {page_no} of the {language} guide.", 20, 400, g.TEXT_SOFT)
    parts.append(g.place(end, g.WIDE_X, bottom - 44))
    content = lib.clip(content_class, parts)
    page = [g.place(lib.box(g.STAGE_W, g.STAGE_H, g.PAGE_FILL)), g.place(content, 0, upper, "CoyoteDescDrag"),
            g.place(lib.box(g.STAGE_W, g.HEADER_H, colour)), b.title_text(page_class, m.titles[label])]
    return lib.clip(page_class, page)


def riparian_panel(b):
    """About riparian areas: a short intro with a pull tab; the sheet slides up over the screen and back."""
    g, lib = _g(b), b.lib
    intro, _ = lib.text("RiparianIntro", "Riparian areas are the green strips of land along streams, rivers, lakes "
                        "and wetlands, where water and land meet. More kinds of animals live in them than anywhere "
                        "else in the region.", 22, 400, g.TEXT_DARK)
    pull = lib.button("BtnRiparianPull", "Read about riparian areas", g.WIDE_W, 64, g.shades(g.COLOURS["amphibians"]))
    h = g.STAGE_H - SHEET_TOP - 10
    face = sheet(b, "RiparianSheet", 460, h, "About riparian areas", [
        "A riparian area is the land next to water: the banks, flood plains and wet meadows that a stream or "
        "river shapes and feeds.",
        "Its trees and shrubs shade the water and keep it cool for fish; their roots hold the banks together.",
        "Birds nest in its thickets, mammals travel along it, frogs and salamanders breed in its pools.",
        "Restoring a riparian area means planting native willows and cottonwoods, fencing out cattle and giving "
        "the river room to flood.",
        "(Stand-in text: the authored panel tells more.)"])
    done = lib.button("BtnPanelDone", "Done: close the panel", g.WIDE_W, 60, g.shades(g.COLOURS["neutral"]))
    shut = [g.place(intro, g.WIDE_X, 150), g.place(pull, g.WIDE_X, 690, "AboutRiparianPull", 1)]
    open_parts = [g.place(done, g.WIDE_X, SHEET_TOP + h - 76, "AboutRiparianClosePull", 8)]
    return pull_out(b, "ShowMeRiparianSlider_mc_1312", shut, 8, 14, False, face, 10, g.STAGE_H, SHEET_TOP, open_parts)


def how_to_map_panel(b):
    """The observation help: a pull tab at the foot of the screen; open, its HowToMap text scrolls under the
    sheet's header, within the panel's mask."""
    g, lib = _g(b), b.lib
    y0 = HOW_TO_MAP_Y
    upper, lower = HOW_TO_MAP_BOUNDS
    top_local = SHEET_TOP - y0
    header_h = 70
    h = g.STAGE_H - SHEET_TOP
    content_bottom = g.STAGE_H - y0 - 8 - lower
    steps = [
        "1. Note where you are: the nearest stream, road or trail, and what you see around you.",
        "2. Open the web map with the button on this screen and find the place; zoom in until you can tell the "
        "bank you stood on.",
        "3. Read the latitude and longitude of the place from the map.",
        "4. Open the report form, say which animal you saw, how many, and when, and give the place.",
        "5. Send the report. Thank you: every report helps to look after the riparian areas.",
    ]
    text_parts = [g.place(lib.box(440, content_bottom, g.WHITE, 10, g.COLOURS["neutral"]), 20, 0)]
    y = 16
    for i, step in enumerate(steps, 1):
        t, t_h = lib.text(f"HowToMapStep{i}", step, 20, 400, g.TEXT_DARK)
        text_parts.append(g.place(t, 40, y))
        y += t_h + 18
    end, _ = lib.text("HowToMapEnd", "End of the help. Drag it up and down to read it all.", 20, 400, g.TEXT_SOFT)
    text_parts.append(g.place(end, 40, content_bottom - 44))
    if y > content_bottom - 50:
        raise g.GenError("the observation help runs below its box")
    content = lib.clip("HowToMapText", text_parts)
    title, _ = lib.text("HowToMapHeader_title", "How to map an observation", 20, 320, g.WHITE, True)
    header = lib.clip("HowToMapHeader", [g.place(lib.box(460, header_h, g.COLOURS["neutral"], 14)),
                                         g.place(title, 16, 22)])
    face = lib.clip("HowToMapSheet", [g.place(lib.box(460, h, g.PAGE_FILL, 14, g.COLOURS["neutral"])),
                                      g.place(header)])
    done = lib.button("BtnDoneSmall", "Done", 100, 50, g.shades(g.COLOURS["start"]))
    tab = lib.button("BtnHowToMapPull", "How to map an observation", g.WIDE_W, 64, g.shades(g.COLOURS["start"]))
    shut = [g.place(tab, g.WIDE_X, 10, "GTAbtRprn", 1)]
    open_parts = [g.place(content, 0, upper, "HowToMap", 18), g.place(header, 10, top_local, frames=18),
                  g.place(done, 360, top_local + 10, "DoneMenuLevel3_btn", 18)]
    mask = [0, top_local, g.STAGE_W, g.STAGE_H - SHEET_TOP]
    return pull_out(b, "HowToMapObsSlider_1392", shut, 18, 32, True, face, 10, g.STAGE_H - y0, top_local, open_parts,
                    mask)


def observation_intro(b, frame):
    """The words above the Observation screen's two links; returns the y below them."""
    g, lib = _g(b), b.lib
    t, h = lib.text("ObservationIntro", "Seen an animal of the riparian areas? Find the place on the web map, then "
                    "send a report with the form. The help at the foot of the screen tells how.", 20, 400,
                    g.TEXT_DARK)
    b.put(frame, t, g.WIDE_X, g.BODY_TOP)
    return g.BODY_TOP + h + 10


def credits_panel(b):
    """The credits: a button on the start screens whose sheet slides up over the start menu. Its coordinates
    start at the button, which stands where the start screens place the panel."""
    g, lib = _g(b), b.lib
    x0, y0 = g.WIDE_X, 696
    top = 190
    h = g.STAGE_H - top - 10
    face = sheet(b, "CreditsSheet", 460, h, "Credits", [
        "A field guide to the wildlife of the riparian areas of the region.",
        "Made by VTRC. Names, words and cultural notes: the Tovash and Hedravan peoples.",
        "Texts, pictures and calls: stand-ins until the authored content comes.",
        "Thank you to everyone who restores and looks after the riparian areas."])
    open_btn = lib.button("BtnCredits", "Credits", g.WIDE_W, 56, g.shades(g.COLOURS["neutral"]))
    done = lib.button("BtnPanelDone", "Done: close the panel", g.WIDE_W, 60, g.shades(g.COLOURS["neutral"]))
    shut = [g.place(open_btn, 0, 0, "GoToCredits", 1)]
    open_parts = [g.place(done, 0, top + h - 76 - y0, "DoneMenuLevel3_btn", 18)]
    return pull_out(b, "CreditsSlider_9", shut, 18, 32, True, face, 10 - x0, g.STAGE_H - y0, top - y0, open_parts), 56


# Pull-out panels of names that a species page places on its overview frame, under everything else there:
# class -> (open frame, frames, what the sheet says). The sheet rises from the tab to just under the page's tabs.
NAMES_PANELS = {
    "AmericanwidgeonNamesSlider_607": (22, 42, [
        "English: American Wigeon, also called the baldpate for the white crown of the drake.",
        "Tovash: (stand-in) the name the Tovash give the wigeon.",
        "Hedravan: (stand-in) the name the Hedravan give the wigeon.",
        "Hear the words in the pronunciation guides of the cultural notes."]),
}
NAMES_TAB_H = 56
NAMES_RISE = 560  # how far above its tab the open sheet's top stands


def names_panel(b, panel_class, common, key):
    """A pull-out panel of a species' names, as a box the page places: (symbol, height of its shut face). The
    tab is its shut face; the sheet slides up over the page from the foot of the screen and back."""
    g, lib = _g(b), b.lib
    if panel_class not in NAMES_PANELS:
        raise g.GenError(f"no pull-out panel of names is made for '{panel_class}'")
    open_frame, frames, lines = NAMES_PANELS[panel_class]
    h = NAMES_RISE + NAMES_TAB_H + 10
    face = sheet(b, f"{panel_class}_sheet", 460, h, f"Names of the {common}", lines)
    tab = lib.button(f"BtnNames_{g.slug(common)}", f"Names of the {common}", g.WIDE_W, NAMES_TAB_H,
                     g.shades(g.COLOURS[key]))
    done = lib.button("BtnPanelDone", "Done: close the panel", g.WIDE_W, 60, g.shades(g.COLOURS["neutral"]))
    shut = [g.place(tab, 20, 0, "NamesUp_btn", 1)]
    open_parts = [g.place(done, 20, -NAMES_RISE + h - 76, "DoneMenuLevel3_btn", open_frame)]
    clip = pull_out(b, panel_class, shut, open_frame, frames, True, face, -10, NAMES_TAB_H + 10, -NAMES_RISE,
                    open_parts)
    return clip, NAMES_TAB_H


# ---------------------------------------------------------------------------------------------------------------
# Activities

def activity_panel(b, name, title, about, height):
    """An activity panel that the root scrolls, as tall as its range; the panels with a class carry their buttons
    into the other branches near the top, where they show without scrolling."""
    g, lib = _g(b), b.lib
    buttons = [(button, b.wide_button(target, "neutral", h=64), 64) for button, target in ACTIVITY_LINKS.get(name, [])]
    parts = column(b, name, 0, height, title, about + (" Go on from here:" if buttons else ""),
                   f"{title} activity", buttons, x=0, width=460)
    if name in UNWIRED:
        parts.append(hidden(g.place(b.wide_button("FieldGuideMenu", "neutral", h=64), 20, 0, UNWIRED[name])))
    return lib.clip(name, parts)
