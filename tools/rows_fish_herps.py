"""Page rows and cultural panels of the fish, amphibians and reptiles (see content_pages.py).

The same values as the app's rows in guide/fish_herps/fish_herp_pages.cpp, one table per group of classes, groups in
the order of their class menus and pages in the order in which each group offers them."""

from content_pages import PageRow, PanelRow


def gbs(lower):
    """A scrolled GrizzlyBearStatus: every one of these pages tops it at -300."""
    return ("GrizzlyBearStatus", "GBS", -300, lower)


def page(page_class, screen, frames, return_button, return_label, desc, status):
    """No page of these classes has a call; where its status does not scroll, GrizzlyBearStatus stands still."""
    return PageRow(page_class, screen, frames, return_button, return_label, desc, status,
                   still_status=None if status else "GrizzlyBearStatus")


FISH_RTN = "CarnivRtn_btn"
HERP_RTN = "AmphibRtn_btn"

FISH = [
    page("BullTroutPages_mc_1180", "BullTrout", 3, FISH_RTN, "SalmonMenu", (-250, -3700), gbs(-1300)),
    page("WCTPages_mc_1191", "WCT", 3, FISH_RTN, "SalmonMenu", (-150, -3000), gbs(-2200)),
    page("MWFPages_mc_1201", "MountainWF", 3, FISH_RTN, "SalmonMenu", (-250, -2500), gbs(-700)),
    page("BrookTroutPages_mc_1210", "BrookTrout", 3, FISH_RTN, "SalmonMenu", (-250, -1800), gbs(-500)),
    page("BrownTroutPages_mc_1214", "BrownTrout", 3, FISH_RTN, "SalmonMenu", (-250, -1800), gbs(-700)),
    # The rainbow trout's page has no class of its own in the authored guide; it takes its neighbours' values.
    page("RainbowPage", "Rainbow", 3, FISH_RTN, "SalmonMenu", (-250, -2500), gbs(-700)),
    page("NPMPages_mc_1227", "NorthernPikeminnow", 3, FISH_RTN, "MinnowMenu", (-250, -2300), gbs(-700)),
    page("LNDPages_mc_1237", "LongnoseDace", 3, FISH_RTN, "MinnowMenu", (-250, -2300), None),
    page("RSSPages_mc_1245", "RedsideShiner", 3, FISH_RTN, "MinnowMenu", (-250, -2100), None),
    page("LNSPages_mc_1258", "LongnoseSucker", 3, FISH_RTN, "SuckerMenu", (-250, -2300), None),
    page("LSSPages_mc_1268", "LargescaleSucker", 3, FISH_RTN, "SuckerMenu", (-250, -2100), None),
    page("SlimySculpinPages_mc_1280", "SlimySculpin", 3, FISH_RTN, "SculpinMenu", (-250, -2500), None),
    page("PikePages_mc_1293", "Pike", 3, FISH_RTN, "PikeBassMenu", (-150, -2000), None),
    page("BassPages_mc_1298", "Bass", 3, FISH_RTN, "PikeBassMenu", (-150, -2000), None),
]

# The salamander page returns past its one-species menu to the amphibian class menu.
AMPHIBIANS = [
    page("SalamanderPagesB_mc_48", "SalamanderPages", 3, HERP_RTN, "AmphibianMenu", (-150, -2900), gbs(-1300)),
    page("WesternToadPages_mc_74", "WesternToad", 4, HERP_RTN, "FrogMenu", (-250, -3400), gbs(-1500)),
    page("LeopardFrogPages_mc_88", "LeopardFrog", 4, HERP_RTN, "FrogMenu", (-250, -4200), gbs(-1300)),
    page("SpottedFrogPages_mc_98", "SpottedFrog", 4, HERP_RTN, "FrogMenu", (-250, -4000), gbs(-1000)),
    page("ChorusFrogPages_mc_103", "ChorusFrog", 4, HERP_RTN, "FrogMenu", (-250, -3700), gbs(-800)),
    page("TailedFrogPages_mc_108", "TailedFrog", 4, HERP_RTN, "FrogMenu", (-250, -3600), gbs(-800)),
    page("BullFrogPages_mc_112", "BullFrog", 4, HERP_RTN, "FrogMenu", (-100, -3500), None),
]

SNAKES = [
    page("WesternGartersnakePages_mc_126", "WesternGarter", 3, HERP_RTN, "SnakeMenu", (-250, -2700), gbs(-600)),
    page("CommonGartersnakePages_mc_136", "CommonGarter", 3, HERP_RTN, "SnakeMenu", (-200, -3000), gbs(-900)),
    page("EasternRacerPages_mc_140", "EasternRacer", 3, HERP_RTN, "SnakeMenu", (-250, -3000), None),
    page("RubberBoaPages_mc_146", "RubberBoa", 3, HERP_RTN, "SnakeMenu", (-250, -2800), gbs(-800)),
    page("BullSnakePages_mc_150", "Bullsnake", 4, HERP_RTN, "SnakeMenu", (-250, -2800), gbs(-300)),
    page("RattlesnakePages_mc_160", "Rattlesnake", 4, HERP_RTN, "SnakeMenu", (-250, -2800), gbs(-800)),
]

LIZARDS_TURTLES = [
    page("WesternSkinkPages_mc_186", "WesternSkink", 3, HERP_RTN, "LizardMenu", (-250, -2800), gbs(-1300)),
    page("NorthernAlligatorPages_mc_191", "NorthernAlligatorLizard", 3, HERP_RTN, "LizardMenu", (-250, -2100),
            gbs(-1300)),
    page("WesternFenceLizardPages_mc_195", "WesternFenceLizard", 3, HERP_RTN, "LizardMenu", (-250, -2500),
            gbs(-1300)),
    page("WesternPaintedTurtlePages_mc_172", "WesternPaintedTurtle", 3, HERP_RTN, "TurtleMenu", (-250, -2800),
            gbs(-1700)),
]

ROWS = FISH + AMPHIBIANS + SNAKES + LIZARDS_TURTLES

PANELS = [
    PanelRow("BullTrout_1183", "BullTrout", -2200),
    PanelRow("WCT_1193", "WCT", -2700),
    PanelRow("LNS_1261", "LongnoseSucker", -2000),
]
