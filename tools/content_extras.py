"""The branches of the stand-in content beside the field guide: the Visit list, its locator map and area pages,
the observation screen, the activities, the cultural notes and climate text and the pronunciation guides; the
pull-out panels they show are content_panels.py's.

`branch_screens` places them on AppRoot; each other builder takes the Builder and returns the symbol it made. Each
scrolled text is laid out from the bounds of its row in the app, so that it is as tall as its range: at the upper
bound its first line shows, at the lower bound its last.
"""

from content_draw import (BACK, BODY_TOP, BOTTOM_BAR_FILL, COLOURS, GenError, HEADER_H, PAGE_FILL, STAGE_H, STAGE_W,
                          TEXT_DARK, TEXT_SMALL, TEXT_SOFT, TEXT_WIDE, WHITE, WIDE_W, WIDE_X, card_looks, layer, mix,
                          num, one_line, place, shades, slug, tint)
from content_panels import HOW_TO_MAP_Y, how_to_map_panel, riparian_panel
from content_screens import ACTIVITIES, AREAS, OBSERVATION_LINKS, PRONUNCIATION, TEXT_SCREENS

AREA_TOPICS = ["description", "wildlife", "habitat"]  # what the template's texts tell, in their order
# The tabs' captions and widths, in their order on screen: the photo's, then those of the template's texts.
AREA_TABS = [("Photo", 84), ("Description", 140), ("Wildlife", 100), ("Habitat", 100)]
AREA_TAB_MARGIN, AREA_TAB_GAP = 12, 8  # the strip's margins and gaps, as in the other strips and bars
TAB_Y, TAB_H, TAB_STRIP_H = 116, 46, 62

SYLLABLES = {
    "Tovash": ["ta", "ko", "vi", "sha", "ne", "lu", "mo", "ri", "pa", "we", "su", "ke"],
    "Hedravan": ["he", "dra", "an", "ku", "sel", "to", "mi", "ga", "ro", "yi", "na", "bes"],
}
MEANINGS = [
    "water", "river", "creek", "lake", "marsh", "willow", "cottonwood", "fish", "salmon", "trout", "beaver", "otter",
    "mink", "bear", "deer", "elk", "moose", "coyote", "wolf", "fox", "owl", "hawk", "eagle", "heron", "duck",
    "goose", "swan", "frog", "toad", "snake", "turtle", "mouse", "muskrat", "bat", "rain", "snow", "sun", "moon",
    "stone", "tree", "grass", "reed", "berry", "nest", "egg", "feather", "track", "trail",
    "pond", "bank", "gravel", "mud", "sand", "island", "waterfall", "rapids", "pool", "ice", "fog", "cloud",
    "wind", "thunder", "rainbow", "morning", "evening", "night", "summer", "winter", "alder", "birch", "aspen",
    "pine", "cedar", "sedge", "cattail", "moss", "fern", "flower", "seed", "root", "leaf", "bark", "log", "dam",
    "lodge", "den", "burrow", "wing", "tail", "claw", "paw", "fin", "shell", "antler", "hoof", "fur", "song",
    "dragonfly", "butterfly", "beetle", "snail", "crayfish", "mussel", "salamander", "lizard", "weasel", "skunk",
    "raccoon", "bobcat", "squirrel", "chipmunk", "vole", "shrew", "rabbit", "loon", "grebe", "kingfisher",
]

# The texts that scroll themselves inside a masked box under the title bar.
TEXT_BOX_Y, TEXT_BOX_H = 110, 690

# Buttons the content carries that nothing wires: placed hidden, so that no button on screen does nothing.
UNWIRED = {"Tovash_mc_1416": "CoyoteDesc"}


def hidden(placement):
    placement["visible"] = False
    return placement


def sound_button(b, name, caption, w, h, looks, sound):
    """A button like the generator's, that also plays a sound on every press."""
    lib = b.lib
    cap, cap_h = lib.text(name + "_caption", one_line(caption, w - 20, TEXT_WIDE), TEXT_WIDE, w - 20, WHITE, True,
                          "center")
    body = {"kind": "button"}
    for state, fill in zip(("up", "over", "down"), looks):
        body[state] = [layer(lib.box(w, h, fill, 12)), layer(cap, 10, (h - cap_h) / 2)]
    body["hit"] = [0, 0, num(w), num(h)]
    body["sound"] = sound
    return lib.add(name, body)


def tone(b, hz, seconds=0.8):
    return b.lib.add(f"Tone{hz}Hz", {"kind": "sound", "tone": hz, "length": seconds})


def column(b, name, top, bottom, heading, intro, topic, buttons=(), x=20, width=440):
    """A scrolled text: a box from `top` to `bottom` with a heading, an intro, optional buttons (instance name,
    symbol, height) and then parts of placeholder text spread down to its end, so no position shows it empty.
    Returns the placements, for the caller to make the clip."""
    lib = b.lib
    colour = COLOURS["neutral"]
    parts = [place(lib.box(width, bottom - top, WHITE, 10, colour), x, top)]
    head, head_h = lib.text(f"{name}_heading", heading, 24, width - 40, colour, True)
    parts.append(place(head, x + 20, top + 16))
    y = top + 16 + head_h + 10
    lead, lead_h = lib.text(f"{name}_intro", intro, 20, width - 40, TEXT_DARK)
    parts.append(place(lead, x + 20, y))
    y += lead_h + 16
    for instance, symbol, h in buttons:
        parts.append(place(symbol, x + (width - WIDE_W) / 2, y, instance))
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
        t, _ = lib.text(f"{name}_part{i}", text, 20, width - 40, TEXT_SOFT)
        parts.append(place(t, x + 20, at))
    return parts


# ---------------------------------------------------------------------------------------------------------------
# Visit branch

def visit_list(b, upper, lower):
    """The Visit list: the locator map and the seven areas, one wide button each with a note under it, authored at
    its upper bound."""
    lib = b.lib
    name = "MenuMainMitigation_1318"
    pairs = sorted(b.m.choices(name), key=lambda p: (p[1] != "MitigationLocator", p[1]))
    targets = [t for _, t in pairs]
    about = {"MitigationLocator": "All seven areas on one map"}
    notes = [lib.text(f"VisitNote_{slug(note)}", note, 18, WIDE_W, TEXT_SOFT, False, "center")
             for note in (about.get(t, "Photo, description, wildlife and habitat") for t in targets)]
    under = 8 + max(h for _, h in notes)
    top, pitch, row, height = b.list_geometry(len(targets), upper, lower, STAGE_H, gap=under + 16, under=under)
    parts = [place(lib.box(STAGE_W, height, tint(COLOURS["neutral"])))]
    for i, ((button, target), (note, _)) in enumerate(zip(pairs, notes)):
        y = top + i * pitch
        parts.append(place(b.wide_button(target, "neutral", h=row), WIDE_X, y, button))
        parts.append(place(note, WIDE_X, y + row + 8))
    return lib.clip(name, parts)


LOCATOR_SPOTS = {  # area: x, y of its button within the map
    "LLB1": (20, 90), "LLB2": (290, 160), "LFR1": (20, 250), "LFR2": (290, 320), "LFR3": (20, 410), "LFR4": (290, 480),
    "LFR5": (20, 550),
}


def locator_map(b):
    """The locator map: a river flowing from a lake down the valley and a button at each area beside it."""
    lib = b.lib
    w, h = 440, 620
    parts = [place(lib.box(w, h, tint(COLOURS["amphibians"]), 10, COLOURS["amphibians"]))]
    legend, _ = lib.text("LocatorLegend", "Tap an area to open its page", 20, w - 40, TEXT_DARK, True, "center")
    parts.append(place(legend, 20, 14))
    # The river is one stroke from under the lake to the foot of the map, between the two columns of areas.
    parts.append(place(lib.box(36, h - 92, COLOURS["fish"], 18), w / 2 - 18, 80))
    parts.append(place(lib.box(200, 40, tint(COLOURS["fish"]), 20, COLOURS["fish"]), 120, 50))
    button_to = {target: button for button, target in b.m.choices("LocatorMap_mc_1330")}
    if set(button_to) != set(LOCATOR_SPOTS):
        raise GenError(f"the locator map leads to {sorted(button_to)}, not to the areas it has spots for")
    for area, (x, y) in LOCATOR_SPOTS.items():
        button = button_to[area]
        caption = f"Area {area}"
        sym = lib.button(f"BtnMap_{area}", caption, 136, 50, shades(COLOURS["neutral"]), size=TEXT_SMALL, pad=8)
        parts.append(place(sym, x, y, button))
    return lib.clip("LocatorMap_mc_1330", parts)


def area_page(b, area, page_class):
    """An AreaPage: photo, description, wildlife and habitat under a title bar and four tabs. The texts scroll
    under the bar and the tabs; each is authored at its upper bound."""
    m, lib = b.m, b.lib
    colour = COLOURS["neutral"]
    window_top = HEADER_H + TAB_STRIP_H + 4
    parts = [place(lib.box(STAGE_W, STAGE_H, PAGE_FILL))]
    parts.append(place(area_photo(b, area), 20, window_top + 14, frames=1))
    if page_class not in m.rows.areas:
        raise GenError(f"the app has no area page row for '{page_class}'")
    template = m.rows.area_template
    texts = zip(template.texts, AREA_TOPICS, m.rows.areas[page_class])
    for (frame, _, instance), topic, bounds in texts:
        if bounds:
            upper, lower = bounds
            top, bottom, y = window_top - upper, STAGE_H - lower - 8, upper
        else:
            top, bottom, y = window_top, STAGE_H - 8, 0
        heading = f"{area}: {topic}"
        intro = (f"The {topic} of restoration area {area}." +
                 (" Drag the text up and down to read it all." if bounds else ""))
        text = lib.clip(f"Area{area}_{instance}", column(b, f"Area{area}_{instance}", top, bottom, heading, intro,
                                                          f"{topic} of area {area}"))
        parts.append(place(text, 0, y, instance, frame))
    parts.append(place(lib.box(STAGE_W, HEADER_H, colour)))
    parts.append(b.title_text(page_class, m.titles[area]))
    parts.append(place(lib.box(STAGE_W, TAB_STRIP_H, BOTTOM_BAR_FILL), 0, HEADER_H))
    labels = {template.photo_label: 1} | {label: frame for frame, label, _ in template.texts}
    button_to = {label: button for button, label in template.tabs}
    x, tabs = AREA_TAB_MARGIN, []
    for label, (caption, w) in zip([template.photo_label] + [label for _, label, _ in template.texts], AREA_TABS):
        if label not in button_to:
            raise GenError(f"no tab of the app's area pages shows '{label}'")
        tabs.append((button_to[label], f"BtnAreaTab_{slug(caption)}", caption, x, w, labels[label]))
        x += w + AREA_TAB_GAP
    if x - AREA_TAB_GAP > STAGE_W - AREA_TAB_MARGIN:
        raise GenError("the area tabs run past the margin of the screen")
    parts += b.tab_strip(tabs, TAB_Y, TAB_H, window_top, colour)
    parts.append(hidden(place(b.back_button("MitigationMenu", "neutral"), BACK[0], BACK[1], "MitMenuRtn_btn")))
    return lib.clip(page_class, parts, template.frames, labels)


def area_photo(b, area):
    """A stand-in photo: sky, hills and water, with a caption."""
    lib = b.lib
    i = sorted(AREAS).index(area)
    parts = [place(lib.box(440, 300, mix("#bcd8ee", "#ffffff", i / 14), 10)),
             place(lib.box(440, 140, mix(COLOURS["amphibians"], "#ffffff", 0.2 + i / 20), 40), 0, 140),
             place(lib.box(440, 50, COLOURS["fish"], 10), 0, 250)]
    cap, _ = lib.text(f"AreaPhotoCaption_{area}", f"Photo of restoration area {area} (stand-in)", 20, 440, TEXT_SOFT,
                      False, "center")
    parts.append(place(cap, 0, 316))
    hint, _ = lib.text("AreaPhotoHint", "Tap Description, Wildlife or Habitat to read about the area.", 20, 440,
                       TEXT_DARK, False, "center")
    parts.append(place(hint, 0, 360))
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
    raise GenError(f"no clip for the text screen '{label}'")


def text_row(b, name):
    if name not in b.m.rows.texts:
        raise GenError(f"the app has no text scroller row for '{name}'")
    return b.m.rows.texts[name]


def masked_text(b, name, heading_parts, content):
    """A text scroller's clip: its content, authored at its upper bound, under a mask the height of the box."""
    row = text_row(b, name)
    clip = b.lib.clip(name, heading_parts + [place(content, 0, row.upper, row.content)])
    b.lib.symbols[clip]["mask"] = [0, 0, STAGE_W, TEXT_BOX_H]
    return clip


def cultural_notes(b):
    """The cultural notes: a heading picture above, and the text with the links to both pronunciation guides,
    which slides up over it."""
    lib = b.lib
    row = text_row(b, "CultureTxt_mc_1303")
    upper, lower = row.upper, row.lower
    links = [(button, b.wide_button(target, "neutral", h=64), 64)
             for button, target in b.m.choices("CultureNoteSlider_1304")]
    notes = lib.clip("CultureNoteSlider_1304", column(
        b, "CultureNotes", 0, TEXT_BOX_H - lower - 8, "Notes on the Tovash and Hedravan peoples",
        "How the two peoples of the region name and know the animals of its riparian areas. Hear the words in "
        "the pronunciation guides:", "cultural notes", links))
    colour = COLOURS["start"]
    title, _ = lib.text("CultureTitle", "Cultural notes", 30, 400, WHITE, True, "center")
    sub, _ = lib.text("CultureSubtitle", "Drag the text up to read on", 20, 400, WHITE, False, "center")
    heading = [place(lib.box(440, upper - 24, colour, 14), 20, 10), place(title, 40, 70), place(sub, 40, 130)]
    return masked_text(b, "CultureTxt_mc_1303", heading, notes)


def climate_text(b):
    lib = b.lib
    row = text_row(b, "ClimateChangeTxt_mc_1307")
    upper, lower = row.upper, row.lower
    text = lib.clip("ClimateChangeText", column(
        b, "ClimateText", -upper + 4, TEXT_BOX_H - lower - 8, "Climate change and riparian areas",
        "What a warmer climate means for the streams, rivers and wetlands of the region, and for the animals "
        "that live along them. Drag the text up and down to read it all.", "climate-change text"))
    return masked_text(b, "ClimateChangeTxt_mc_1307", [], text)


def pronunciation_page(b, label, language, page_no, page_class, content_class):
    """A pronunciation page: its words, each a button that says it, scroll under the title bar; the Pron link to
    the guide's other page leads the words."""
    m, lib = b.m, b.lib
    row = text_row(b, page_class)
    upper, lower = row.upper, row.lower
    (pron_button, other), = b.m.choices(content_class)
    colour = COLOURS["neutral"]
    top, bottom = HEADER_H - upper, STAGE_H - lower - 8
    parts = [place(lib.box(440, bottom - top, WHITE, 10, colour), 20, top)]
    pron = b.wide_button(other, "neutral", h=64)
    parts.append(place(pron, WIDE_X, top + 16, pron_button))
    intro, intro_h = lib.text(f"{content_class}_intro", f"Tap a word to hear how it is said in {language}. Drag "
                              "the page up and down for more words. (Stand-in words and tones.)", 20, 400,
                              TEXT_DARK)
    y = top + 92
    parts.append(place(intro, WIDE_X, y))
    y += intro_h + 16
    syl = SYLLABLES[language]
    pitch, i = 72, (page_no - 1) * 60
    looks = shades(COLOURS["start"])
    while y + pitch < bottom - 60:
        # The first two syllables tell every word of the guide from every other, and each has a meaning of its own.
        n = len(syl)
        if i >= min(n * n, len(MEANINGS)):
            raise GenError(f"the {language} guide has more words than the stand-in can tell apart")
        word = syl[i % n] + syl[(i // n + 5 * (i % n) + 3) % n] + (syl[(i * 7 + 1) % n] if i % 3 else "")
        meaning = MEANINGS[i]
        sound = tone(b, 220 + 10 * (i % 60))
        btn = sound_button(b, f"BtnWord_{language}{i}", f"{word}: {meaning}", 400, 58, looks,
                           sound)
        parts.append(place(btn, WIDE_X, y))
        y += pitch
        i += 1
    end, _ = lib.text(f"{content_class}_end", f"End of page {page_no} of the {language} guide.", 20, 400, TEXT_SOFT)
    parts.append(place(end, WIDE_X, bottom - 44))
    content = lib.clip(content_class, parts)
    page = [place(lib.box(STAGE_W, STAGE_H, PAGE_FILL)), place(content, 0, upper, row.content),
            place(lib.box(STAGE_W, HEADER_H, colour)), b.title_text(page_class, m.titles[label])]
    return lib.clip(page_class, page)


def observation_intro(b, frame):
    """The words above the Observation screen's two links; returns the y below them."""
    lib = b.lib
    t, h = lib.text("ObservationIntro", "Seen an animal of the riparian areas? Find the place on the web map, then "
                    "send a report with the form. The help at the foot of the screen tells how.", 20, 400,
                    TEXT_DARK)
    b.put(frame, t, WIDE_X, BODY_TOP)
    return BODY_TOP + h + 10


# ---------------------------------------------------------------------------------------------------------------
# Activities

def activity_panel(b, name, title, about, height):
    """An activity panel that the root scrolls, as tall as its range; the panels with a class carry their buttons
    into the other branches near the top, where they show without scrolling."""
    lib = b.lib
    buttons = [(button, b.wide_button(target, "neutral", h=64), 64)
               for button, target in b.m.rows.choices.get(name, [])]
    # The panel stands at x 10; its card at the x and width of the cards of every other screen.
    parts = column(b, name, 0, height, title, about + (" Go on from here:" if buttons else ""),
                   f"{title} activity", buttons, x=10, width=440)
    if name in UNWIRED:
        parts.append(hidden(place(b.wide_button("FieldGuideMenu", "neutral", h=64), 20, 0, UNWIRED[name])))
    return lib.clip(name, parts)


# ---------------------------------------------------------------------------------------------------------------
# The branch screens on AppRoot

def branch_screens(b):
    """The text screens, the Visit list, locator and area pages, the pronunciation guides, the observation screen
    and the activities, each with its title bar and its return."""
    m, lib = b.m, b.lib
    neutral = "neutral"

    def put_backs(label, right=()):
        for btn, target in m.rows.goes(label):
            b.put_back(m.labels[label], btn, target, neutral, right=target in right)

    for label in TEXT_SCREENS:
        f = m.labels[label]
        b.put(f, b.title_bar(label), name="TitleBar")
        sym, instance, x, y = text_screen(b, label)
        b.put(f, sym, x, y, instance)
        put_backs(label)

    f = m.labels["MitigationMenu"]
    instance, (upper, lower) = m.scroll_of("MitigationMenu")
    b.put(f, visit_list(b, upper, lower), 0, upper, instance)
    b.put(f, b.title_bar("MitigationMenu", upper, "Drag the list up and down"), name="TitleBar")
    put_backs("MitigationMenu")

    f = m.labels["MitigationLocator"]
    b.put(f, b.title_bar("MitigationLocator"), name="TitleBar")
    b.put(f, locator_map(b), 20, BODY_TOP, "LocatorMap")
    put_backs("MitigationLocator")

    for area in sorted(AREAS, key=m.labels.get):
        b.put(m.labels[area], area_page(b, area, AREAS[area]), name="AreaPage")
        put_backs(area, right={"MitigationLocator"})

    for label, language, page_no, page_class, content_class in PRONUNCIATION:
        frame = m.labels[label]
        page = pronunciation_page(b, label, language, page_no, page_class, content_class)
        b.put(frame, page, name="PronunciationPage")
        if page_no == 1:
            home = m.the_go(label, act="go_to_frame_1"), frame
        else:
            # One return button serves both pages of a guide: page 1 wires it, and it is placed after page 2, over
            # both, so that it stays on top.
            b.root.append(place(b.back_button(1, neutral), BACK[0], BACK[1], home[0], [home[1], frame]))

    # The help's sheet slides up over the two links, under the title bar and its return.
    f = m.labels["Observation"]
    b.put(f, b.title_bar("Observation"), name="TitleBar")
    y = observation_intro(b, f)
    for i, (act, caption) in enumerate(OBSERVATION_LINKS.items()):
        btn = m.the_go("Observation", act=act)
        sym = lib.button(f"BtnWide_neutral_{slug(caption)}", caption, WIDE_W, 64, *card_looks(COLOURS[neutral]))
        b.put(f, sym, WIDE_X, y + 10 + i * 84, btn)
    b.put(f, how_to_map_panel(b), 0, HOW_TO_MAP_Y, "HowToMapObsSlider")
    put_backs("Observation")

    f = m.labels["Activities"]
    b.put(f, b.title_bar("Activities"), name="TitleBar")
    activities = {a[0] for a in ACTIVITIES}
    b.put_back(f, m.the_go("Activities", "StartMenu2"), "StartMenu2", neutral)
    for i, (btn, target) in enumerate(m.order([p for p in m.rows.goes("Activities") if p[1] in activities])):
        b.put(f, b.wide_button(target, neutral, h=68), WIDE_X, BODY_TOP + i * 84, btn)

    for label, title, panel_class, about in ACTIVITIES:
        frame = m.labels[label]
        instance, (upper, lower) = m.scroll_of(label)
        # Authored at its upper bound and tall enough that at its lower bound it still reaches the foot.
        b.put(frame, activity_panel(b, panel_class, title, about, STAGE_H - lower), 10, upper, instance)
        b.put(frame, b.title_bar(label, upper, "Drag the page up and down"), name="TitleBar")
        put_backs(label)
