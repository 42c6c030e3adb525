"""Page rows and cultural panels of the birds (see content_pages.py); the same values as guide/birds/bird_pages.cpp."""

from content_pages import PageRow, PanelRow

RTN = "CarnivRtn_btn"
SONG = "CoyoteSong_btn"


def gbs(lower, upper=-300):
    """The status that nearly every bird page scrolls, below the upper bound -300."""
    return ("GrizzlyBearStatus", "GBS", upper, lower)


def page(page_class, screen, return_label, desc_lower, status, song=SONG):
    """A four-frame bird page; one whose status does not scroll still shows a GrizzlyBearStatus there."""
    return PageRow(page_class, screen, 4, RTN, return_label, (-200, desc_lower), status, song,
                   still_status=None if status else "GrizzlyBearStatus")


# The screens without a page class of their own bind under their screen's name; their values are those of a
# typical page of their family.
SONGBIRD_DESC_LOWER = -2500
SONGBIRD_STATUS = gbs(-1500)

DUCKS_AND_GEESE = [
    page("BWTealPages_mc_586", "BWTeal", "DuckMenu", -2400, gbs(-2000)),
    page("BuffleheadPages_mc_615", "Bufflehead", "DuckMenu", -3000, gbs(-1500)),
    page("CanadaGoosePages_mc_565", "CanadaGoose", "DuckMenu", -2200, gbs(-900)),
    page("CanvasbackPages_mc_654", "Canvasback", "DuckMenu", -3200, gbs(-1200)),
    page("CinnamonTealPages_mc_637", "CinnamonTeal", "DuckMenu", -2300, gbs(-1600)),
    page("GadwallPages_mc_646", "Gadwall", "DuckMenu", -2600, gbs(-1500)),
    page("WoodDuckPage", "WoodDuck", "DuckMenu", -2700, gbs(-1500)),
]

SONGBIRDS_AND_CROW = [
    page("FlycatcherPages_mc_982", "WillowFlycatcher", "SongbirdMenu", -2300, gbs(-1500)),
    page("EasternKingbirdPages_mc_988", "EasternKingbird", "SongbirdMenu", -2200, gbs(-600)),
    page("BankSwallowPages_mc_1004", "BankSwallow", "SongbirdMenu", -2800, gbs(-1400)),
    page("CliffSwallowPages_mc_1009", "CliffSwallow", "SongbirdMenu", -2900, gbs(-600)),
    page("RoughWingedSwallowPage", "RoughWingedSwallow", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("BCChickadeePages_mc_1027", "BlackCappedChickadee", "SongbirdMenu", -2600, None),
    page("HouseWrenPage", "HouseWren", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("CanyonWrenPage", "CanyonWren", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("SwainsonsThrushPage", "Swainson'sThrush", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("GrayCatbirdPages_mc_1064", "GrayCatbird", "SongbirdMenu", -2500, None),
    page("CowbirdPage", "Cowbird", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("OriolePage", "Oriole", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("GoldfinchPages_mc_1082", "Goldfinch", "SongbirdMenu", -3000, None),
    page("DipperPages_mc_1087", "Dipper", "SongbirdMenu", -2500, gbs(-1300)),
    page("RedwingPage", "Redwing", "SongbirdMenu", SONGBIRD_DESC_LOWER, SONGBIRD_STATUS),
    page("CrowPages_mc_1131", "Crow", "JayMenu", -2600, None),
]

WATERBIRDS_RAPTORS_OWLS_WOODPECKERS = [
    page("CurlewPages_mc_705", "Curlew", "SandpiperMenu", -3500, gbs(-1000)),
    page("CootPages_mc_723", "Coot", "RailMenu", -3000, gbs(-700)),
    page("CaliforniaGullPages_mc_748", "CaliforniaGull", "GullMenu", -2700, gbs(-1500)),
    page("GreatBlueHeronPages_mc_757", "GreatBlueHeron", "HeronMenu", -2800, gbs(-1200)),
    page("CormorantPages_mc_778", "Cormorant", "HeronMenu", -2600, gbs(-2100)),
    page("EaglePages_mc_801", "Eagle", "HawkMenu", -3500, gbs(-2400)),
    page("GHOwlPages_mc_857", "GHOwl", "OwlMenu", -2800, None),
    page("DownyPages_mc_928", "Downy", "WoodpeckerMenu", -2600, None),
    page("FlickerPages_mc_947", "Flicker", "WoodpeckerMenu", -2700, None),
]

SWANS_DUCKS_LOON = [
    page("TundraSwanPages_mc_545", "TundraSwan", "DuckMenu", -2900, ("TundraConDrag", "3", -200, -1000),
         "TundraSwanSong_btn"),
    page("TrumpeterSwanPages_mc_556", "Trumpeter", "DuckMenu", -3300, gbs(-1400), "TrumpeterSong_btn"),
    page("MallardPages_mc_576", "Mallard", "DuckMenu", -2700, gbs(-1800)),
    page("ShovlerPages_mc_596", "Shoveler", "DuckMenu", -2500, gbs(-1500)),
    page("WidegeonPages_mc_606", "Widgeon", "DuckMenu", -3200, gbs(-1500)),
    page("PintailPages_mc_628", "Pintail", "DuckMenu", -2700, gbs(-2500)),
    page("MerganserPages_mc_660", "Merganser", "DuckMenu", -2300, gbs(-1700)),
    page("LoonPages_mc_672", "Loon", "LoonMenu", -3700, gbs(-1800)),
]

SHOREBIRDS_GULL_PELICAN_HAWKS = [
    page("SandpiperPages_mc_688", "Sandpiper", "SandpiperMenu", -3600, gbs(-1700)),
    page("SnipePages_mc_699", "Snipe", "SandpiperMenu", -3100, gbs(-700)),
    page("KilldeerPages_mc_711", "Killdeer", "SandpiperMenu", -2800, gbs(-800)),
    page("RingBilledGullPages_mc_737", "RingBilledGull", "GullMenu", -2800, gbs(-1400)),
    page("PelicanPages_mc_768", "Pelican", "HeronMenu", -3200, gbs(-2400)),
    page("OspreyPages_mc_790", "Osprey", "HawkMenu", -2800, gbs(-1500)),
    page("HarrierPages_mc_813", "Harrier", "HawkMenu", -2900, gbs(-1800)),
    page("RedtailPages_mc_823", "Redtail", "HawkMenu", -2700, gbs(-800)),
    page("PrairieFalconPages_mc_833", "Prairie", "HawkMenu", -3000, gbs(-2000)),
    page("PeregrineFalconPages_mc_843", "Peregrine", "HawkMenu", -3600, gbs(-1800)),
]

OWLS_GROUSE_WOODPECKERS_KINGFISHER = [
    page("LEOwlPages2_mc_868", "LEOwl", "OwlMenu", -2400, gbs(-1600)),
    page("SEOwlPages_mc_877", "Short-Ear", "OwlMenu", -2700, gbs(-1200)),
    page("PygmyOwlPages_mc_883", "Pygmy", "OwlMenu", -2500, gbs(-1400)),
    page("ScreechOwlPages_mc_890", "Screech", "OwlMenu", -2500, gbs(-1100)),
    page("RuffedGrousePages_mc_899", "RuffedGrouse", "GrouseMenu", -3000, gbs(-600)),
    page("SapsuckerPages_mc_916", "Sapsucker", "WoodpeckerMenu", -3300, gbs(-2100)),
    page("HairyPages_mc_938", "Hairy", "WoodpeckerMenu", -2700, gbs(-1900)),
    page("PileatedPages_mc_957", "Pileated", "WoodpeckerMenu", -2700, gbs(-600)),
    page("KingfisherPages_mc_969", "Kingfisher", "KingfisherMenu", -2600, gbs(-600)),
]

# The nutcracker's description keeps the tighter of its two lower bounds, as the app does.
SONGBIRDS_AND_JAYS = [
    page("TreeSwallowPages_mc_997", "TreeSwallow", "SongbirdMenu", -2800, gbs(-1700)),
    page("VioletGreenSwallowPages_mc_1022", "VioletGreenSwallow", "SongbirdMenu", -2500, gbs(-1500)),
    page("SolitairePages_mc_1055", "TownsendsSolitaire", "SongbirdMenu", -2400, gbs(-1500)),
    page("WaxwingPages_mc_1097", "Waxwing", "SongbirdMenu", -2300, None),
    page("WarblerPages_mc_1107", "Warbler", "SongbirdMenu", -2400, None),
    page("YellowheadedPages_mc_1123", "Yellowheaded", "SongbirdMenu", -3000, gbs(-1600)),
    page("MapiePages_mc_1142", "Magpie", "JayMenu", -3000, gbs(-1600)),
    page("NutcrackerPages_mc_1152", "Nutcracker", "JayMenu", -2600, gbs(-1500, -200)),
    page("RavenPages_mc_1161", "Raven", "JayMenu", -2600, gbs(-1500, -200)),
]

ROWS = (DUCKS_AND_GEESE + SONGBIRDS_AND_CROW + WATERBIRDS_RAPTORS_OWLS_WOODPECKERS + SWANS_DUCKS_LOON
        + SHOREBIRDS_GULL_PELICAN_HAWKS + OWLS_GROUSE_WOODPECKERS_KINGFISHER + SONGBIRDS_AND_JAYS)

PANELS = [
    PanelRow("Americanwidgeon_608", "Widgeon", -1000),
    PanelRow("BCC_1029", "BlackCappedChickadee", -1500),
    PanelRow("Blackbird_1115", "Redwing", -500),
    PanelRow("Coot_726", "Coot", -700),
    PanelRow("Cowbird_1070", "Cowbird", -800),
    PanelRow("Hairy_940", "Hairy", -400),
    PanelRow("Kingbird_990", "EasternKingbird", -600),
]
