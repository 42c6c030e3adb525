"""The menus of the stand-in content: the start screens, the field-guide menu, the class and group menus with
their covers and choice lists, the species screens those lead to, and the options panel over every screen.

A scrolled list is authored at its upper bound, with its first button under the title bar, and is laid out so
that at its lower bound its last button rests whole above the foot of its window.
"""

import content_pages
import content_panels
from content_draw import (BACK, BODY_TOP, BOTTOM_BAR_FILL, CLASS_BAR_TOP, COLOURS, STAGE_H, STAGE_W, TEXT_SMALL,
                          WHITE, WIDE_W, WIDE_X, GenError, back_looks, instance_of, place, shades, slug, tint)
from content_screens import (BIRD_GROUP_LIST, BIRD_ID_CLIP, CLASS_MENUS, CLASS_TITLES, GROUP_MENU_CLIPS, GROUPS,
                             MENU_COVERS, START_CAPTIONS, APP_SUBTITLE, APP_TITLE)


def start_screens(b):
    """The animated start menu on frame 1 and the still one on "StartMenu2", each with the home-page button."""
    m, lib = b.m, b.lib
    colour = COLOURS["start"]
    title, _ = lib.text("StartTitle", APP_TITLE, 34, 460, WHITE, True, "center")
    subtitle, _ = lib.text("StartSubtitle", APP_SUBTITLE, 20, 440, WHITE, False, "center")
    bar = lib.box(STAGE_W, 180, colour)

    def menu(name):
        if name not in m.rows.start_menus:
            raise GenError(f"the app has no start menu row for '{name}'")
        frames, choices = m.rows.start_menus[name]
        span = [1, frames] if frames > 1 else None
        parts = [place(bar, frames=span)]
        if frames > 1:
            # The title slides in from the left and comes to rest on the last frame.
            for f in range(1, frames + 1):
                t = (f - 1) / (frames - 1)
                parts.append(place(title, 10 - 480 * (1 - t) ** 2, 40, frames=f))
            parts.append(place(subtitle, 20, 100, frames=[1, frames]))
        else:
            parts += [place(title, 10, 40), place(subtitle, 20, 100)]
        for i, (btn_name, target) in enumerate(choices):
            caption = START_CAPTIONS[m.target(target)]
            btn = lib.button(f"BtnStart_{slug(caption)}", caption, WIDE_W, 68, shades(colour))
            parts.append(place(btn, WIDE_X, 200 + i * 84, btn_name, span))
        return lib.clip(name, parts, frames)

    home = lib.button("BtnHomePage", "Home page (opens browser)", WIDE_W, 56, shades(COLOURS["neutral"]))
    credits, _ = content_panels.credits_panel(b)
    for label, clip, instance in ((None, menu("StartMenu_mc_1"), "StartPage"),
                                  ("StartMenu2", menu("StartMenu2_mc_15"), "StartPage2")):
        frame = m.labels.get(label, 1)
        b.put(frame, clip, name=instance)
        b.put(frame, home, WIDE_X, 624, m.the_go(label, act="home_page"))
        b.put(frame, credits, WIDE_X, 696, instance_of(credits))


def group_menu_clip(b, cls):
    """A GroupMenu: its return in the title bar and one button per class or group below it."""
    _, colour_key = GROUP_MENU_CLIPS[cls]
    (back_button, back), pairs = b.m.returns_to(cls)
    parts = [place(b.back_button(back, colour_key), BACK[0], BACK[1], back_button)]
    for i, (btn, target) in enumerate(b.m.order(pairs)):
        key = colour_key if colour_key != "neutral" else b.m.colour_of[target]
        parts.append(place(b.wide_button(target, key, h=72), WIDE_X, BODY_TOP + i * 88, btn))
    return b.lib.clip(cls, parts)


def field_guide_menu(b):
    f = b.m.labels["FieldGuideMenu"]
    b.put(f, b.title_bar("FieldGuideMenu"), name="TitleBar")
    b.put(f, group_menu_clip(b, "FieldIDGuideMenu_16"), name="GroupMenu")
    for i, (btn, target) in enumerate(b.m.rows.goes("FieldGuideMenu")):
        caption = b.m.titles[b.m.target(target)]
        # Two half buttons side by side, as wide together as the wide buttons above them.
        w = (WIDE_W - 10) // 2
        sym = b.lib.button(f"BtnHalf_neutral_{slug(caption)}", caption, w, 64, shades(COLOURS["neutral"]),
                           size=TEXT_SMALL, pad=8)
        b.put(f, sym, WIDE_X + i * (WIDE_W - w), 580, btn)


def class_menus(b):
    m, lib = b.m, b.lib
    # The small class buttons: each class menu wires those of the four other classes.
    classes = [label for label, _, _ in CLASS_MENUS]
    small = {t: btn for label in classes for btn, t in m.rows.goes(label) if t in classes}
    if sorted(small) != sorted(classes):
        raise GenError(f"the class menus' small buttons lead to {sorted(small)}, not to every class menu")
    for label, cls, menu in CLASS_MENUS:
        frame = m.labels[label]
        if menu:
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, group_menu_clip(b, menu), name="GroupMenu")
        else:
            instance, (upper, lower) = m.scroll_of(label)
            b.put(frame, choice_list(b, BIRD_GROUP_LIST, cls, upper, lower, CLASS_BAR_TOP), 0, upper, instance)
            b.put(frame, b.title_bar(label, upper), name="TitleBar")
            hint, _ = lib.text("BirdIDHint", "Drag the list to see all 13 bird groups", 20, 440, WHITE, False,
                               "center")
            bird_id = lib.clip("BirdIDContent", [place(hint)])
            b.put(frame, lib.clip(BIRD_ID_CLIP, [place(bird_id, name="birdID")]), 20, 122, "BirdIDSlider")
            b.put(frame, cover(b, "BirdMenu_mc_33"), name="MenuCover")
        # The small class buttons, in a bar at the foot of the screen.
        b.put(frame, lib.box(STAGE_W, STAGE_H - CLASS_BAR_TOP, BOTTOM_BAR_FILL), 0, CLASS_BAR_TOP)
        w, gap = 148, 8
        for i, (target, key, _) in enumerate(CLASS_MENUS):
            btn = small[target]
            x = 10 + (i % 3) * (w + gap) + ((w + gap) // 2 if i >= 3 else 0)
            y = CLASS_BAR_TOP + 12 + (i // 3) * 60
            caption = CLASS_TITLES[key]
            if m.target(target) == label:
                # The button of the screen's own class does nothing, so it looks the same whatever the pointer does.
                sym = lib.button(f"BtnClassCurrent_{key}", caption, w, 50, (WHITE,) * 3, COLOURS[key],
                                 COLOURS[key], size=TEXT_SMALL, pad=6)
            else:
                sym = lib.button(f"BtnClass_{key}", caption, w, 50, shades(COLOURS[key]), size=TEXT_SMALL, pad=6)
            b.put(frame, sym, x, y, btn)


def group_menus(b):
    """Each group menu with its title, its cover and its choices, then its species screens."""
    m = b.m
    for g in GROUPS:
        label, key = g["label"], g["cls"]
        frame = m.labels[label]
        menu_cover = cover(b, m.cover_of(g))
        offer, scrolled = g["offer"], m.scroll_of(label)
        if offer[0] == "buttons":
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, menu_cover, name="MenuCover")
            for i, (btn, target) in enumerate(m.order(m.offered(g))):
                b.put(frame, b.wide_button(target, key), WIDE_X, BODY_TOP + i * 84, btn)
        elif scrolled:
            # The list slides under the title bar and the cover, which come after it.
            instance, (upper, lower) = scrolled
            b.put(frame, choice_list(b, offer[1], key, upper, lower, STAGE_H), 0, upper, instance)
            b.put(frame, b.title_bar(label, upper, "Drag the list up and down"), name="TitleBar")
            b.put(frame, menu_cover, name="MenuCover")
        else:
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, menu_cover, name="MenuCover")
            b.put(frame, choice_list(b, offer[1], key), 0, BODY_TOP, offer[2] or instance_of(offer[1]))
        for species, common in g["species"]:
            b.put(m.labels[species], species_page(b, g, species, common), name="SpeciesPage")



def options_panel(b):
    """One object over every screen, placed last so that it is drawn above everything."""
    lib = b.lib
    height = 150
    title, _ = lib.text("options_mc_title", "Options", 24, 300, WHITE, True)
    hint, _ = lib.text("options_mc_hint", "The menu key shows and hides this panel", 18, 440, "#d8dde2")
    exit_btn = lib.button("BtnExit", "Exit", 200, 56, *back_looks("#9a3b3b"))
    options = lib.clip("options_mc", [place(lib.box(STAGE_W, height, "#333b44")), place(title, 20, 12),
                                      place(hint, 20, 46), place(exit_btn, 140, 82, b.m.rows.exit_button)])
    panel = b.m.the_go(None, act="hide_options")
    b.root.append(place(options, 0, STAGE_H - height, panel, [1, b.m.rows.root_frames]))


def choice_list(b, list_class, key, upper=None, lower=None, bottom=None):
    """A ChoiceList: one button per choice. A scrolled list gets a background that takes presses anywhere on it."""
    m, lib = b.m, b.lib
    pairs = m.order(m.choices(list_class))
    parts = []
    if upper is None:
        for i, (btn, target) in enumerate(pairs):
            parts.append(place(b.wide_button(target, key), WIDE_X, i * 84, btn))
        if BODY_TOP + len(pairs) * 84 > STAGE_H:
            raise GenError(f"the list {list_class} runs below the screen")
    else:
        top, pitch, row, height = b.list_geometry(len(pairs), upper, lower, bottom)
        parts.append(place(lib.box(STAGE_W, height, tint(COLOURS[key]))))
        for i, (btn, target) in enumerate(pairs):
            parts.append(place(b.wide_button(target, key, h=row), WIDE_X, top + i * pitch, btn))
    return lib.clip(list_class, parts)




def cover(b, cover_class):
    """A MenuCover: its one button returns to the class menu, from the back button's place in the title bar."""
    (back_button, target), _ = b.m.returns_to(cover_class)
    btn = b.back_button(target, MENU_COVERS[cover_class])
    return b.lib.clip(cover_class, [place(btn, BACK[0], BACK[1], back_button)])


def species_page(b, group, label, common):
    """The page of a species screen, built from its row, with the panels that stand with it."""
    rows = b.m.rows
    if label not in rows.pages:
        raise GenError(f"the species screen '{label}' has no page row")
    panels = [p for p in rows.panels if p.screen == label]
    pullouts = [content_panels.names_panel(b, cls, common, group["cls"])
                for cls, (species, _) in content_panels.NAMES_PANELS.items() if species == label]
    return content_pages.species_page(b, group, label, common, rows.pages[label], panels, pullouts)

