#!/usr/bin/env python3
"""Generates the app's stand-in content into content/ from the tables below.

    tools/gen_content.py           write content/stage.json and content/library/*.json
    tools/gen_content.py --check   exit 1, listing the files, if content/ differs from what would be written
    tools/gen_content.py --covers  print which menu cover stands on which group menu

The output is the same bytes on every run: symbols are written one a file, keys in a fixed order, 2-space
indented. Files in content/library/ that the tables no longer make are removed.

The stand-in is laid out so that a person can find their way: every screen has a title bar, every button a
caption that says where it leads, each animal class its own colour. Clips whose behaviour the app does not
implement yet are drawn as boxes of text rows with no buttons, so nothing pretends to work; they carry no
class, and the work that builds them adds it.
"""

import argparse
import json
import math
import re
import sys
import tempfile
from pathlib import Path

import content_extras
import content_pages
import rows_birds
import rows_fish_herps
import rows_mammals

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

STAGE_W, STAGE_H, FPS = 480, 800, 24
BACKGROUND = "#f4f1ea"
ROOT_CLIP = "AppRoot"
ROOT_FRAMES = 446

# The clips whose behaviour the app implements; only these carry a "class".
IMPLEMENTED = {
    "AppRoot",
    "StartMenu_mc_1", "StartMenu2_mc_15",
    "FieldIDGuideMenu_16", "AmphibianMenu_22", "ReptileMenu_30", "FishMenu_32", "MammalMenu_44",
    "BirdMenu_mc_33", "AmphibianMenuBG_45", "FrogMenuBG_66", "LizardMenuBG_182", "BatMenuBG_279",
    "RabbitMenuBG_306", "UngulateMenuBG_318", "DucksMenuBG_528", "GrouseMenuBG_897", "FishMenuBGMinnow_1222",
    "BirdIDSlider_39",
    "BirdMenuScroller_34", "ScrollDuckGooseMenu_530", "SongbirdMenuScroller_981", "JayMenu_1130",
    "ScrollCarnivoreMenu_387", "ScrollRodentMenu_201", "ScrollBatShrewMenu_280", "ScrollFrogMenu_67",
    "ScrollSnakeMenu_119", "ScrollSalmonidMenu_1173", "ScrollMinnowMenu_1223", "ScrollSuckerMenu_1255",
    "ScrollSculpinMenu_1278",
}

# Species pages and cultural panels, by class of animal; each module lists the rows the app has for them.
PAGE_ROWS = {row.screen: row for m in (rows_mammals, rows_birds, rows_fish_herps) for row in m.ROWS}
PANEL_ROWS = [panel for m in (rows_mammals, rows_birds, rows_fish_herps) for panel in m.PANELS]
IMPLEMENTED |= {row.page_class for row in PAGE_ROWS.values()} | {p.panel_class for p in PANEL_ROWS}
IMPLEMENTED |= content_extras.IMPLEMENTED

# Every frame of AppRoot that carries a script: frame 1 and one frame per screen label.
SCREEN_FRAMES = [
    (1, 1), (3, 3), (9, 9), (15, 15), (20, 20), (25, 25), (30, 30), (36, 36), (53, 61), (71, 77), (80, 81),
    (83, 86), (89, 99), (103, 106), (110, 111), (114, 119), (123, 136), (151, 165), (174, 175), (177, 181),
    (184, 185), (189, 191), (195, 198), (203, 209), (214, 219), (222, 223), (226, 231), (235, 236), (239, 260),
    (268, 272), (299, 299), (302, 307), (312, 315), (318, 320), (322, 323), (327, 329), (340, 340), (343, 343),
    (346, 346), (359, 360), (364, 370), (383, 384), (388, 389), (421, 421), (439, 439), (441, 446),
]
SCREEN_LABEL_COUNT = 190

# ---------------------------------------------------------------------------------------------------------------
# Look

COLOURS = {
    "amphibians": "#3b7d3f",
    "reptiles": "#8f5d1f",
    "fish": "#2b6ca3",
    "birds": "#6b4fa0",
    "mammals": "#a23e35",
    "neutral": "#4d5a66",
    "start": "#2e6b5e",
}
TEXT_DARK = "#222222"
TEXT_SOFT = "#555555"
WHITE = "#ffffff"
PAGE_FILL = "#fbfaf6"
BOTTOM_BAR_FILL = "#e4dfd3"

HEADER_H = 110  # title bar of a screen whose content does not scroll under it
TITLE_Y = 62  # the title sits under the row of the back button
BACK = (10, 10, 200, 46)  # back button in the title bar: x, y, width, height
BACK_RIGHT = (230, 10, 240, 46)
BODY_TOP = 140
CLASS_BAR_TOP = 670  # the bar of small class buttons at the foot of a class menu
WIDE_X, WIDE_W = 40, 400

# ---------------------------------------------------------------------------------------------------------------
# Screens of the field guide

CLASS_TITLES = {
    "amphibians": "Amphibians", "reptiles": "Reptiles", "fish": "Fish", "birds": "Birds", "mammals": "Mammals",
}

# label, frame, class, its GroupMenu clip (the bird class menu has the group list instead)
CLASS_MENUS = [
    ("AmphibianMenu", 15, "amphibians", "AmphibianMenu_22"),
    ("ReptileMenu", 20, "reptiles", "ReptileMenu_30"),
    ("FishMenu", 25, "fish", "FishMenu_32"),
    ("BirdMenuB", 30, "birds", None),
    ("MammalMenu", 36, "mammals", "MammalMenu_44"),
]

# The small class buttons of the class menus, in their order on screen.
SMALL_CLASS_BUTTONS = [
    ("SmlGoToAmphibianBtn", "AmphibianMenu", "amphibians"),
    ("SmlGoToReptileBtn", "ReptileMenu", "reptiles"),
    ("SmlGoToFishBtn", "FishMenu", "fish"),
    ("SmlGoToBirdBtn", "BirdMenuB", "birds"),
    ("SmlGoToMammalBtn", "MammalMenu", "mammals"),
]

# GroupMenu clips: the screen each stands on, its colour, where coverRtn_btn leads, and its buttons.
GROUP_MENU_CLIPS = {
    "FieldIDGuideMenu_16": ("FieldGuideMenu", "neutral", "StartMenu2", [
        ("GoToReptile", "ReptileMenu"), ("GoToFish", "FishMenu"), ("GoToMammal", "MammalMenu"),
        ("GoToAmphibian", "AmphibianMenu"), ("GoToBird", "BirdMenuB")]),
    "AmphibianMenu_22": ("AmphibianMenu", "amphibians", "FieldGuideMenu", [
        ("SalamanderBtn", "SalamanderMenu"), ("FrogToadBtn", "FrogMenu")]),
    "ReptileMenu_30": ("ReptileMenu", "reptiles", "FieldGuideMenu", [
        ("GTSnakeMenu", "SnakeMenu"), ("GTturtleBtn", "TurtleMenu"), ("GTLizardMenu", "LizardMenu")]),
    "FishMenu_32": ("FishMenu", "fish", "FieldGuideMenu", [
        ("GTSalmonid", "SalmonMenu"), ("button_1Minnow", "MinnowMenu"), ("GTSuckerMenu", "SuckerMenu"),
        ("GTSculpinMenu", "SculpinMenu"), ("GTPikeBassMenu", "PikeBassMenu")]),
    "MammalMenu_44": ("MammalMenu", "mammals", "FieldGuideMenu", [
        ("GTCarnivoreMnu", "CarnivoreMenu"), ("GTRodentsMenu", "RodentsMenu"), ("GTBatMenu", "BatMenu"),
        ("Rabbit", "RabbitMenu"), ("GTUngulateBtn", "UngulateMenu")]),
}

# MenuCover clips: the screen their coverRtn_btn returns to, and the class whose screens they stand on.
MENU_COVERS = {
    "BirdMenu_mc_33": ("FieldGuideMenu", "birds"),
    "AmphibianMenuBG_45": ("AmphibianMenu", "amphibians"),
    "FrogMenuBG_66": ("AmphibianMenu", "amphibians"),
    "LizardMenuBG_182": ("ReptileMenu", "reptiles"),
    "BatMenuBG_279": ("MammalMenu", "mammals"),
    "RabbitMenuBG_306": ("MammalMenu", "mammals"),
    "UngulateMenuBG_318": ("MammalMenu", "mammals"),
    "DucksMenuBG_528": ("BirdMenuB", "birds"),
    "GrouseMenuBG_897": ("BirdMenuB", "birds"),
    "FishMenuBGMinnow_1222": ("FishMenu", "fish"),
}

# Choice lists: their buttons and the screens those lead to.
CHOICE_LISTS = {
    "BirdMenuScroller_34": [
        ("GTDuckMenu", "DuckMenu"), ("GTLoon", "LoonMenu"), ("GTSandpiper", "SandpiperMenu"), ("GTRail", "RailMenu"),
        ("GTGullMenu", "GullMenu"), ("GTHeron", "HeronMenu"), ("GTHawk", "HawkMenu"), ("GTOM", "OwlMenu"),
        ("GTGrouse", "GrouseMenu"), ("GTWoodpecker", "WoodpeckerMenu"), ("GTKFM", "KingfisherMenu"),
        ("GTSongbird", "SongbirdMenu"), ("GTRaven", "JayMenu")],
    "ScrollDuckGooseMenu_530": [
        ("CoyoteChoiceBtn", "TundraSwan"), ("RedFoxBtn", "Trumpeter"), ("BlackBearBtn", "CanadaGoose"),
        ("GrizzlyBearBtn", "Mallard"), ("STWeaselBtn", "BWTeal"), ("ShovBtn", "Shoveler"), ("GTMinkBtn", "Widgeon"),
        ("Martenbtn", "Bufflehead"), ("SkunkBtn", "WoodDuck"), ("otterbtn", "Pintail"), ("bobcatbtn", "CinnamonTeal"),
        ("Lionbtn", "Gadwall"), ("Raccoonbtn", "Canvasback"), ("Merganserbtn", "Merganser")],
    "SongbirdMenuScroller_981": [
        ("GTFlycatcher", "WillowFlycatcher"), ("GTEastKingbird", "EasternKingbird"), ("GTTreeSwallow", "TreeSwallow"),
        ("GTBankSwallow", "BankSwallow"), ("GTCliffSwallow", "CliffSwallow"), ("GTRWSwallow", "RoughWingedSwallow"),
        ("GTVGSwallow", "VioletGreenSwallow"), ("GTBCChickadee", "BlackCappedChickadee"),
        ("GTHouseWren", "HouseWren"), ("GTCanyonWren", "CanyonWren"), ("GTSwainsonThursh", "Swainson'sThrush"),
        ("GTSolitare", "TownsendsSolitaire"), ("GTCatbird", "GrayCatbird"), ("GTCowbird", "Cowbird"),
        ("GTOriole", "Oriole"), ("GTGoldfinch", "Goldfinch"), ("GTDipper", "Dipper"), ("GTWaxwing", "Waxwing"),
        ("GTYellowWarbler", "Warbler"), ("GTRWBlackbird", "Redwing"), ("GTYHBlackbird", "Yellowheaded")],
    "JayMenu_1130": [
        ("GTCrowBtn", "Crow"), ("GTMagpieBtn", "Magpie"), ("GTNutcrackerBtn", "Nutcracker"), ("GTRavenBtn", "Raven")],
    "ScrollCarnivoreMenu_387": [
        ("CoyoteChoiceBtn", "CoyotePages"), ("RedFoxBtn", "RedFoxPages"), ("GrizzlyBearBtn", "GrizzlyBearPages"),
        ("BlackBearBtn", "BlackBearPages"), ("STWeaselBtn", "ShortTailedWeaselPages"), ("GTMinkBtn", "MinkPages"),
        ("GTLTWeaselBtn", "LongTailedWeaselPages"), ("SkunkBtn", "SkunkPages"), ("otterbtn", "OtterPages"),
        ("bobcatbtn", "BobcatPages"), ("Lionbtn", "MountainLionPages"), ("Raccoonbtn", "RaccoonPages"),
        ("GrayWolfBtn", "Wolf")],
    "ScrollRodentMenu_201": [
        ("CoyoteChoiceBtn", "HouseMousePages"), ("RedFoxBtn", "DeerMousePages"), ("BlackBearBtn", "MeadowVolePages"),
        ("GrizzlyBearBtn", "WaterVolePages"), ("STWeaselBtn", "MuskratPages"), ("GTLTWeaselBtn", "BeaverPages"),
        ("RedSquirrelBtn", "RedSquirrelPages"), ("YellowPineChipmunkBtn", "YellowPineChipPages"),
        ("FlyingSquirrelBtn", "NoFlyingSquirrelPages"), ("GoldenMantleGrndSqurlBtn", "GrndSquirrelPages")],
    "ScrollBatShrewMenu_280": [
        ("CoyoteChoiceBtn", "TownsendBigEaredBatPages"), ("RedFoxBtn", "LongEaredMyotis"),
        ("BlackBearBtn", "NorthernWaterShrew")],
    "ScrollFrogMenu_67": [
        ("GTLTWeaselBtn", "WesternToad"), ("CoyoteChoiceBtn", "LeopardFrog"), ("RedFoxBtn", "SpottedFrog"),
        ("BlackBearBtn", "ChorusFrog"), ("GrizzlyBearBtn", "TailedFrog"), ("STWeaselBtn", "BullFrog")],
    "ScrollSnakeMenu_119": [
        ("CoyoteChoiceBtn", "WesternGarter"), ("BlackBearBtn", "CommonGarter"), ("RedFoxBtn", "EasternRacer"),
        ("RedFoxBtn2", "RubberBoa"), ("GrizzlyBearBtn", "Bullsnake"), ("Rattlesnake", "Rattlesnake")],
    "ScrollSalmonidMenu_1173": [
        ("CoyoteChoiceBtn", "BullTrout"), ("RedFoxBtn", "WCT"), ("BlackBearBtn", "MountainWF"),
        ("GrizzlyBearBtn", "BrookTrout"), ("STWeaselBtn", "BrownTrout"), ("GTLTWeaselBtn", "Rainbow")],
    "ScrollMinnowMenu_1223": [
        ("CoyoteChoiceBtn", "NorthernPikeminnow"), ("RedFoxBtn", "LongnoseDace"), ("BlackBearBtn", "RedsideShiner")],
    "ScrollSuckerMenu_1255": [("CoyoteChoiceBtn", "LongnoseSucker"), ("RedFoxBtn", "LargescaleSucker")],
    "ScrollSculpinMenu_1278": [("CoyoteChoiceBtn", "SlimySculpin")],
}

# The contents that AppRoot scrolls, by instance name: upper and lower bound.
SCROLLED = {
    "BirdMenuScroller": (175, -700),
    "rodentMenu": (220, -300),
    "carnivoreMenu": (250, -400),
    "DuckMenu": (250, -550),
    "SongBirdMenuScroller": (220, -1500),
    "MitigationMenu": (300, -300),
    "SpeciesCount": (200, -1200),
    "TrackID": (200, -950),
    "AdoptArea": (300, -750),
    "LearnTovash": (300, -750),
    "WriteJournal": (300, -1500),
    "HaveFun": (300, -1000),
}


def buttons(*pairs):
    """Species choices that are buttons of AppRoot: (instance name, screen it leads to)."""
    return ("buttons", list(pairs))


def listed(list_class, instance=None):
    """Species choices in a ChoiceList, placed under the instance name; AppRoot scrolls it if SCROLLED names it."""
    return ("list", list_class, instance)


# Group menus: label, frame, class, title, the cover that stands on it (None: no cover was made for it, see
# EXTRA_COVERS), how it offers its species, and its species screens in order: label, page class (None: the page
# has no class), common name. The species screens follow the menu frame by frame, from `first` where given.
GROUPS = [
    dict(label="SalamanderMenu", frame=53, cls="amphibians", title="Salamanders", cover="AmphibianMenuBG_45",
         offer=buttons(("LTSalBtn", "SalamanderPages")), species=[
             ("SalamanderPages", "SalamanderPagesB_mc_48", "Long-toed Salamander")]),
    dict(label="FrogMenu", frame=55, cls="amphibians", title="Frogs and toads", cover="FrogMenuBG_66",
         offer=listed("ScrollFrogMenu_67", "FrogMenu"), species=[
             ("WesternToad", "WesternToadPages_mc_74", "Western Toad"),
             ("LeopardFrog", "LeopardFrogPages_mc_88", "Northern Leopard Frog"),
             ("SpottedFrog", "SpottedFrogPages_mc_98", "Columbia Spotted Frog"),
             ("ChorusFrog", "ChorusFrogPages_mc_103", "Pacific Chorus Frog"),
             ("TailedFrog", "TailedFrogPages_mc_108", "Rocky Mountain Tailed Frog"),
             ("BullFrog", "BullFrogPages_mc_112", "American Bullfrog")]),
    dict(label="SnakeMenu", frame=71, cls="reptiles", title="Snakes", cover=None,
         offer=listed("ScrollSnakeMenu_119"), species=[
             ("WesternGarter", "WesternGartersnakePages_mc_126", "Western Terrestrial Garter Snake"),
             ("CommonGarter", "CommonGartersnakePages_mc_136", "Common Garter Snake"),
             ("EasternRacer", "EasternRacerPages_mc_140", "Eastern Racer"),
             ("RubberBoa", "RubberBoaPages_mc_146", "Rubber Boa"),
             ("Bullsnake", "BullSnakePages_mc_150", "Bullsnake"),
             ("Rattlesnake", "RattlesnakePages_mc_160", "Western Rattlesnake")]),
    dict(label="TurtleMenu", frame=80, cls="reptiles", title="Turtles", cover=None,
         offer=buttons(("WPTurtBtn", "WesternPaintedTurtle")), species=[
             ("WesternPaintedTurtle", "WesternPaintedTurtlePages_mc_172", "Western Painted Turtle")]),
    dict(label="LizardMenu", frame=83, cls="reptiles", title="Lizards", cover="LizardMenuBG_182",
         offer=buttons(("WesternSkinkBtn", "WesternSkink"), ("AlligatorLizardBtn", "NorthernAlligatorLizard"),
                       ("FenceLizardBtn", "WesternFenceLizard")), species=[
             ("WesternSkink", "WesternSkinkPages_mc_186", "Western Skink"),
             ("NorthernAlligatorLizard", "NorthernAlligatorPages_mc_191", "Northern Alligator Lizard"),
             ("WesternFenceLizard", "WesternFenceLizardPages_mc_195", "Western Fence Lizard")]),
    dict(label="RodentsMenu", frame=89, cls="mammals", title="Rodents", cover=None,
         offer=listed("ScrollRodentMenu_201", "rodentMenu"), species=[
             ("HouseMousePages", "HouseMousePages_mc_212", "House Mouse"),
             ("DeerMousePages", "DeerMousePages_mc_216", "Deer Mouse"),
             ("MeadowVolePages", "MeadowVolePages_mc_224", "Meadow Vole"),
             ("WaterVolePages", "WaterVolePages_mc_228", "Water Vole"),
             ("MuskratPages", "MuskratPages_mc_231", "Muskrat"),
             ("BeaverPages", "BaverPages_mc_240", "American Beaver"),
             ("RedSquirrelPages", None, "Red Squirrel"),
             ("YellowPineChipPages", None, "Yellow-pine Chipmunk"),
             ("NoFlyingSquirrelPages", None, "Northern Flying Squirrel"),
             ("GrndSquirrelPages", "GrndSquirrelPages_mc_274", "Golden-mantled Ground Squirrel")]),
    dict(label="BatMenu", frame=103, cls="mammals", title="Bats and shrews", cover="BatMenuBG_279",
         offer=listed("ScrollBatShrewMenu_280"), species=[
             ("TownsendBigEaredBatPages", "BigEaredBatPages_mc_284", "Townsend's Big-eared Bat"),
             ("LongEaredMyotis", "LongEaredMyotisPages_mc_294", "Long-eared Myotis"),
             ("NorthernWaterShrew", "ShrewPages_mc_298", "Northern Water Shrew")]),
    dict(label="RabbitMenu", frame=110, cls="mammals", title="Rabbits", cover="RabbitMenuBG_306",
         offer=buttons(("LTSalBtn", "Cottontail")), species=[
             ("Cottontail", "CottontailPages_mc_308", "Mountain Cottontail")]),
    dict(label="UngulateMenu", frame=114, cls="mammals", title="Hoofed mammals", cover="UngulateMenuBG_318",
         offer=buttons(("LTSalBtn", "Whitetail"), ("LTSalBtn2", "MuleDeer"), ("LTSalBtn3", "Elk"),
                       ("LTSalBtn4", "Moose"), ("LTSalBtn5", "Bighorn")), species=[
             ("Whitetail", "WTDeerPages_mc_324", "White-tailed Deer"),
             ("MuleDeer", "MuleyPages_mc_340", "Mule Deer"),
             ("Elk", "ElkPages_mc_351", "Elk"),
             ("Moose", "MoosePages_mc_366", "Moose"),
             ("Bighorn", "BighornPages_mc_376", "Bighorn Sheep")]),
    dict(label="CarnivoreMenu", frame=123, cls="mammals", title="Carnivores", cover=None,
         offer=listed("ScrollCarnivoreMenu_387", "carnivoreMenu"), species=[
             ("CoyotePages", "CoyotePages_mc_401", "Coyote"),
             ("RedFoxPages", None, "Red Fox"),
             ("GrizzlyBearPages", "GrizzlyBearPages_mc_447", "Grizzly Bear"),
             ("BlackBearPages", "BlackBearPages_mc_436", "Black Bear"),
             ("ShortTailedWeaselPages", "ShortTailWeaselPages_mc_458", "Short-tailed Weasel"),
             ("MinkPages", "MinkPages_mc_472", "American Mink"),
             ("LongTailedWeaselPages", "LngTldWeaselPages_mc_469", "Long-tailed Weasel"),
             ("SkunkPages", "SkunkPages_mc_481", "Striped Skunk"),
             ("OtterPages", "OtterPages_mc_490", "River Otter"),
             ("BobcatPages", "BobcatPages_mc_499", "Bobcat"),
             ("MountainLionPages", "MountainLionPages_mc_509", "Mountain Lion"),
             ("RaccoonPages", "RacconPages_mc_519", "Raccoon"),
             ("Wolf", "WolfPages_mc_413", "Gray Wolf")]),
    dict(label="DuckMenu", frame=151, cls="birds", title="Ducks, geese and swans", cover="DucksMenuBG_528",
         offer=listed("ScrollDuckGooseMenu_530", "DuckMenu"), species=[
             ("TundraSwan", "TundraSwanPages_mc_545", "Tundra Swan"),
             ("Trumpeter", "TrumpeterSwanPages_mc_556", "Trumpeter Swan"),
             ("CanadaGoose", "CanadaGoosePages_mc_565", "Canada Goose"),
             ("Mallard", "MallardPages_mc_576", "Mallard"),
             ("BWTeal", "BWTealPages_mc_586", "Blue-winged Teal"),
             ("Shoveler", "ShovlerPages_mc_596", "Northern Shoveler"),
             ("Widgeon", "WidegeonPages_mc_606", "American Wigeon"),
             ("Bufflehead", "BuffleheadPages_mc_615", "Bufflehead"),
             ("WoodDuck", None, "Wood Duck"),
             ("Pintail", "PintailPages_mc_628", "Northern Pintail"),
             ("CinnamonTeal", "CinnamonTealPages_mc_637", "Cinnamon Teal"),
             ("Gadwall", "GadwallPages_mc_646", "Gadwall"),
             ("Canvasback", "CanvasbackPages_mc_654", "Canvasback"),
             ("Merganser", "MerganserPages_mc_660", "Common Merganser")]),
    dict(label="LoonMenu", frame=174, cls="birds", title="Loons", cover=None,
         offer=buttons(("CoyoteChoiceBtn", "Loon")), species=[
             ("Loon", "LoonPages_mc_672", "Common Loon")]),
    dict(label="SandpiperMenu", frame=177, cls="birds", title="Shorebirds", cover=None,
         offer=buttons(("SandpiperChoiceBtn", "Sandpiper"), ("GTSnipe", "Snipe"), ("GTCurlew", "Curlew"),
                       ("GTKilldeer", "Killdeer")), species=[
             ("Sandpiper", "SandpiperPages_mc_688", "Spotted Sandpiper"),
             ("Snipe", "SnipePages_mc_699", "Wilson's Snipe"),
             ("Curlew", "CurlewPages_mc_705", "Long-billed Curlew"),
             ("Killdeer", "KilldeerPages_mc_711", "Killdeer")]),
    dict(label="RailMenu", frame=184, cls="birds", title="Rails and coots", cover=None,
         offer=buttons(("CootChoiceBtn", "Coot")), species=[
             ("Coot", "CootPages_mc_723", "American Coot")]),
    dict(label="GullMenu", frame=189, cls="birds", title="Gulls", cover=None,
         offer=buttons(("RingbilledChoiceBtn", "RingBilledGull"), ("CaliforniaGullChoiceBtn", "CaliforniaGull")),
         species=[
             ("RingBilledGull", "RingBilledGullPages_mc_737", "Ring-billed Gull"),
             ("CaliforniaGull", "CaliforniaGullPages_mc_748", "California Gull")]),
    dict(label="HeronMenu", frame=195, cls="birds", title="Herons, pelicans and cormorants", cover=None,
         offer=buttons(("HeronChoiceBtn", "GreatBlueHeron"), ("PelicanChoiceBtn", "Pelican"),
                       ("CormorantChoiceBtn", "Cormorant")), species=[
             ("GreatBlueHeron", "GreatBlueHeronPages_mc_757", "Great Blue Heron"),
             ("Pelican", "PelicanPages_mc_768", "American White Pelican"),
             ("Cormorant", "CormorantPages_mc_778", "Double-crested Cormorant")]),
    dict(label="HawkMenu", frame=203, cls="birds", title="Hawks", cover=None,
         offer=buttons(("OspreyChoiceBtn", "Osprey"), ("BaldEagleChoiceBtn", "Eagle"), ("HarrierChoiceBtn", "Harrier"),
                       ("RedtailChoiceBtn", "Redtail"), ("PrairieFalconChoiceBtn", "Prairie"),
                       ("PeregrineChoiceBtn", "Peregrine")), species=[
             ("Osprey", "OspreyPages_mc_790", "Osprey"),
             ("Eagle", "EaglePages_mc_801", "Bald Eagle"),
             ("Harrier", "HarrierPages_mc_813", "Northern Harrier"),
             ("Redtail", "RedtailPages_mc_823", "Red-tailed Hawk"),
             ("Prairie", "PrairieFalconPages_mc_833", "Prairie Falcon"),
             ("Peregrine", "PeregrineFalconPages_mc_843", "Peregrine Falcon")]),
    dict(label="OwlMenu", frame=214, cls="birds", title="Owls", cover=None,
         offer=buttons(("GHOwlChoiceBtn", "GHOwl"), ("LongEaredOwlChoiceBtn", "LEOwl"),
                       ("ShortEaredOwlChoiceBtn", "Short-Ear"), ("PygmyOwlChoiceBtn", "Pygmy"),
                       ("ScreechOwlChoiceBtn", "Screech")), species=[
             ("GHOwl", "GHOwlPages_mc_857", "Great Horned Owl"),
             ("LEOwl", "LEOwlPages2_mc_868", "Long-eared Owl"),
             ("Short-Ear", "SEOwlPages_mc_877", "Short-eared Owl"),
             ("Pygmy", "PygmyOwlPages_mc_883", "Northern Pygmy-Owl"),
             ("Screech", "ScreechOwlPages_mc_890", "Western Screech-Owl")]),
    dict(label="GrouseMenu", frame=222, cls="birds", title="Grouse", cover="GrouseMenuBG_897",
         offer=buttons(("RuffedGrouseChoiceBtn", "RuffedGrouse")), species=[
             ("RuffedGrouse", "RuffedGrousePages_mc_899", "Ruffed Grouse")]),
    dict(label="WoodpeckerMenu", frame=226, cls="birds", title="Woodpeckers", cover=None,
         offer=buttons(("SapsuckerChoiceBtn", "Sapsucker"), ("DownyChoiceBtn", "Downy"), ("HairyChoiceBtn", "Hairy"),
                       ("FlickerChoiceBtn", "Flicker"), ("PileatedChoiceBtn", "Pileated")), species=[
             ("Sapsucker", "SapsuckerPages_mc_916", "Red-naped Sapsucker"),
             ("Downy", "DownyPages_mc_928", "Downy Woodpecker"),
             ("Hairy", "HairyPages_mc_938", "Hairy Woodpecker"),
             ("Flicker", "FlickerPages_mc_947", "Northern Flicker"),
             ("Pileated", "PileatedPages_mc_957", "Pileated Woodpecker")]),
    dict(label="KingfisherMenu", frame=235, cls="birds", title="Kingfishers", cover=None,
         offer=buttons(("SapsuckerChoiceBtn", "Kingfisher")), species=[
             ("Kingfisher", "KingfisherPages_mc_969", "Belted Kingfisher")]),
    dict(label="SongbirdMenu", frame=239, cls="birds", title="Songbirds", cover=None,
         offer=listed("SongbirdMenuScroller_981", "SongBirdMenuScroller"), species=[
             ("WillowFlycatcher", "FlycatcherPages_mc_982", "Willow Flycatcher"),
             ("EasternKingbird", "EasternKingbirdPages_mc_988", "Eastern Kingbird"),
             ("TreeSwallow", "TreeSwallowPages_mc_997", "Tree Swallow"),
             ("BankSwallow", "BankSwallowPages_mc_1004", "Bank Swallow"),
             ("CliffSwallow", "CliffSwallowPages_mc_1009", "Cliff Swallow"),
             ("RoughWingedSwallow", None, "Northern Rough-winged Swallow"),
             ("VioletGreenSwallow", "VioletGreenSwallowPages_mc_1022", "Violet-green Swallow"),
             ("BlackCappedChickadee", "BCChickadeePages_mc_1027", "Black-capped Chickadee"),
             ("HouseWren", None, "House Wren"),
             ("CanyonWren", None, "Canyon Wren"),
             ("Swainson'sThrush", None, "Swainson's Thrush"),
             ("TownsendsSolitaire", "SolitairePages_mc_1055", "Townsend's Solitaire"),
             ("GrayCatbird", "GrayCatbirdPages_mc_1064", "Gray Catbird"),
             ("Cowbird", None, "Brown-headed Cowbird"),
             ("Oriole", None, "Bullock's Oriole"),
             ("Goldfinch", "GoldfinchPages_mc_1082", "American Goldfinch"),
             ("Dipper", "DipperPages_mc_1087", "American Dipper"),
             ("Waxwing", "WaxwingPages_mc_1097", "Cedar Waxwing"),
             ("Warbler", "WarblerPages_mc_1107", "Yellow Warbler"),
             ("Redwing", None, "Red-winged Blackbird"),
             ("Yellowheaded", "YellowheadedPages_mc_1123", "Yellow-headed Blackbird")]),
    dict(label="JayMenu", frame=268, cls="birds", title="Crows and jays", cover=None,
         offer=listed("JayMenu_1130"), species=[
             ("Crow", "CrowPages_mc_1131", "American Crow"),
             ("Magpie", "MapiePages_mc_1142", "Black-billed Magpie"),
             ("Nutcracker", "NutcrackerPages_mc_1152", "Clark's Nutcracker"),
             ("Raven", "RavenPages_mc_1161", "Common Raven")]),
    dict(label="SalmonMenu", frame=299, first=302, cls="fish", title="Trout and whitefish", cover=None,
         offer=listed("ScrollSalmonidMenu_1173"), species=[
             ("BullTrout", "BullTroutPages_mc_1180", "Bull Trout"),
             ("WCT", "WCTPages_mc_1191", "Westslope Cutthroat Trout"),
             ("MountainWF", "MWFPages_mc_1201", "Mountain Whitefish"),
             ("BrookTrout", "BrookTroutPages_mc_1210", "Brook Trout"),
             ("BrownTrout", "BrownTroutPages_mc_1214", "Brown Trout"),
             ("Rainbow", None, "Rainbow Trout")]),
    dict(label="MinnowMenu", frame=312, cls="fish", title="Minnows", cover="FishMenuBGMinnow_1222",
         offer=listed("ScrollMinnowMenu_1223"), species=[
             ("NorthernPikeminnow", "NPMPages_mc_1227", "Northern Pikeminnow"),
             ("LongnoseDace", "LNDPages_mc_1237", "Longnose Dace"),
             ("RedsideShiner", "RSSPages_mc_1245", "Redside Shiner")]),
    dict(label="SuckerMenu", frame=318, cls="fish", title="Suckers", cover=None,
         offer=listed("ScrollSuckerMenu_1255"), species=[
             ("LongnoseSucker", "LNSPages_mc_1258", "Longnose Sucker"),
             ("LargescaleSucker", "LSSPages_mc_1268", "Largescale Sucker")]),
    dict(label="SculpinMenu", frame=322, cls="fish", title="Sculpins", cover=None,
         offer=listed("ScrollSculpinMenu_1278"), species=[
             ("SlimySculpin", "SlimySculpinPages_mc_1280", "Slimy Sculpin")]),
    dict(label="PikeBassMenu", frame=327, cls="fish", title="Pike and bass", cover=None,
         offer=buttons(("PikeChoiceBtn", "Pike"), ("BassChoiceBtn", "Bass")), species=[
             ("Pike", "PikePages_mc_1293", "Northern Pike"),
             ("Bass", "BassPages_mc_1298", "Largemouth Bass")]),
]

# The group menus for which no cover was made get one of their own class, so that each has a way back up.
EXTRA_COVERS = {
    "SnakeMenu": "LizardMenuBG_182",
    "TurtleMenu": "LizardMenuBG_182",
    "RodentsMenu": "RabbitMenuBG_306",
    "CarnivoreMenu": "UngulateMenuBG_318",
    "LoonMenu": "DucksMenuBG_528",
    "SandpiperMenu": "DucksMenuBG_528",
    "RailMenu": "DucksMenuBG_528",
    "GullMenu": "DucksMenuBG_528",
    "HeronMenu": "DucksMenuBG_528",
    "KingfisherMenu": "DucksMenuBG_528",
    "HawkMenu": "GrouseMenuBG_897",
    "OwlMenu": "GrouseMenuBG_897",
    "WoodpeckerMenu": "GrouseMenuBG_897",
    "SongbirdMenu": "GrouseMenuBG_897",
    "JayMenu": "GrouseMenuBG_897",
    "SalmonMenu": "FishMenuBGMinnow_1222",
    "SuckerMenu": "FishMenuBGMinnow_1222",
    "SculpinMenu": "FishMenuBGMinnow_1222",
    "PikeBassMenu": "FishMenuBGMinnow_1222",
}

# Panels that stand with a species page: panel class, the species screen, and whether it is a cultural panel or
# a pull-out panel of names.
SPECIES_PANELS = [
    ("BighornNameSlidercopy_378", "Bighorn", "cultural"),
    ("BlackBearCulturalNameSlider_439", "BlackBearPages", "cultural"),
    ("CottontailNameSlider_311", "Cottontail", "cultural"),
    ("ElkNameSlider_353", "Elk", "cultural"),
    ("GrizzlyBearCulturalNameSlider_449", "GrizzlyBearPages", "cultural"),
    ("MuleDeerNameSlider_342", "MuleDeer", "cultural"),
    ("WTDeerNameSlider_327", "Whitetail", "cultural"),
    ("AmericanwidgeonNamesSlider_607", "Widgeon", "pullout"),
    ("Americanwidgeon_608", "Widgeon", "cultural"),
    ("BCC_1029", "BlackCappedChickadee", "cultural"),
    ("Blackbird_1115", "Redwing", "cultural"),
    ("Coot_726", "Coot", "cultural"),
    ("Cowbird_1070", "Cowbird", "cultural"),
    ("Hairy_940", "Hairy", "cultural"),
    ("Kingbird_990", "EasternKingbird", "cultural"),
    ("BullTrout_1183", "BullTrout", "cultural"),
    ("LNS_1261", "LongnoseSucker", "cultural"),
    ("WCT_1193", "WCT", "cultural"),
]

# ---------------------------------------------------------------------------------------------------------------
# Branch screens

AREAS = [  # screen order on frames 364..370, the area page class (None: no class)
    ("LLB1", "LLB1Pages_1347"), ("LLB2", "LLB2Pages_1358"), ("LFR4", "LFR4Pages_1362"), ("LFR5", "LFR5Pages_1366"),
    ("LFR3", "LFR3Pages_1370"), ("LFR2", None), ("LFR1", "LFR1Pages_1378"),
]
AREA_FIRST_FRAME = 364

# label, frame, language, page number, page class, its scrolled content class
PRONUNCIATION = [
    ("TovashPronounce1", 383, "Tovash", 1, "Pronunciation_mc_1382", "dragPronunciationDesc_mc_1383"),
    ("TovashPronounce2", 384, "Tovash", 2, "Pronunciation2_mc_1384", "dragPronunciation2Desc_mc_1385"),
    ("HedrPronounce1", 388, "Hedravan", 1, "HedravanPronunciation_mc_1386", "dragHedrPronunciationDesc_mc_1387"),
    ("HedrPronounce2", 389, "Hedravan", 2, "HedravanPronunciation2_mc_1388", "dragHedravanPronunciation2Desc_mc_1389"),
]

# The "Activities" buttons and the activity screens they open: button, label, frame, title, panel instance,
# panel symbol, what the stand-in panel says it will hold.
ACTIVITIES = [
    ("Count", "Count", 441, "Species count", "SpeciesCount", "SpeciesCount_mc_1406",
     "Count the species you see at a restoration area."),
    ("Tracks", "Tracks", 442, "Identify tracks", "TrackID", "TrackID_mc_1410",
     "Learn to tell animals by their tracks."),
    ("Adopt", "Adopt", 443, "Adopt an area", "AdoptArea", "AdoptAreaPanel",
     "How to adopt a riparian area near you."),
    ("Tovash", "Tovash", 444, "Learn Tovash", "LearnTovash", "Tovash_mc_1416",
     "Words of the Tovash language for the animals of the guide."),
    ("Journal", "Journal", 445, "Keep a journal", "WriteJournal", "WriteJournalPanel",
     "Ideas for a nature journal."),
    ("Fun", "Fun", 446, "Have fun", "HaveFun", "HaveFunPanel",
     "Games and things to do outdoors."),
]

# Branch screens with a title bar of AppRoot: frame and title.
BRANCH_SCREENS = {
    "CulturalNotes": (340, "Cultural notes"),
    "ClimateChange": (343, "Climate change"),
    "RiparianAreas": (346, "Riparian areas"),
    "MitigationMenu": (359, "Visit restoration areas"),
    "MitigationLocator": (360, "Locator map"),
    "Observation": (421, "Report an observation"),
    "Activities": (439, "Activities"),
}
BACK_CAPTIONS = {
    1: "Start", "StartMenu2": "Start", "FieldGuideMenu": "Field guide", "MitigationMenu": "Visit list",
    "MitigationLocator": "Locator map", "Activities": "Activities",
}

# Screens that show one text or panel of the branch under a title bar: label, return button, where it leads.
TEXT_SCREENS = [
    ("CulturalNotes", "ReturnToStart", "StartMenu2"),
    ("ClimateChange", "ReturnToStart", "FieldGuideMenu"),
    ("RiparianAreas", "ReturnToStart", "FieldGuideMenu"),
]
OBSERVATION_LINKS = [("maps_btn", "Web map (opens browser)"), ("Observ_btn", "Report form (opens browser)")]

START_BUTTONS = [  # the five branch buttons of both start menus, in their order on screen
    ("GoToID", "FieldGuideMenu", "Field guide"),
    ("GoToVisit", "MitigationMenu", "Visit restoration areas"),
    ("GoToObserve", "Observation", "Report an observation"),
    ("GoToActivities", "Activities", "Activities"),
    ("CulturalNotesBtn", "CulturalNotes", "Cultural notes"),
]
APP_TITLE = "Riparian Wildlife"
APP_SUBTITLE = "A field guide to the streams, rivers and wetlands"
START_ANIMATION_FRAMES = 32



class GenError(Exception):
    pass


# ---------------------------------------------------------------------------------------------------------------
# Symbols

NAME_RE = re.compile(r"^[A-Za-z0-9_]+$")


def num(v):
    """A coordinate as JSON writes it: whole numbers without a fraction, others to one decimal."""
    r = round(v, 1)
    return int(r) if r == int(r) else r


def slug(text):
    return "".join(w[:1].upper() + w[1:] for w in re.split(r"[^A-Za-z0-9]+", text) if w)


def mix(colour, other, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def lighter(colour):
    return mix(colour, WHITE, 0.3)


def darker(colour):
    return mix(colour, "#000000", 0.25)


def tint(colour):
    return mix(colour, WHITE, 0.85)


# Advance widths of the printable ASCII glyphs (space to '~') of DejaVu Sans and DejaVu Sans Bold, the fonts the
# app draws with, in 1/2048 em. Texts wrap at word breaks as the renderer wraps them, so a box is as tall as its text.
GLYPH_WIDTHS = {
    False: [
        651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
        1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
        2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
        1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
        1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
        1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
    ],
    True: [
        713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748,
        1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188,
        2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
        1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936, 748, 936, 1716, 1024,
        1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134, 1458, 1407,
        1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716,
    ],
}


def text_width(text, size, bold=False):
    widths = GLYPH_WIDTHS[bold]
    return sum(widths[ord(c) - 32] for c in text) * size / 2048


def count_lines(text, width, size, bold=False):
    """Lines that a text takes in a box of the given width, wrapped at word breaks, a word too long for a line
    broken across lines."""
    limit = width - 2  # a little room for rounding in the renderer
    space = text_width(" ", size, bold)
    lines, used = 1, 0.0
    for word in text.split():
        w = text_width(word, size, bold)
        if used and used + space + w <= limit:
            used += space + w
            continue
        if used:
            lines += 1
        extra = max(0, math.ceil(w / limit) - 1)
        lines += extra
        used = w - extra * limit
    return lines


def text_height(text, width, size, bold=False):
    return count_lines(text, width, size, bold) * size * 1.3


class Library:
    def __init__(self):
        self.symbols = {}

    def add(self, name, body):
        if not NAME_RE.match(name):
            raise GenError(f"symbol name '{name}' may hold only letters, digits and '_'")
        if name in self.symbols and self.symbols[name] != body:
            raise GenError(f"symbol '{name}' made twice with different content")
        self.symbols[name] = body
        return name

    def box(self, w, h, fill, corner=0, line=None, line_width=2):
        name = f"Box{num(w)}x{num(h)}_{fill[1:]}".replace(".", "p")
        body = {"kind": "shape", "width": num(w), "height": num(h), "fill": fill}
        if line:
            name += f"_line{line[1:]}w{line_width}"
            body["line"] = line
            body["lineWidth"] = line_width
        if corner:
            name += f"_r{corner}"
            body["corner"] = corner
        return self.add(name, body)

    def text(self, name, string, size, width, colour=TEXT_DARK, bold=False, align="left"):
        if not all(" " <= c <= "~" for c in string):
            raise GenError(f"text '{name}' holds a character outside printable ASCII: {string!r}")
        h = text_height(string, width, size, bold)
        body = {"kind": "text", "text": string, "size": size, "width": num(width), "height": num(h),
                "colour": colour}
        if bold:
            body["bold"] = True
        if align != "left":
            body["align"] = align
        return self.add(name, body), h

    def clip(self, name, placements, frames=1, labels=None):
        body = {"kind": "clip"}
        if name in IMPLEMENTED:
            body["class"] = name
        body["frames"] = frames
        if labels:
            body["labels"] = labels
        body["placements"] = placements
        return self.add(name, body)

    def button(self, name, caption, w, h, looks, caption_colour=WHITE, line=None, sizes=(24, 22, 20, 18)):
        """A button whose up, over and down looks are a rounded box of the given fills under one caption."""
        size = fit_size(caption, w - 20, h - 8, sizes)
        cap, cap_h = self.text(name + "_caption", caption, size, w - 20, caption_colour, True, "center")
        body = {"kind": "button"}
        for state, fill in zip(("up", "over", "down"), looks):
            body[state] = [layer(self.box(w, h, fill, 12, line, 3 if line else 2)), layer(cap, 10, (h - cap_h) / 2)]
        body["hit"] = [0, 0, num(w), num(h)]
        return self.add(name, body)


def fit_size(caption, width, height, sizes):
    """The largest size at which a bold caption takes one line in the box, else the largest at which it fits."""
    for one_line in (True, False):
        for size in sizes:
            lines = count_lines(caption, width, size, True)
            if (lines == 1 or not one_line) and lines * size * 1.3 <= height:
                return size
    raise GenError(f"caption '{caption}' does not fit a {width} x {height} box")


def layer(symbol, x=0, y=0):
    return {"symbol": symbol, "x": num(x), "y": num(y)}


def place(symbol, x=0, y=0, name=None, frames=None):
    p = {}
    if name:
        p["name"] = name
    p["symbol"] = symbol
    if frames is not None:
        p["frames"] = frames
    p["x"] = num(x)
    p["y"] = num(y)
    return p


def shades(colour):
    return (colour, lighter(colour), darker(colour))


BACK_LOOKS = (WHITE, "#e8e8e8", "#c8c8c8")


# ---------------------------------------------------------------------------------------------------------------
# The screen model: labels, titles and where things lead

class Model:
    def __init__(self):
        self.labels = {}  # label -> frame
        self.titles = {}  # label -> the screen's name as a person would say it
        self.colour_of = {}  # label -> colour key
        for label, frame, cls, _ in CLASS_MENUS:
            self.label(label, frame, CLASS_TITLES[cls], cls)
        self.label("StartMenu2", 3, "Start", "start")
        self.label("FieldGuideMenu", 9, "Field guide", "neutral")
        for g in GROUPS:
            self.label(g["label"], g["frame"], g["title"], g["cls"])
            first = g.get("first", g["frame"] + 1)
            for i, (label, _, common) in enumerate(g["species"]):
                self.label(label, first + i, common, g["cls"])
        for label, (frame, title) in BRANCH_SCREENS.items():
            self.label(label, frame, title, "neutral")
        for i, (area, _) in enumerate(AREAS):
            self.label(area, AREA_FIRST_FRAME + i, f"Restoration area {area}", "neutral")
        for label, frame, language, page, _, _ in PRONUNCIATION:
            self.label(label, frame, f"{language} pronunciation, page {page}", "neutral")
        for _, label, frame, title, _, _, _ in ACTIVITIES:
            self.label(label, frame, title, "neutral")
        self.check_frames()
        self.check_choices()

    def label(self, label, frame, title, colour):
        if label in self.labels:
            raise GenError(f"screen label '{label}' given twice")
        self.labels[label] = frame
        self.titles[label] = title
        self.colour_of[label] = colour

    def check_frames(self):
        frames = list(self.labels.values())
        if len(frames) != SCREEN_LABEL_COUNT:
            raise GenError(f"{len(frames)} screen labels, expected {SCREEN_LABEL_COUNT}")
        if len(set(frames)) != len(frames):
            twice = sorted({f for f in frames if frames.count(f) > 1})
            raise GenError(f"frames carrying two labels: {twice}")
        expected = {f for a, b in SCREEN_FRAMES for f in range(a, b + 1)}
        got = set(frames) | {1}
        if got != expected:
            raise GenError(f"screen frames differ from the frames with scripts: extra {sorted(got - expected)}, "
                           f"missing {sorted(expected - got)}")
        if max(frames) > ROOT_FRAMES:
            raise GenError(f"a screen lies beyond frame {ROOT_FRAMES}")

    def target(self, label):
        if label != 1 and label not in self.labels:
            raise GenError(f"a button leads to '{label}', which is no screen label")
        return label

    def back_caption(self, label):
        self.target(label)
        return "< " + BACK_CAPTIONS.get(label, self.titles.get(label))

    def order(self, pairs):
        """Buttons appear on screen in the order of the screens they lead to."""
        return sorted(pairs, key=lambda p: self.labels[self.target(p[1])])

    def cover_of(self, group):
        return group["cover"] or EXTRA_COVERS[group["label"]]

    def check_choices(self):
        """Each menu offers exactly the screens of its group, and each list stands on one menu."""
        listed_on = {}
        for g in GROUPS:
            offer = g["offer"]
            pairs = offer[1] if offer[0] == "buttons" else CHOICE_LISTS[offer[1]]
            if offer[0] == "list":
                listed_on.setdefault(offer[1], []).append(g["label"])
            offered = sorted(self.target(t) for _, t in pairs)
            if offered != sorted(label for label, _, _ in g["species"]):
                raise GenError(f"{g['label']} offers {offered}, not the screens of its group")
        bird_groups = sorted(g["label"] for g in GROUPS if g["cls"] == "birds")
        if sorted(self.target(t) for _, t in CHOICE_LISTS["BirdMenuScroller_34"]) != bird_groups:
            raise GenError("the bird-group list does not offer the bird group menus")
        for cls in CHOICE_LISTS:
            if cls != "BirdMenuScroller_34" and len(listed_on.get(cls, [])) != 1:
                raise GenError(f"the list {cls} stands on {listed_on.get(cls, [])}, not on one menu")
        species = {label for g in GROUPS for label, _, _ in g["species"]}
        for panel, label, _ in SPECIES_PANELS:
            if label not in species:
                raise GenError(f"the panel {panel} stands with '{label}', which is no species screen")
        cultural = {(panel, label) for panel, label, kind in SPECIES_PANELS if kind == "cultural"}
        if cultural != {(p.panel_class, p.screen) for p in PANEL_ROWS}:
            raise GenError("the cultural panels of SPECIES_PANELS and of the page rows differ")
        if set(EXTRA_COVERS) != {g["label"] for g in GROUPS if not g["cover"]}:
            raise GenError("EXTRA_COVERS does not name exactly the group menus without a cover of their own")


# ---------------------------------------------------------------------------------------------------------------
# Building blocks of the screens

class Builder:
    def __init__(self, model):
        self.m = model
        self.lib = Library()
        self.root = []  # AppRoot placements, in depth order

    # -- parts shared by many screens

    def title_bar(self, label, height=HEADER_H, hint=None):
        colour = COLOURS[self.m.colour_of[label]]
        name = f"TitleBar_{label}"
        parts = [place(self.lib.box(STAGE_W, height, colour))]
        parts.append(self.title_text(name, self.m.titles[label]))
        if hint:
            hint_name, hint_h = self.lib.text(f"Hint_{slug(hint)}", hint, 20, 460, WHITE, False, "center")
            parts.append(place(hint_name, 10, height - hint_h - 10))
        return self.lib.clip(name, parts)

    def title_text(self, owner, title, y=TITLE_Y):
        size = next((s for s in (28, 26, 24, 22) if count_lines(title, 460, s, True) == 1), 20)
        name, _ = self.lib.text(f"{owner}_title", title, size, 460, WHITE, True, "center")
        return place(name, 10, y)

    def back_button(self, target, colour_key):
        colour = COLOURS[colour_key]
        caption = self.m.back_caption(target)
        return self.lib.button(f"BtnBack_{colour_key}_{slug(caption)}", caption, BACK[2], BACK[3], BACK_LOOKS, colour)

    def wide_button(self, target, colour_key, h=70):
        caption = self.m.titles[self.m.target(target)]
        return self.lib.button(f"BtnWide_{colour_key}_{slug(caption)}", caption, WIDE_W, h,
                               shades(COLOURS[colour_key]))

    def cover(self, cover_class):
        """A MenuCover: its one button returns to the class menu, from the back button's place in the title bar."""
        target, colour_key = MENU_COVERS[cover_class]
        btn = self.back_button(target, colour_key)
        return self.lib.clip(cover_class, [place(btn, BACK[0], BACK[1], "coverRtn_btn")])

    def page(self, name, title, colour_key, rows, extras=()):
        """A full-screen stand-in page with its own title bar: text rows (symbol name, text), then stand-in boxes
        (symbol, height) below them."""
        colour = COLOURS[colour_key]
        parts = [place(self.lib.box(STAGE_W, STAGE_H, PAGE_FILL)), place(self.lib.box(STAGE_W, HEADER_H, colour)),
                 self.title_text(name, title)]
        y = BODY_TOP
        for row_name, row in rows:
            t, h = self.lib.text(row_name, row, 20, 440, TEXT_SOFT)
            parts.append(place(t, 20, y))
            y += h + 12
        for symbol, height in extras:
            parts.append(place(symbol, 20, y + 10))
            y += height + 20
        if y > STAGE_H:
            raise GenError(f"page '{name}' runs {y - STAGE_H} below the screen")
        return self.lib.clip(name, parts)

    def list_geometry(self, n, upper, lower, bottom, row_max=72, gap=16, top=12):
        """Row pitch and height of a list authored at its upper bound: there its first row shows under the title
        bar, and at its lower bound its last row still ends on screen above `bottom`."""
        span = bottom - 12 - lower - top
        pitch = (span + gap) // n
        row = pitch - gap
        if row > row_max:
            row = row_max
            pitch = (span - row) // (n - 1)
        if lower + top + (n - 1) * pitch + row > bottom - 12 or pitch > bottom - upper:
            raise GenError(f"a list of {n} rows does not fit between {upper} and {lower}")
        return top, pitch, row, top + (n - 1) * pitch + row + 12

    # -- AppRoot

    def put(self, frame, symbol, x=0, y=0, name=None):
        self.root.append(place(symbol, x, y, name, frame))

    def put_back(self, frame, name, target, colour_key, right=False):
        """An AppRoot return button in the title bar: at the back button's place, or at the right of it."""
        if right:
            caption = self.m.back_caption(target)
            x, y, w, h = BACK_RIGHT
            btn = self.lib.button(f"BtnBackWide_{colour_key}_{slug(caption)}", caption, w, h, BACK_LOOKS,
                                  COLOURS[colour_key])
        else:
            x, y = BACK[:2]
            btn = self.back_button(target, colour_key)
        self.put(frame, btn, x, y, name)


def instance_of(cls):
    """The name under which a clip that no code addresses is placed: its class without the number."""
    return re.sub(r"(_mc)?_\d+$", "", cls)


def build(model):
    b = Builder(model)
    start_screens(b)
    field_guide_menu(b)
    class_menus(b)
    group_menus(b)
    branch_screens(b)
    options_panel(b)
    labels = dict(sorted(model.labels.items(), key=lambda kv: kv[1]))
    b.lib.clip(ROOT_CLIP, b.root, ROOT_FRAMES, labels)
    check(b)
    return b.lib.symbols


def start_screens(b):
    """The animated start menu on frame 1 and the still one on "StartMenu2", each with the home-page button."""
    m, lib = b.m, b.lib
    colour = COLOURS["start"]
    buttons_ = []
    for name, target, caption in START_BUTTONS:
        m.target(target)
        buttons_.append((name, lib.button(f"BtnStart_{slug(caption)}", caption, WIDE_W, 68, shades(colour))))
    title, _ = lib.text("StartTitle", APP_TITLE, 34, 460, WHITE, True, "center")
    subtitle, _ = lib.text("StartSubtitle", APP_SUBTITLE, 20, 440, WHITE, False, "center")
    bar = lib.box(STAGE_W, 180, colour)

    def menu(name, frames):
        span = [1, frames] if frames > 1 else None
        parts = [place(bar, frames=span)]
        if frames > 1:
            # The title slides in from the left and comes to rest on the last frame.
            for f in range(1, frames + 1):
                t = (f - 1) / (frames - 1)
                parts.append(place(title, 10 - 480 * (1 - t) ** 2, 40, frames=f))
            parts.append(place(subtitle, 20, 100, frames=[frames * 2 // 3, frames]))
        else:
            parts += [place(title, 10, 40), place(subtitle, 20, 100)]
        for i, (btn_name, btn) in enumerate(buttons_):
            parts.append(place(btn, WIDE_X, 200 + i * 84, btn_name, span))
        return lib.clip(name, parts, frames)

    home = lib.button("BtnHomePage", "Home page (opens browser)", WIDE_W, 56, shades(COLOURS["neutral"]))
    credits, _ = content_extras.credits_panel(b)
    for frame, clip, instance in ((1, menu("StartMenu_mc_1", START_ANIMATION_FRAMES), "StartPage"),
                                  (m.labels["StartMenu2"], menu("StartMenu2_mc_15", 1), "StartPage2")):
        b.put(frame, clip, name=instance)
        b.put(frame, home, WIDE_X, 624, "GoToVTRC")
        b.put(frame, credits, WIDE_X, 696, instance_of(credits))


def group_menu_clip(b, cls):
    """A GroupMenu: its return in the title bar and one button per class or group below it."""
    _, colour_key, back, pairs = GROUP_MENU_CLIPS[cls]
    parts = [place(b.back_button(back, colour_key), BACK[0], BACK[1], "coverRtn_btn")]
    for i, (btn, target) in enumerate(b.m.order(pairs)):
        key = colour_key if colour_key != "neutral" else b.m.colour_of[target]
        parts.append(place(b.wide_button(target, key, h=72), WIDE_X, BODY_TOP + i * 88, btn))
    return b.lib.clip(cls, parts)


def field_guide_menu(b):
    f = b.m.labels["FieldGuideMenu"]
    b.put(f, b.title_bar("FieldGuideMenu"), name="TitleBar")
    b.put(f, group_menu_clip(b, "FieldIDGuideMenu_16"), name="GroupMenu")
    for i, (btn, target) in enumerate((("GoToClimateChng", "ClimateChange"), ("GoToRiparian", "RiparianAreas"))):
        caption = b.m.titles[b.m.target(target)]
        sym = b.lib.button(f"BtnHalf_neutral_{slug(caption)}", caption, 200, 64, shades(COLOURS["neutral"]))
        b.put(f, sym, 30 + i * 220, 580, btn)


def class_menus(b):
    m, lib = b.m, b.lib
    for label, frame, cls, menu in CLASS_MENUS:
        if menu:
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, group_menu_clip(b, menu), name="GroupMenu")
        else:
            upper, lower = SCROLLED["BirdMenuScroller"]
            b.put(frame, choice_list(b, "BirdMenuScroller_34", cls, upper, lower, CLASS_BAR_TOP), 0, upper,
                  "BirdMenuScroller")
            b.put(frame, b.title_bar(label, upper), name="TitleBar")
            hint, _ = lib.text("BirdIDHint", "Drag the list to see all 13 bird groups", 20, 440, WHITE, False,
                               "center")
            bird_id = lib.clip("BirdIDContent", [place(hint)])
            b.put(frame, lib.clip("BirdIDSlider_39", [place(bird_id, name="birdID")]), 20, 122, "BirdIDSlider")
            b.put(frame, b.cover("BirdMenu_mc_33"), name="MenuCover")
        # The small class buttons, in a bar at the foot of the screen.
        b.put(frame, lib.box(STAGE_W, STAGE_H - CLASS_BAR_TOP, BOTTOM_BAR_FILL), 0, CLASS_BAR_TOP)
        for i, (btn, target, key) in enumerate(SMALL_CLASS_BUTTONS):
            x = 12 + (i % 3) * 155 + (77 if i >= 3 else 0)
            y = CLASS_BAR_TOP + 12 + (i // 3) * 60
            caption = CLASS_TITLES[key]
            if m.target(target) == label:
                # The button of the screen's own class does nothing, so it looks the same whatever the pointer does.
                sym = lib.button(f"BtnClassCurrent_{key}", caption, 146, 50, (WHITE,) * 3, COLOURS[key],
                                 COLOURS[key])
            else:
                sym = lib.button(f"BtnClass_{key}", caption, 146, 50, shades(COLOURS[key]))
            b.put(frame, sym, x, y, btn)


def group_menus(b):
    """Each group menu with its title, its cover and its choices, then its species screens."""
    m = b.m
    for g in GROUPS:
        label, frame, key = g["label"], g["frame"], g["cls"]
        cover = b.cover(m.cover_of(g))
        offer = g["offer"]
        if offer[0] == "buttons":
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, cover, name="MenuCover")
            for i, (btn, target) in enumerate(m.order(offer[1])):
                b.put(frame, b.wide_button(target, key), WIDE_X, BODY_TOP + i * 84, btn)
        elif offer[2] in SCROLLED:
            # The list slides under the title bar and the cover, which come after it.
            upper, lower = SCROLLED[offer[2]]
            b.put(frame, choice_list(b, offer[1], key, upper, lower, STAGE_H), 0, upper, offer[2])
            b.put(frame, b.title_bar(label, upper, "Drag the list up and down"), name="TitleBar")
            b.put(frame, cover, name="MenuCover")
        else:
            b.put(frame, b.title_bar(label), name="TitleBar")
            b.put(frame, cover, name="MenuCover")
            b.put(frame, choice_list(b, offer[1], key), 0, BODY_TOP, offer[2] or instance_of(offer[1]))
        first = g.get("first", frame + 1)
        for i, (species, page_class, common) in enumerate(g["species"]):
            b.put(first + i, species_page(b, g, species, page_class, common), name="SpeciesPage")


def branch_screens(b):
    m, lib = b.m, b.lib
    neutral = "neutral"

    for label, back, target in TEXT_SCREENS:
        f = m.labels[label]
        b.put(f, b.title_bar(label), name="TitleBar")
        sym, instance, x, y = content_extras.text_screen(b, label)
        b.put(f, sym, x, y, instance)
        b.put_back(f, back, target, neutral)

    f = m.labels["MitigationMenu"]
    upper, lower = SCROLLED["MitigationMenu"]
    b.put(f, visit_list(b, upper, lower), 0, upper, "MitigationMenu")
    b.put(f, b.title_bar("MitigationMenu", upper, "Drag the list up and down"), name="TitleBar")
    b.put_back(f, "coverRtn_btn", "StartMenu2", neutral)

    f = m.labels["MitigationLocator"]
    b.put(f, b.title_bar("MitigationLocator"), name="TitleBar")
    b.put(f, content_extras.locator_map(b), 20, BODY_TOP, "LocatorMap")
    b.put_back(f, "MitMenuRtn_btn", "MitigationMenu", neutral)

    for area, page_class in AREAS:
        f = m.labels[area]
        b.put(f, content_extras.area_page(b, area, page_class or f"{area}Page"), name="AreaPage")
        b.put_back(f, "MitMenuRtn_btn", "MitigationMenu", neutral)
        b.put_back(f, "MitMapRtn_btn", "MitigationLocator", neutral, right=True)

    for label, frame, language, page_no, page_class, content_class in PRONUNCIATION:
        page = content_extras.pronunciation_page(b, label, language, page_no, page_class, content_class)
        b.put(frame, page, name="PronunciationPage")
        if page_no == 2:
            # One return button serves both pages of a guide, placed after both so that it stays on top.
            b.root.append(place(b.back_button(1, neutral), BACK[0], BACK[1], "coverRtn_btn", [frame - 1, frame]))

    # The help's sheet slides up over the two links, under the title bar and its return.
    f = m.labels["Observation"]
    b.put(f, b.title_bar("Observation"), name="TitleBar")
    y = content_extras.observation_intro(b, f)
    for i, (btn, caption) in enumerate(OBSERVATION_LINKS):
        sym = lib.button(f"BtnWide_neutral_{slug(caption)}", caption, WIDE_W, 64, shades(COLOURS[neutral]))
        b.put(f, sym, WIDE_X, y + 10 + i * 84, btn)
    b.put(f, content_extras.how_to_map_panel(b), 0, content_extras.HOW_TO_MAP_Y, "HowToMapObsSlider")
    b.put_back(f, "coverRtn_btn", "StartMenu2", neutral)

    f = m.labels["Activities"]
    b.put(f, b.title_bar("Activities"), name="TitleBar")
    b.put_back(f, "coverRtn_btn", "StartMenu2", neutral)
    for i, (btn, target) in enumerate(m.order([(a[0], a[1]) for a in ACTIVITIES])):
        b.put(f, b.wide_button(target, neutral, h=68), WIDE_X, BODY_TOP + i * 84, btn)

    for _, label, frame, title, instance, panel_class, about in ACTIVITIES:
        upper, lower = SCROLLED[instance]
        # Authored at its upper bound and tall enough that at its lower bound it still reaches the foot.
        b.put(frame, activity_panel(b, panel_class, title, about, STAGE_H - lower), 10, upper, instance)
        b.put(frame, b.title_bar(label, upper, "Drag the page up and down"), name="TitleBar")
        b.put_back(frame, "MitMenuRtn_btn", "Activities", neutral)


def options_panel(b):
    """One object over every screen, placed last so that it is drawn above everything."""
    lib = b.lib
    height = 150
    title, _ = lib.text("options_mc_title", "Options", 24, 300, WHITE, True)
    hint, _ = lib.text("options_mc_hint", "The menu key shows and hides this panel", 18, 440, "#d8dde2")
    exit_btn = lib.button("BtnExit", "Exit", 200, 56, shades("#9a3b3b"))
    options = lib.clip("options_mc", [place(lib.box(STAGE_W, height, "#333b44")), place(title, 20, 12),
                                      place(hint, 20, 46), place(exit_btn, 140, 82, "Exit_btn")])
    b.root.append(place(options, 0, STAGE_H - height, "options_mc", [1, ROOT_FRAMES]))


def choice_list(b, list_class, key, upper=None, lower=None, bottom=None):
    """A ChoiceList: one button per choice. A scrolled list gets a background that takes presses anywhere on it."""
    m, lib = b.m, b.lib
    pairs = m.order(CHOICE_LISTS[list_class])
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


def visit_list(b, upper, lower):
    return content_extras.visit_list(b, upper, lower)


def activity_panel(b, name, title, about, height):
    return content_extras.activity_panel(b, name, title, about, height)


def species_page(b, group, label, page_class, common):
    """The page of a species screen, built from its row, with the panels that stand with it."""
    if label not in PAGE_ROWS:
        raise GenError(f"the species screen '{label}' has no page row")
    panels = [p for p in PANEL_ROWS if p.screen == label]
    pullouts = [content_extras.names_panel(b, cls, common, group["cls"])
                for cls, species, kind in SPECIES_PANELS if species == label and kind == "pullout"]
    return content_pages.species_page(b, group, label, common, PAGE_ROWS[label], panels, pullouts)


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
                fr = p.get("frames", [1, body["frames"]])
                a, z = (fr, fr) if isinstance(fr, int) else fr
                for other in spans.get(p["name"], []):
                    if a <= other[1] and other[0] <= z:
                        problems.append(f"{name}: instance '{p['name']}' placed twice on frame {max(a, other[0])}")
                spans.setdefault(p["name"], []).append((a, z))
    classed = {n for n, body in lib.items() if "class" in body}
    if classed != IMPLEMENTED:
        problems.append(f"classes made {sorted(classed ^ IMPLEMENTED)} differ from the implemented set")
    for cls in list(GROUP_MENU_CLIPS) + list(MENU_COVERS) + list(CHOICE_LISTS):
        if cls not in lib:
            problems.append(f"no symbol for clip class '{cls}'")
    if problems:
        raise GenError("\n".join(problems))


# ---------------------------------------------------------------------------------------------------------------
# Output

def render(symbols):
    """File name -> bytes of the whole content."""
    def dump(obj):
        return (json.dumps(obj, indent=2, ensure_ascii=False) + "\n").encode("utf-8")

    files = {"stage.json": dump({"width": STAGE_W, "height": STAGE_H, "fps": FPS, "background": BACKGROUND,
                                 "root": ROOT_CLIP})}
    for name in sorted(symbols):
        files[f"library/{name}.json"] = dump(symbols[name])
    return files


def existing(dir_):
    out = {}
    stage = dir_ / "stage.json"
    if stage.is_file():
        out["stage.json"] = stage.read_bytes()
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
    out = []
    for rel in sorted(set(files) | set(old)):
        if rel not in old:
            out.append(f"{rel}: missing")
        elif rel not in files:
            out.append(f"{rel}: not generated (stale)")
        elif old[rel] != files[rel]:
            out.append(f"{rel}: differs")
    return out


def print_covers(model):
    rows = []
    for g in GROUPS:
        cover = model.cover_of(g)
        rows.append((g["label"], cover, MENU_COVERS[cover][0], "made for it" if g["cover"] else "chosen"))
    widths = [max(len(r[i]) for r in rows + [("group menu", "cover", "returns to", "")]) for i in range(4)]
    fmt = "  ".join(f"{{:{w}}}" for w in widths)
    print(fmt.format("group menu", "cover", "returns to", "").rstrip())
    for r in rows:
        print(fmt.format(*r).rstrip())
    print("Each species screen shows the cover of its group menu.")


def main(argv):
    parser = argparse.ArgumentParser(description="Generate the app's stand-in content into content/.")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="exit 1 if content/ differs from what would be written")
    mode.add_argument("--covers", action="store_true", help="print which cover stands on which group menu")
    args = parser.parse_args(argv)
    try:
        model = Model()
        if args.covers:
            print_covers(model)
            return 0
        files = render(build(model))
    except GenError as e:
        print(f"gen_content: {e}", file=sys.stderr)
        return 2
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            write(files, Path(tmp))
            files = existing(Path(tmp))
        diff = differences(files, CONTENT)
        if diff:
            print("content/ differs from the generator's output (run tools/gen_content.py):")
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
