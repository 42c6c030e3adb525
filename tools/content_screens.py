"""The screen map of the stand-in content: the title and colour of every screen label of AppRoot, what each menu
offers and how each is laid out. The frames, the scroll bounds and where each button leads are the app's rows
(content_rows.Rows, read from --dump-rows): nothing here repeats them.

`Model` checks these tables against the rows (every screen of the app has its title, every menu offers the screens
of its group) and answers the builders' questions: a screen's frame, title and colour, a return's caption.
"""

from content_draw import GenError

ROOT_CLIP = "AppRoot"
BIRD_ID_CLIP = "BirdIDSlider_39"  # bound by the app without a row: it only silences

# ---------------------------------------------------------------------------------------------------------------
# Screens of the field guide

CLASS_TITLES = {
    "amphibians": "Amphibians", "reptiles": "Reptiles", "fish": "Fish", "birds": "Birds", "mammals": "Mammals",
}

# label, class, its GroupMenu clip (the bird class menu has the group list instead), in the order of the small
# class buttons at the foot of each class menu.
CLASS_MENUS = [
    ("AmphibianMenu", "amphibians", "AmphibianMenu_22"),
    ("ReptileMenu", "reptiles", "ReptileMenu_30"),
    ("FishMenu", "fish", "FishMenu_32"),
    ("BirdMenuB", "birds", None),
    ("MammalMenu", "mammals", "MammalMenu_44"),
]

# GroupMenu clips: the screen each stands on and its colour. Its buttons, the first its return, are its row's.
GROUP_MENU_CLIPS = {
    "FieldIDGuideMenu_16": ("FieldGuideMenu", "neutral"),
    "AmphibianMenu_22": ("AmphibianMenu", "amphibians"),
    "ReptileMenu_30": ("ReptileMenu", "reptiles"),
    "FishMenu_32": ("FishMenu", "fish"),
    "MammalMenu_44": ("MammalMenu", "mammals"),
}

# MenuCover clips: the class whose screens they stand on. Where their coverRtn_btn returns is their row's.
MENU_COVERS = {
    "BirdMenu_mc_33": "birds",
    "AmphibianMenuBG_45": "amphibians",
    "FrogMenuBG_66": "amphibians",
    "LizardMenuBG_182": "reptiles",
    "BatMenuBG_279": "mammals",
    "RabbitMenuBG_306": "mammals",
    "UngulateMenuBG_318": "mammals",
    "DucksMenuBG_528": "birds",
    "GrouseMenuBG_897": "birds",
    "FishMenuBGMinnow_1222": "fish",
}
BIRD_GROUP_LIST = "BirdMenuScroller_34"

BUTTONS = ("buttons",)


def listed(list_class, instance=None):
    """Species choices in a ChoiceList. A list that its screen scrolls is placed under the name the screen scrolls;
    any other under `instance`, or a name made from its class."""
    return ("list", list_class, instance)


def group(label, cls, title, cover, offer, species):
    return dict(label=label, cls=cls, title=title, cover=cover, offer=offer, species=species)


# Group menus: label, class, title, the cover that stands on it (None: no cover was made for it, see EXTRA_COVERS),
# how it offers its species (BUTTONS: buttons of AppRoot, as its screen wires them; or a list), and the title of each
# of its species screens.
GROUPS = [
    group("SalamanderMenu", "amphibians", "Salamanders", "AmphibianMenuBG_45", BUTTONS, [
        ("SalamanderPages", "Long-toed Salamander")]),
    group("FrogMenu", "amphibians", "Frogs and toads", "FrogMenuBG_66", listed("ScrollFrogMenu_67", "FrogMenu"), [
        ("WesternToad", "Western Toad"), ("LeopardFrog", "Northern Leopard Frog"),
        ("SpottedFrog", "Columbia Spotted Frog"), ("ChorusFrog", "Pacific Chorus Frog"),
        ("TailedFrog", "Rocky Mountain Tailed Frog"), ("BullFrog", "American Bullfrog")]),
    group("SnakeMenu", "reptiles", "Snakes", None, listed("ScrollSnakeMenu_119"), [
        ("WesternGarter", "Western Terrestrial Garter Snake"), ("CommonGarter", "Common Garter Snake"),
        ("EasternRacer", "Eastern Racer"), ("RubberBoa", "Rubber Boa"), ("Bullsnake", "Bullsnake"),
        ("Rattlesnake", "Western Rattlesnake")]),
    group("TurtleMenu", "reptiles", "Turtles", None, BUTTONS, [
        ("WesternPaintedTurtle", "Western Painted Turtle")]),
    group("LizardMenu", "reptiles", "Lizards", "LizardMenuBG_182", BUTTONS, [
        ("WesternSkink", "Western Skink"), ("NorthernAlligatorLizard", "Northern Alligator Lizard"),
        ("WesternFenceLizard", "Western Fence Lizard")]),
    group("RodentsMenu", "mammals", "Rodents", None, listed("ScrollRodentMenu_201"), [
        ("HouseMousePages", "House Mouse"), ("DeerMousePages", "Deer Mouse"), ("MeadowVolePages", "Meadow Vole"),
        ("WaterVolePages", "Water Vole"), ("MuskratPages", "Muskrat"), ("BeaverPages", "American Beaver"),
        ("RedSquirrelPages", "Red Squirrel"), ("YellowPineChipPages", "Yellow-pine Chipmunk"),
        ("NoFlyingSquirrelPages", "Northern Flying Squirrel"),
        ("GrndSquirrelPages", "Golden-mantled Ground Squirrel")]),
    group("BatMenu", "mammals", "Bats and shrews", "BatMenuBG_279", listed("ScrollBatShrewMenu_280"), [
        ("TownsendBigEaredBatPages", "Townsend's Big-eared Bat"), ("LongEaredMyotis", "Long-eared Myotis"),
        ("NorthernWaterShrew", "Northern Water Shrew")]),
    group("RabbitMenu", "mammals", "Rabbits", "RabbitMenuBG_306", BUTTONS, [
        ("Cottontail", "Mountain Cottontail")]),
    group("UngulateMenu", "mammals", "Hoofed mammals", "UngulateMenuBG_318", BUTTONS, [
        ("Whitetail", "White-tailed Deer"), ("MuleDeer", "Mule Deer"), ("Elk", "Elk"), ("Moose", "Moose"),
        ("Bighorn", "Bighorn Sheep")]),
    group("CarnivoreMenu", "mammals", "Carnivores", None, listed("ScrollCarnivoreMenu_387"), [
        ("CoyotePages", "Coyote"), ("RedFoxPages", "Red Fox"), ("GrizzlyBearPages", "Grizzly Bear"),
        ("BlackBearPages", "Black Bear"), ("ShortTailedWeaselPages", "Short-tailed Weasel"),
        ("MinkPages", "American Mink"), ("LongTailedWeaselPages", "Long-tailed Weasel"),
        ("SkunkPages", "Striped Skunk"), ("OtterPages", "River Otter"), ("BobcatPages", "Bobcat"),
        ("MountainLionPages", "Mountain Lion"), ("RaccoonPages", "Raccoon"), ("Wolf", "Gray Wolf")]),
    group("DuckMenu", "birds", "Ducks, geese and swans", "DucksMenuBG_528", listed("ScrollDuckGooseMenu_530"), [
        ("TundraSwan", "Tundra Swan"), ("Trumpeter", "Trumpeter Swan"), ("CanadaGoose", "Canada Goose"),
        ("Mallard", "Mallard"), ("BWTeal", "Blue-winged Teal"), ("Shoveler", "Northern Shoveler"),
        ("Widgeon", "American Wigeon"), ("Bufflehead", "Bufflehead"), ("WoodDuck", "Wood Duck"),
        ("Pintail", "Northern Pintail"), ("CinnamonTeal", "Cinnamon Teal"), ("Gadwall", "Gadwall"),
        ("Canvasback", "Canvasback"), ("Merganser", "Common Merganser")]),
    group("LoonMenu", "birds", "Loons", None, BUTTONS, [
        ("Loon", "Common Loon")]),
    group("SandpiperMenu", "birds", "Shorebirds", None, BUTTONS, [
        ("Sandpiper", "Spotted Sandpiper"), ("Snipe", "Wilson's Snipe"), ("Curlew", "Long-billed Curlew"),
        ("Killdeer", "Killdeer")]),
    group("RailMenu", "birds", "Rails and coots", None, BUTTONS, [
        ("Coot", "American Coot")]),
    group("GullMenu", "birds", "Gulls", None, BUTTONS, [
        ("RingBilledGull", "Ring-billed Gull"), ("CaliforniaGull", "California Gull")]),
    group("HeronMenu", "birds", "Herons, pelicans and cormorants", None, BUTTONS, [
        ("GreatBlueHeron", "Great Blue Heron"), ("Pelican", "American White Pelican"),
        ("Cormorant", "Double-crested Cormorant")]),
    group("HawkMenu", "birds", "Hawks", None, BUTTONS, [
        ("Osprey", "Osprey"), ("Eagle", "Bald Eagle"), ("Harrier", "Northern Harrier"),
        ("Redtail", "Red-tailed Hawk"), ("Prairie", "Prairie Falcon"), ("Peregrine", "Peregrine Falcon")]),
    group("OwlMenu", "birds", "Owls", None, BUTTONS, [
        ("GHOwl", "Great Horned Owl"), ("LEOwl", "Long-eared Owl"), ("Short-Ear", "Short-eared Owl"),
        ("Pygmy", "Northern Pygmy-Owl"), ("Screech", "Western Screech-Owl")]),
    group("GrouseMenu", "birds", "Grouse", "GrouseMenuBG_897", BUTTONS, [
        ("RuffedGrouse", "Ruffed Grouse")]),
    group("WoodpeckerMenu", "birds", "Woodpeckers", None, BUTTONS, [
        ("Sapsucker", "Red-naped Sapsucker"), ("Downy", "Downy Woodpecker"), ("Hairy", "Hairy Woodpecker"),
        ("Flicker", "Northern Flicker"), ("Pileated", "Pileated Woodpecker")]),
    group("KingfisherMenu", "birds", "Kingfishers", None, BUTTONS, [
        ("Kingfisher", "Belted Kingfisher")]),
    group("SongbirdMenu", "birds", "Songbirds", None, listed("SongbirdMenuScroller_981"), [
        ("WillowFlycatcher", "Willow Flycatcher"), ("EasternKingbird", "Eastern Kingbird"),
        ("TreeSwallow", "Tree Swallow"), ("BankSwallow", "Bank Swallow"), ("CliffSwallow", "Cliff Swallow"),
        ("RoughWingedSwallow", "Northern Rough-winged Swallow"), ("VioletGreenSwallow", "Violet-green Swallow"),
        ("BlackCappedChickadee", "Black-capped Chickadee"), ("HouseWren", "House Wren"),
        ("CanyonWren", "Canyon Wren"), ("Swainson'sThrush", "Swainson's Thrush"),
        ("TownsendsSolitaire", "Townsend's Solitaire"), ("GrayCatbird", "Gray Catbird"),
        ("Cowbird", "Brown-headed Cowbird"), ("Oriole", "Bullock's Oriole"), ("Goldfinch", "American Goldfinch"),
        ("Dipper", "American Dipper"), ("Waxwing", "Cedar Waxwing"), ("Warbler", "Yellow Warbler"),
        ("Redwing", "Red-winged Blackbird"), ("Yellowheaded", "Yellow-headed Blackbird")]),
    group("JayMenu", "birds", "Crows and jays", None, listed("JayMenu_1130"), [
        ("Crow", "American Crow"), ("Magpie", "Black-billed Magpie"), ("Nutcracker", "Clark's Nutcracker"),
        ("Raven", "Common Raven")]),
    group("SalmonMenu", "fish", "Trout and whitefish", None, listed("ScrollSalmonidMenu_1173"), [
        ("BullTrout", "Bull Trout"), ("WCT", "Westslope Cutthroat Trout"), ("MountainWF", "Mountain Whitefish"),
        ("BrookTrout", "Brook Trout"), ("BrownTrout", "Brown Trout"), ("Rainbow", "Rainbow Trout")]),
    group("MinnowMenu", "fish", "Minnows", "FishMenuBGMinnow_1222", listed("ScrollMinnowMenu_1223"), [
        ("NorthernPikeminnow", "Northern Pikeminnow"), ("LongnoseDace", "Longnose Dace"),
        ("RedsideShiner", "Redside Shiner")]),
    group("SuckerMenu", "fish", "Suckers", None, listed("ScrollSuckerMenu_1255"), [
        ("LongnoseSucker", "Longnose Sucker"), ("LargescaleSucker", "Largescale Sucker")]),
    group("SculpinMenu", "fish", "Sculpins", None, listed("ScrollSculpinMenu_1278"), [
        ("SlimySculpin", "Slimy Sculpin")]),
    group("PikeBassMenu", "fish", "Pike and bass", None, BUTTONS, [
        ("Pike", "Northern Pike"), ("Bass", "Largemouth Bass")]),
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

# ---------------------------------------------------------------------------------------------------------------
# Branch screens

# The area screens and the page class that stands on each.
AREAS = {
    "LLB1": "LLB1Pages_1347", "LLB2": "LLB2Pages_1358", "LFR4": "LFR4Pages_1362", "LFR5": "LFR5Pages_1366",
    "LFR3": "LFR3Pages_1370", "LFR2": "LFR2Page", "LFR1": "LFR1Pages_1378",
}

# label, language, page number, page class, its scrolled content class
PRONUNCIATION = [
    ("TovashPronounce1", "Tovash", 1, "Pronunciation_mc_1382", "dragPronunciationDesc_mc_1383"),
    ("TovashPronounce2", "Tovash", 2, "Pronunciation2_mc_1384", "dragPronunciation2Desc_mc_1385"),
    ("HedrPronounce1", "Hedravan", 1, "HedravanPronunciation_mc_1386", "dragHedrPronunciationDesc_mc_1387"),
    ("HedrPronounce2", "Hedravan", 2, "HedravanPronunciation2_mc_1388", "dragHedravanPronunciation2Desc_mc_1389"),
]

# The activity screens: label, title, the symbol of the panel its screen scrolls, what the stand-in panel says it
# will hold. The Activities screen's buttons lead to them.
ACTIVITIES = [
    ("Count", "Species count", "SpeciesCount_mc_1406", "Count the species you see at a restoration area."),
    ("Tracks", "Identify tracks", "TrackID_mc_1410", "Learn to tell animals by their tracks."),
    ("Adopt", "Adopt an area", "AdoptAreaPanel", "How to adopt a riparian area near you."),
    ("Tovash", "Learn Tovash", "Tovash_mc_1416", "Words of the Tovash language for the animals of the guide."),
    ("Journal", "Keep a journal", "WriteJournalPanel", "Ideas for a nature journal."),
    ("Fun", "Have fun", "HaveFunPanel", "Games and things to do outdoors."),
]

# Branch screens with a title bar of AppRoot.
BRANCH_SCREENS = {
    "CulturalNotes": "Cultural notes",
    "ClimateChange": "Climate change",
    "RiparianAreas": "Riparian areas",
    "MitigationMenu": "Visit restoration areas",
    "MitigationLocator": "Locator map",
    "Observation": "Report an observation",
    "Activities": "Activities",
}
BACK_CAPTIONS = {
    1: "Start", "StartMenu2": "Start", "FieldGuideMenu": "Field guide", "MitigationMenu": "Visit list",
    "MitigationLocator": "Locator map", "Activities": "Activities",
}

# Screens that show one text or panel of the branch under a title bar and their one return.
TEXT_SCREENS = ["CulturalNotes", "ClimateChange", "RiparianAreas"]
# The captions of the Observation screen's outside links, by what their click opens.
OBSERVATION_LINKS = {"web_map": "Web map (opens browser)", "report_form": "Report form (opens browser)"}

# The captions of the start menus' branch buttons, by the screen each leads to.
START_CAPTIONS = {
    "FieldGuideMenu": "Field guide", "MitigationMenu": "Visit restoration areas",
    "Observation": "Report an observation", "Activities": "Activities", "CulturalNotes": "Cultural notes",
}
APP_TITLE = "Riparian Wildlife"
APP_SUBTITLE = "A field guide to the streams, rivers and wetlands"


# ---------------------------------------------------------------------------------------------------------------
# The screen model: labels, titles and where things lead

class Model:
    def __init__(self, rows, names_panels):
        self.rows = rows  # the app's rows (content_rows.Rows)
        self.labels = dict(rows.labels)  # label -> frame
        self.titles = {}  # label -> the screen's name as a person would say it
        self.colour_of = {}  # label -> colour key
        for label, cls, _ in CLASS_MENUS:
            self.title(label, CLASS_TITLES[cls], cls)
        self.title("StartMenu2", "Start", "start")
        self.title("FieldGuideMenu", "Field guide", "neutral")
        for g in GROUPS:
            self.title(g["label"], g["title"], g["cls"])
            for label, common in g["species"]:
                self.title(label, common, g["cls"])
        for label, title in BRANCH_SCREENS.items():
            self.title(label, title, "neutral")
        for area in AREAS:
            self.title(area, f"Restoration area {area}", "neutral")
        for label, language, page, _, _ in PRONUNCIATION:
            self.title(label, f"{language} pronunciation, page {page}", "neutral")
        for label, title, _, _ in ACTIVITIES:
            self.title(label, title, "neutral")
        self.check_labels()
        self.check_choices(names_panels)

    def title(self, label, title, colour):
        if label in self.titles:
            raise GenError(f"screen label '{label}' given twice")
        self.titles[label] = title
        self.colour_of[label] = colour

    def check_labels(self):
        untitled = sorted(set(self.labels) - set(self.titles))
        unknown = sorted(set(self.titles) - set(self.labels))
        if untitled or unknown:
            raise GenError(f"the app's screen labels and the titled screens differ: untitled {untitled}, "
                           f"no label of the app {unknown}")
        frames = list(self.labels.values())
        if len(set(frames)) != len(frames):
            twice = sorted({f for f in frames if frames.count(f) > 1})
            raise GenError(f"frames carrying two labels: {twice}")
        if max(frames) > self.rows.root_frames:
            raise GenError(f"a screen lies beyond frame {self.rows.root_frames}")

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

    def choices(self, cls):
        if cls not in self.rows.choices:
            raise GenError(f"the app has no row for the clip class '{cls}'")
        return self.rows.choices[cls]

    def returns_to(self, cls):
        """A group menu's or a cover's return, its first choice: (button, the screen it leads to), and the other
        choices."""
        pairs = self.choices(cls)
        if not pairs:
            raise GenError(f"the clip class '{cls}' has no choice to return by")
        return pairs[0], pairs[1:]

    def scroll_of(self, label):
        """(content, (upper, lower)) of the one content the screen scrolls, or None."""
        scrolls = [(a.object, a.bounds) for a in self.rows.screen(label).attachments if a.act == "scroll"]
        if len(scrolls) > 1:
            raise GenError(f"the screen '{label}' scrolls {len(scrolls)} contents")
        return scrolls[0] if scrolls else None

    def the_go(self, label, target=None, act="go_to"):
        """The one button that the screen `label` wires with `act` (to `target`, where given)."""
        found = [btn for btn, t in self.rows.goes(label, act) if target is None or t == target]
        if len(found) != 1:
            raise GenError(f"the screen '{label}' has {len(found)} buttons that {act} {target or ''}, not one")
        return found[0]

    def offered(self, g):
        offer = g["offer"]
        return self.rows.goes(g["label"]) if offer[0] == "buttons" else self.choices(offer[1])

    def cover_of(self, group):
        return group["cover"] or EXTRA_COVERS[group["label"]]

    def check_choices(self, names_panels):
        """Each menu offers exactly the screens of its group, and each list stands on one menu."""
        listed_on = {}
        for g in GROUPS:
            if g["offer"][0] == "list":
                listed_on.setdefault(g["offer"][1], []).append(g["label"])
            offered = sorted(self.target(t) for _, t in self.offered(g))
            if offered != sorted(label for label, _ in g["species"]):
                raise GenError(f"{g['label']} offers {offered}, not the screens of its group")
        bird_groups = sorted(g["label"] for g in GROUPS if g["cls"] == "birds")
        if sorted(self.target(t) for _, t in self.choices(BIRD_GROUP_LIST)) != bird_groups:
            raise GenError("the bird-group list does not offer the bird group menus")
        for cls, on in listed_on.items():
            if len(on) != 1:
                raise GenError(f"the list {cls} stands on {on}, not on one menu")
        species = {label for g in GROUPS for label, _ in g["species"]}
        for panel, label in [(p.panel_class, p.screen) for p in self.rows.panels] + list(names_panels):
            if label not in species:
                raise GenError(f"the panel {panel} stands with '{label}', which is no species screen")
        if set(EXTRA_COVERS) != {g["label"] for g in GROUPS if not g["cover"]}:
            raise GenError("EXTRA_COVERS does not name exactly the group menus without a cover of their own")
