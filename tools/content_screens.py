"""The screen map of the stand-in content: every screen label of AppRoot with its frame and title, what each menu
offers and where each button leads, which contents scroll and within which bounds.

`Model` checks these tables against each other (every frame with a script has its screen, every menu offers the
screens of its group) and answers the builders' questions: a screen's frame, title and colour, a return's caption.
"""

from content_draw import GenError

ROOT_CLIP = "AppRoot"
ROOT_FRAMES = 446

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


# ---------------------------------------------------------------------------------------------------------------
# The screen model: labels, titles and where things lead

class Model:
    def __init__(self, rows):
        self.rows = rows  # the app's species page and cultural panel rows (content_rows.Rows)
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
        if cultural != {(p.panel_class, p.screen) for p in self.rows.panels}:
            raise GenError("the cultural panels of SPECIES_PANELS and of the page rows differ")
        if set(EXTRA_COVERS) != {g["label"] for g in GROUPS if not g["cover"]}:
            raise GenError("EXTRA_COVERS does not name exactly the group menus without a cover of their own")

