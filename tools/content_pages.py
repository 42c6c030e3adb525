"""Species pages and cultural panels of the stand-in content: one page template, filled from a row a page.

A page is a full-screen clip of 3 or 4 frames. Its title bar, tab bar, return button and song button are one
placement each over all frames, placed after the frames' own contents, so that the scrolled description and status
slide under them. A scrolled content is authored at its upper bound, with its first words just under the tabs, and
is tall enough that at its lower bound its last words are on screen: dragging shows the whole text.
"""

import math
import zlib

from content_draw import (BACK, COLOURS, GenError, PAGE_FILL, STAGE_H, STAGE_W, TEXT_BAR, TEXT_DARK, TEXT_SOFT,
                          TEXT_TAB, WHITE, back_looks, darker, instance_of, layer, num, place, slug, text_width, tint)

TAB_CAPTIONS = ["Overview", "Description", "Status", "Tracks"]  # in the order of the template's tabs
TAB_BAR_TOP, TAB_BAR_H = 110, 66
TAB_Y, TAB_H, TAB_GAP = 118, 44, 6
HEAD = TAB_BAR_TOP + TAB_BAR_H  # everything above this stays put; contents slide under it
CARD_TOP = HEAD + 8  # where the card of every tab's content begins, its upper bound when it scrolls
TEXT_TOP = CARD_TOP + 16  # where the first words of a content stand when it rests at its upper bound
FOOT = 10  # room left under the last words of a content resting at its lower bound
CONTENT_X, CONTENT_W = 20, 440  # the card of every tab, at the overview's picture's x
TEXT_W = CONTENT_W - 40
PART_PITCH = 260  # marker rows of a long text, so that no position of it shows an empty screen
CALL_LENGTH = 2.5  # seconds
RETURN_W = 270  # the return button, at the left of the title bar; the song button at its right

# Where each cultural panel stands: on its species page's overview frame, under the picture and the overview.
PANEL_MIN_H = 180


def check_row(row):
    problems = []
    if not row.page_class:
        problems.append("a page row needs a class")
    if row.frames not in (3, 4):
        problems.append("a page has 3 or 4 frames")
    if row.desc[0] < row.desc[1]:
        problems.append("the description's upper bound lies below its lower bound")
    if row.status and row.status[2] < row.status[3]:
        problems.append("the status's upper bound lies below its lower bound")
    if row.status and row.still_status:
        problems.append("a status either scrolls or stands still")
    if row.status_button and not row.status:
        problems.append("only a scrolled status can be a button")
    if problems:
        raise GenError(f"page row {row.page_class or row.screen}: " + "; ".join(problems))


def species_page(b, group, label, common, row, panels=(), pullouts=()):
    """The page clip of one species screen, named after the row's class.

    panels: the PanelRows that stand with the page, placed on its overview frame; pullouts: (symbol, height) of
    the pull-out panels of names placed there too, under the cultural panels."""
    check_row(row)
    lib, key = b.lib, group["cls"]
    colour = COLOURS[key]
    name, frames = row.page_class, row.frames

    parts = [place(lib.box(STAGE_W, STAGE_H, PAGE_FILL))]
    parts += overview(b, name, group, common, key, panels, pullouts)

    desc_upper, desc_lower = row.desc
    desc = scrolled_text(b, f"{name}_Description", f"{common}: description", "Description", desc_upper, desc_lower,
                         key)
    template = b.m.rows.page_template
    parts.append(place(desc, CONTENT_X, desc_upper, template.desc, 2))

    if row.status:
        content, _, upper, lower = row.status
        status = scrolled_text(b, f"{name}_Status", f"{common}: status", "Status", upper, lower, key,
                               as_button=row.status_button)
        parts.append(place(status, CONTENT_X, upper, content, 3))
    else:
        still = still_box(b, f"{name}_Status", f"{common}: status",
                          [f"Where the {common} stands today: its numbers, its protection and what threatens it.",
                           "This section does not scroll."], key)
        parts.append(place(still, CONTENT_X, CARD_TOP, row.still_status, 3))

    if frames == 4:
        parts.append(place(tracks_box(b, name, common, key), CONTENT_X, CARD_TOP, None, 4))

    # Over every frame's contents: the title bar, the tabs with the mark of the tab shown, the return, the call.
    parts.append(place(lib.box(STAGE_W, TAB_BAR_TOP, colour)))
    parts.append(b.title_text(name, common))
    parts.append(place(lib.box(STAGE_W, TAB_BAR_H, tint(colour)), 0, TAB_BAR_TOP))
    x, tabs = 10, []
    buttons = [button for button, _ in template.tabs] + [template.track_tab]
    for i, ((tab, caption), tab_w) in enumerate(zip(zip(buttons, TAB_CAPTIONS), tab_widths(frames))):
        tabs.append((tab, f"BtnTab{frames}_{key}_{caption}", caption, x, tab_w, i + 1))
        x += tab_w + TAB_GAP
    parts += b.tab_strip(tabs, TAB_Y, TAB_H, HEAD, colour)
    caption = b.m.back_caption(row.return_label)
    back = lib.button(f"BtnReturn_{key}_{slug(caption)}", caption, RETURN_W, BACK[3], *back_looks(colour),
                      size=TEXT_BAR)
    parts.append(place(back, BACK[0], BACK[1], row.return_button))
    if row.song:
        x = BACK[0] + RETURN_W + 10
        parts.append(place(song_button(b, name, key, STAGE_W - 10 - x, BACK[3]), x, BACK[1], row.song))

    labels = {label: i + 1 for i, (_, label) in enumerate(template.tabs)}
    if frames == 4:
        labels[row.track_label] = 4
    return lib.clip(name, parts, frames, labels)


def tab_widths(frames):
    """Each tab as wide as its caption needs, the room left shared out evenly."""
    need = [text_width(caption, TEXT_TAB, True) + 24 for caption in TAB_CAPTIONS[:frames]]
    room = STAGE_W - 20 - TAB_GAP * (frames - 1) - sum(need)
    if room < 0:
        raise GenError(f"the {frames} tabs do not fit the width of the screen")
    return [int(w + room / frames) for w in need]


def overview(b, name, group, common, key, panels, pullouts):
    """Frame 1: a picture, a few words, then the panels that stand with the species."""
    lib = b.lib
    colour = COLOURS[key]
    extra = bool(panels) or bool(pullouts)
    pic_h = 150 if extra else 300
    parts = [place(lib.box(CONTENT_W, pic_h, tint(colour), 10, colour), CONTENT_X, CARD_TOP, None, 1)]
    cap, cap_h = lib.text(f"{name}_picture", f"Picture of the {common}", 20, 400, darker(colour), True, "center")
    parts.append(place(cap, 40, CARD_TOP + (pic_h - cap_h) / 2, None, 1))
    y = CARD_TOP + pic_h + 14
    words = (f"The {common} is one of the {group['title'].lower()} of the field guide. "
             "The tabs above lead to its description, its status and, where it has them, its tracks.")
    text, text_h = lib.text(f"{name}_overview", words, 20, 440, TEXT_DARK)
    parts.append(place(text, 20, y, None, 1))
    y += text_h + 14
    room = STAGE_H - FOOT - y - sum(h + 10 for _, h in pullouts) - 10 * max(0, len(panels) - 1)
    panel_h = room // len(panels) if panels else 0
    if panels and panel_h < PANEL_MIN_H:
        raise GenError(f"page {name}: no room for its {len(panels)} cultural panels ({panel_h} each)")
    for panel in panels:
        sym, h = cultural_panel(b, panel, key, common, panel_h)
        parts.append(place(sym, 20, y, instance_of(panel.panel_class), 1))
        y += h + 10
    for sym, h in pullouts:
        parts.append(place(sym, 20, y, instance_of(sym), 1))
        y += h + 10
    if y > STAGE_H:
        raise GenError(f"page {name}: its overview runs {y - STAGE_H} below the screen")
    return parts


def long_text_parts(b, name, heading, kind, top, height, key):
    """Layers of a long text: a heading where the text starts, then marker rows down to its end."""
    lib = b.lib
    colour = COLOURS[key]
    out = []
    head, head_h = lib.text(f"{name}_heading", heading, 24, TEXT_W, colour, True)
    out.append((head, 20, top))
    lead = (f"Placeholder: the {kind.lower()} will be written here. Drag the text up and down to read it; "
            "the title and the tabs stay where they are.")
    lead_sym, lead_h = lib.text(f"PageText_{kind}Lead", lead, 20, TEXT_W, TEXT_SOFT)
    out.append((lead_sym, 20, top + head_h + 10))
    first = top + head_h + 10 + lead_h + 40
    end = height - FOOT - 40
    steps = max(1, int((end - first) // PART_PITCH))
    for i in range(1, steps + 1):
        y = first + (end - first) * (i - 1) / max(1, steps - 1) if steps > 1 else end
        last = " (end)" if i == steps else ""
        marker, _ = lib.text(f"PageText_{kind}Part{i}of{steps}", f"{kind}, part {i} of {steps}{last}", 20, TEXT_W,
                             TEXT_SOFT)
        out.append((marker, 20, y))
    return out


def scrolled_text(b, name, heading, kind, upper, lower, key, as_button=False):
    """A text that a page scrolls between its bounds: authored at its upper bound, with its first words just under
    the tabs there, and ending just above the foot of the screen at its lower bound."""
    lib = b.lib
    colour = COLOURS[key]
    height = STAGE_H - FOOT - lower
    top = TEXT_TOP - upper
    card = top - (TEXT_TOP - CARD_TOP)  # the card's top edge shows under the tabs at the upper bound
    layers = long_text_parts(b, name, heading, kind, top, height, key)
    if not as_button:
        parts = [place(lib.box(CONTENT_W, height - card, WHITE, 10, colour), 0, card)]
        parts += [place(sym, x, y) for sym, x, y in layers]
        return lib.clip(name, parts)
    # A button that only drags: its looks are the text on a card whose fill shows that it is held.
    body = {"kind": "button"}
    for state, fill in zip(("up", "over", "down"), (WHITE, WHITE, tint(colour))):
        body[state] = [layer(lib.box(CONTENT_W, height - card, fill, 10, colour), 0, card)]
        body[state] += [layer(*la) for la in layers]
    body["hit"] = [0, num(card), CONTENT_W, num(height - card)]
    return lib.add(name, body)


def still_box(b, name, heading, rows, key):
    """A status that stands where it is authored, within the screen."""
    lib = b.lib
    colour = COLOURS[key]
    parts, y = [], 16
    head, head_h = lib.text(f"{name}_heading", heading, 24, TEXT_W, colour, True)
    parts.append(place(head, 20, y))
    y += head_h + 12
    for i, row in enumerate(rows, 1):
        t, h = lib.text(f"{name}_row{i}", row, 20, TEXT_W, TEXT_SOFT)
        parts.append(place(t, 20, y))
        y += h + 10
    parts.insert(0, place(lib.box(CONTENT_W, y + 10, WHITE, 10, colour)))
    return lib.clip(name, parts)


def tracks_box(b, name, common, key):
    lib = b.lib
    colour = COLOURS[key]
    head, head_h = lib.text(f"{name}_tracks_heading", f"{common}: tracks", 24, TEXT_W, colour, True)
    words, words_h = lib.text("PageText_Tracks", "Placeholder: a drawing of the tracks and how to tell them from "
                              "those of similar animals will be here.", 20, TEXT_W, TEXT_SOFT)
    pic_y = 16 + head_h + 12 + words_h + 14
    parts = [place(lib.box(CONTENT_W, pic_y + 250, WHITE, 10, colour)), place(head, 20, 16),
             place(words, 20, 16 + head_h + 12), place(lib.box(TEXT_W, 220, tint(colour), 10), 20, pic_y)]
    return lib.clip(f"{name}_Tracks", parts)


def song_button(b, name, key, w, h):
    """A button whose press plays the species' call, a tone of its own pitch in the stand-in."""
    lib = b.lib
    pitch = 300 + zlib.crc32(name.encode()) % 600
    sound = lib.add(f"{name}_call", {"kind": "sound", "tone": pitch, "length": CALL_LENGTH})
    btn = lib.button(f"{name}_SongBtn", "Play call", w, h, *back_looks(COLOURS[key]), size=TEXT_BAR)
    lib.symbols[btn]["sound"] = sound
    return btn


def cultural_panel(b, panel, key, common, height, width=440):
    """A CulturalPanel: a heading over its list of names, seen through a window of the given height.

    The list stands at its upper bound and is tall enough that at its lower bound its last name is in the
    window, so dragging shows every name. Returns (symbol, height)."""
    lib = b.lib
    colour = COLOURS[key]
    title, title_h = lib.text(f"{panel.panel_class}_heading", f"Cultural names: {common}", 20, width - 30, WHITE,
                              True)
    # The heading's bar holds the whole title, so that no line of its white words hangs over the pale list.
    head_h = max(44, math.ceil(title_h) + 8)
    list_h = height - FOOT - panel.lower
    top = -panel.upper + head_h + 10
    if list_h < top + 100:
        raise GenError(f"panel {panel.panel_class}: its lower bound {panel.lower} leaves no room for names")
    # At the lower bound the list's box reaches the foot of its window, under the room left below its last name.
    parts = [place(lib.box(width, list_h + FOOT, tint(colour)))]
    pitch, y, i = 44, top, 0
    while y + pitch <= list_h - FOOT - 40:
        i += 1
        language = "Tovash" if i % 2 else "Hedravan"
        t, _ = lib.text(f"CultName_{language}{(i + 1) // 2}", f"{language} name {(i + 1) // 2}", 20, width - 40,
                        TEXT_DARK)
        parts.append(place(t, 20, y))
        y += pitch
    end, _ = lib.text("CultName_End", "End of the list of names", 20, width - 40, TEXT_SOFT)
    parts.append(place(end, 20, list_h - FOOT - 36))
    names = lib.clip(f"{panel.panel_class}_names", parts)

    clip = lib.clip(panel.panel_class, [
        place(lib.box(width, height, WHITE, 0, colour)),
        place(names, 0, panel.upper, b.m.rows.panel_list),
        place(lib.box(width, head_h, colour)),
        place(title, 15, (head_h - title_h) / 2),
    ])
    body = lib.symbols[clip]
    lib.symbols[clip] = {k: v for k, v in body.items() if k != "placements"}
    lib.symbols[clip]["mask"] = [0, 0, width, num(height)]
    lib.symbols[clip]["placements"] = body["placements"]
    return clip, height
