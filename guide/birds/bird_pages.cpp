/*
 * Holds the guide's bird pages and bird cultural panels as compile-time tables; nothing here runs
 * by itself. Each page row ties a class to a screen, a menu, the bounds of its description, its
 * status and its song button. The rows are grouped into seven arrays, gathered by kBirdTables and
 * joined with the panels in kBirdPageTables, the one object meant for use outside. The assertion
 * at the end checks the joined whole during the build, so a new bird needs only a row in a listed
 * array, and a new array needs a place in kBirdTables as well.
 */
#include "guide/guide.hpp"

namespace fg {

namespace {

// Every bird page has four frames and returns by CarnivRtn_btn; nearly every one scrolls a GrizzlyBearStatus
// with its top at -300, and where it does not scroll, one stands still.

// Ducks and geese. The wood duck's page has no class of its own; it binds under its screen's name and takes
// values in the middle of its family's.
constexpr SpeciesPageRow kDucksAndGeese[] = {
    {"BWTealPages_mc_586", "BWTeal", 4, kCarnivRtn, "DuckMenu", -200, -2400, grizzlyStatus(-300, -2000), kCoyoteSong},
    {"BuffleheadPages_mc_615", "Bufflehead", 4, kCarnivRtn, "DuckMenu", -200, -3000, grizzlyStatus(-300, -1500),
        kCoyoteSong},
    {"CanadaGoosePages_mc_565", "CanadaGoose", 4, kCarnivRtn, "DuckMenu", -200, -2200, grizzlyStatus(-300, -900),
        kCoyoteSong},
    {"CanvasbackPages_mc_654", "Canvasback", 4, kCarnivRtn, "DuckMenu", -200, -3200, grizzlyStatus(-300, -1200),
        kCoyoteSong},
    {"CinnamonTealPages_mc_637", "CinnamonTeal", 4, kCarnivRtn, "DuckMenu", -200, -2300, grizzlyStatus(-300, -1600),
        kCoyoteSong},
    {"GadwallPages_mc_646", "Gadwall", 4, kCarnivRtn, "DuckMenu", -200, -2600, grizzlyStatus(-300, -1500), kCoyoteSong},
    {"WoodDuckPage", "WoodDuck", 4, kCarnivRtn, "DuckMenu", -200, -2700, grizzlyStatus(-300, -1500), kCoyoteSong},
};

// Songbirds and the crow. The seven songbird screens without a page class share one set of values, those of a
// typical songbird page: four frames, a scrolled status and a call.
constexpr std::int32_t kSongbirdDescLower = -2500;
// Shared by the seven rows whose class name ends in Page without a number, together with
// kSongbirdDescLower, so a change to either constant moves all seven pages at once. Other rows
// that happen to hold the same values write them out and stay as they are: the flycatcher has its
// own grizzlyStatus(-300, -1500), and the catbird and the dipper their own -2500. To give one of
// the seven pages its own range, replace the constants in that row and leave them alone here. The
// status has 1200 units between its two bounds, the description 2300, from -200 to -2500.
constexpr PageStatus kSongbirdStatus = grizzlyStatus(-300, -1500);

// The crow stands here but opens from JayMenu, while the other fifteen rows name SongbirdMenu: the
// array a row sits in does not decide its menu, the row's own field does. Four rows, the
// chickadee, the catbird, the goldfinch and the crow, take kStillGrizzlyStatus and so give no
// status bounds. Four screen names are repeated in kBirdPanels: EasternKingbird,
// BlackCappedChickadee, Cowbird and Redwing; rename one here and its panel row has to follow. The
// apostrophe in Swainson'sThrush belongs to the screen's name, though the class beside it is
// spelled without one.
constexpr SpeciesPageRow kSongbirdsAndCrow[] = {
    {"FlycatcherPages_mc_982", "WillowFlycatcher", 4, kCarnivRtn, "SongbirdMenu", -200, -2300,
        grizzlyStatus(-300, -1500), kCoyoteSong},
    {"EasternKingbirdPages_mc_988", "EasternKingbird", 4, kCarnivRtn, "SongbirdMenu", -200, -2200,
        grizzlyStatus(-300, -600), kCoyoteSong},
    {"BankSwallowPages_mc_1004", "BankSwallow", 4, kCarnivRtn, "SongbirdMenu", -200, -2800, grizzlyStatus(-300, -1400),
        kCoyoteSong},
    {"CliffSwallowPages_mc_1009", "CliffSwallow", 4, kCarnivRtn, "SongbirdMenu", -200, -2900, grizzlyStatus(-300, -600),
        kCoyoteSong},
    {"RoughWingedSwallowPage", "RoughWingedSwallow", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower,
        kSongbirdStatus, kCoyoteSong},
    {"BCChickadeePages_mc_1027", "BlackCappedChickadee", 4, kCarnivRtn, "SongbirdMenu", -200, -2600,
        kStillGrizzlyStatus, kCoyoteSong},
    {"HouseWrenPage", "HouseWren", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower, kSongbirdStatus,
        kCoyoteSong},
    {"CanyonWrenPage", "CanyonWren", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower, kSongbirdStatus,
        kCoyoteSong},
    {"SwainsonsThrushPage", "Swainson'sThrush", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower,
        kSongbirdStatus, kCoyoteSong},
    {"GrayCatbirdPages_mc_1064", "GrayCatbird", 4, kCarnivRtn, "SongbirdMenu", -200, -2500, kStillGrizzlyStatus,
        kCoyoteSong},
    {"CowbirdPage", "Cowbird", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower, kSongbirdStatus, kCoyoteSong},
    {"OriolePage", "Oriole", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower, kSongbirdStatus, kCoyoteSong},
    {"GoldfinchPages_mc_1082", "Goldfinch", 4, kCarnivRtn, "SongbirdMenu", -200, -3000, kStillGrizzlyStatus,
        kCoyoteSong},
    {"DipperPages_mc_1087", "Dipper", 4, kCarnivRtn, "SongbirdMenu", -200, -2500, grizzlyStatus(-300, -1300),
        kCoyoteSong},
    {"RedwingPage", "Redwing", 4, kCarnivRtn, "SongbirdMenu", -200, kSongbirdDescLower, kSongbirdStatus, kCoyoteSong},
    {"CrowPages_mc_1131", "Crow", 4, kCarnivRtn, "JayMenu", -200, -2600, kStillGrizzlyStatus, kCoyoteSong},
};

// Gulls, rails, herons, shorebirds, raptors, owls and woodpeckers.
constexpr SpeciesPageRow kWaterbirdsRaptorsOwlsWoodpeckers[] = {
    {"CurlewPages_mc_705", "Curlew", 4, kCarnivRtn, "SandpiperMenu", -200, -3500, grizzlyStatus(-300, -1000),
        kCoyoteSong},
    {"CootPages_mc_723", "Coot", 4, kCarnivRtn, "RailMenu", -200, -3000, grizzlyStatus(-300, -700), kCoyoteSong},
    {"CaliforniaGullPages_mc_748", "CaliforniaGull", 4, kCarnivRtn, "GullMenu", -200, -2700, grizzlyStatus(-300, -1500),
        kCoyoteSong},
    {"GreatBlueHeronPages_mc_757", "GreatBlueHeron", 4, kCarnivRtn, "HeronMenu", -200, -2800,
        grizzlyStatus(-300, -1200), kCoyoteSong},
    {"CormorantPages_mc_778", "Cormorant", 4, kCarnivRtn, "HeronMenu", -200, -2600, grizzlyStatus(-300, -2100),
        kCoyoteSong},
    {"EaglePages_mc_801", "Eagle", 4, kCarnivRtn, "HawkMenu", -200, -3500, grizzlyStatus(-300, -2400), kCoyoteSong},
    {"GHOwlPages_mc_857", "GHOwl", 4, kCarnivRtn, "OwlMenu", -200, -2800, kStillGrizzlyStatus, kCoyoteSong},
    {"DownyPages_mc_928", "Downy", 4, kCarnivRtn, "WoodpeckerMenu", -200, -2600, kStillGrizzlyStatus, kCoyoteSong},
    {"FlickerPages_mc_947", "Flicker", 4, kCarnivRtn, "WoodpeckerMenu", -200, -2700, kStillGrizzlyStatus, kCoyoteSong},
};

// Swans, the other ducks and the loon. The tundra swan scrolls a status of its own, and both swans carry their
// own song buttons.
constexpr SpeciesPageRow kSwansDucksLoon[] = {
    {"TundraSwanPages_mc_545", "TundraSwan", 4, kCarnivRtn, "DuckMenu", -200, -2900, tundraSwanStatus(-200, -1000),
        "TundraSwanSong_btn"},
    {"TrumpeterSwanPages_mc_556", "Trumpeter", 4, kCarnivRtn, "DuckMenu", -200, -3300, grizzlyStatus(-300, -1400),
        "TrumpeterSong_btn"},
    {"MallardPages_mc_576", "Mallard", 4, kCarnivRtn, "DuckMenu", -200, -2700, grizzlyStatus(-300, -1800), kCoyoteSong},
    {"ShovlerPages_mc_596", "Shoveler", 4, kCarnivRtn, "DuckMenu", -200, -2500, grizzlyStatus(-300, -1500),
        kCoyoteSong},
    {"WidegeonPages_mc_606", "Widgeon", 4, kCarnivRtn, "DuckMenu", -200, -3200, grizzlyStatus(-300, -1500),
        kCoyoteSong},
    {"PintailPages_mc_628", "Pintail", 4, kCarnivRtn, "DuckMenu", -200, -2700, grizzlyStatus(-300, -2500), kCoyoteSong},
    {"MerganserPages_mc_660", "Merganser", 4, kCarnivRtn, "DuckMenu", -200, -2300, grizzlyStatus(-300, -1700),
        kCoyoteSong},
    {"LoonPages_mc_672", "Loon", 4, kCarnivRtn, "LoonMenu", -200, -3700, grizzlyStatus(-300, -1800), kCoyoteSong},
};

// Shorebirds, the ring-billed gull, the pelican and the hawks.
constexpr SpeciesPageRow kShorebirdsGullPelicanHawks[] = {
    {"SandpiperPages_mc_688", "Sandpiper", 4, kCarnivRtn, "SandpiperMenu", -200, -3600, grizzlyStatus(-300, -1700),
        kCoyoteSong},
    {"SnipePages_mc_699", "Snipe", 4, kCarnivRtn, "SandpiperMenu", -200, -3100, grizzlyStatus(-300, -700), kCoyoteSong},
    {"KilldeerPages_mc_711", "Killdeer", 4, kCarnivRtn, "SandpiperMenu", -200, -2800, grizzlyStatus(-300, -800),
        kCoyoteSong},
    {"RingBilledGullPages_mc_737", "RingBilledGull", 4, kCarnivRtn, "GullMenu", -200, -2800, grizzlyStatus(-300, -1400),
        kCoyoteSong},
    {"PelicanPages_mc_768", "Pelican", 4, kCarnivRtn, "HeronMenu", -200, -3200, grizzlyStatus(-300, -2400),
        kCoyoteSong},
    {"OspreyPages_mc_790", "Osprey", 4, kCarnivRtn, "HawkMenu", -200, -2800, grizzlyStatus(-300, -1500), kCoyoteSong},
    {"HarrierPages_mc_813", "Harrier", 4, kCarnivRtn, "HawkMenu", -200, -2900, grizzlyStatus(-300, -1800), kCoyoteSong},
    {"RedtailPages_mc_823", "Redtail", 4, kCarnivRtn, "HawkMenu", -200, -2700, grizzlyStatus(-300, -800), kCoyoteSong},
    {"PrairieFalconPages_mc_833", "Prairie", 4, kCarnivRtn, "HawkMenu", -200, -3000, grizzlyStatus(-300, -2000),
        kCoyoteSong},
    {"PeregrineFalconPages_mc_843", "Peregrine", 4, kCarnivRtn, "HawkMenu", -200, -3600, grizzlyStatus(-300, -1800),
        kCoyoteSong},
};

// Owls, the grouse, woodpeckers and the kingfisher.
constexpr SpeciesPageRow kOwlsGrouseWoodpeckersKingfisher[] = {
    {"LEOwlPages2_mc_868", "LEOwl", 4, kCarnivRtn, "OwlMenu", -200, -2400, grizzlyStatus(-300, -1600), kCoyoteSong},
    {"SEOwlPages_mc_877", "Short-Ear", 4, kCarnivRtn, "OwlMenu", -200, -2700, grizzlyStatus(-300, -1200), kCoyoteSong},
    {"PygmyOwlPages_mc_883", "Pygmy", 4, kCarnivRtn, "OwlMenu", -200, -2500, grizzlyStatus(-300, -1400), kCoyoteSong},
    {"ScreechOwlPages_mc_890", "Screech", 4, kCarnivRtn, "OwlMenu", -200, -2500, grizzlyStatus(-300, -1100),
        kCoyoteSong},
    {"RuffedGrousePages_mc_899", "RuffedGrouse", 4, kCarnivRtn, "GrouseMenu", -200, -3000, grizzlyStatus(-300, -600),
        kCoyoteSong},
    {"SapsuckerPages_mc_916", "Sapsucker", 4, kCarnivRtn, "WoodpeckerMenu", -200, -3300, grizzlyStatus(-300, -2100),
        kCoyoteSong},
    {"HairyPages_mc_938", "Hairy", 4, kCarnivRtn, "WoodpeckerMenu", -200, -2700, grizzlyStatus(-300, -1900),
        kCoyoteSong},
    {"PileatedPages_mc_957", "Pileated", 4, kCarnivRtn, "WoodpeckerMenu", -200, -2700, grizzlyStatus(-300, -600),
        kCoyoteSong},
    {"KingfisherPages_mc_969", "Kingfisher", 4, kCarnivRtn, "KingfisherMenu", -200, -2600, grizzlyStatus(-300, -600),
        kCoyoteSong},
};

// Songbirds and jays. The raven's and the nutcracker's status may rest 100 higher than the others'. The
// nutcracker's description keeps the tighter of the two lower bounds it was given, -2600, so that it never shows
// past the end of its text.
constexpr SpeciesPageRow kSongbirdsAndJays[] = {
    {"TreeSwallowPages_mc_997", "TreeSwallow", 4, kCarnivRtn, "SongbirdMenu", -200, -2800, grizzlyStatus(-300, -1700),
        kCoyoteSong},
    {"VioletGreenSwallowPages_mc_1022", "VioletGreenSwallow", 4, kCarnivRtn, "SongbirdMenu", -200, -2500,
        grizzlyStatus(-300, -1500), kCoyoteSong},
    {"SolitairePages_mc_1055", "TownsendsSolitaire", 4, kCarnivRtn, "SongbirdMenu", -200, -2400,
        grizzlyStatus(-300, -1500), kCoyoteSong},
    {"WaxwingPages_mc_1097", "Waxwing", 4, kCarnivRtn, "SongbirdMenu", -200, -2300, kStillGrizzlyStatus, kCoyoteSong},
    {"WarblerPages_mc_1107", "Warbler", 4, kCarnivRtn, "SongbirdMenu", -200, -2400, kStillGrizzlyStatus, kCoyoteSong},
    {"YellowheadedPages_mc_1123", "Yellowheaded", 4, kCarnivRtn, "SongbirdMenu", -200, -3000,
        grizzlyStatus(-300, -1600), kCoyoteSong},
    {"MapiePages_mc_1142", "Magpie", 4, kCarnivRtn, "JayMenu", -200, -3000, grizzlyStatus(-300, -1600), kCoyoteSong},
    {"NutcrackerPages_mc_1152", "Nutcracker", 4, kCarnivRtn, "JayMenu", -200, -2600, grizzlyStatus(-200, -1500),
        kCoyoteSong},
    {"RavenPages_mc_1161", "Raven", 4, kCarnivRtn, "JayMenu", -200, -2600, grizzlyStatus(-200, -1500), kCoyoteSong},
};

// The bird cultural panels; each stands with the page of one species screen, which never names it.
constexpr CulturalPanelRow kBirdPanels[] = {
    {"Americanwidgeon_608", -1000, "Widgeon"},
    {"BCC_1029", -1500, "BlackCappedChickadee"},
    {"Blackbird_1115", -500, "Redwing"},
    {"Coot_726", -700, "Coot"},
    {"Cowbird_1070", -800, "Cowbird"},
    {"Hairy_940", -400, "Hairy"},
    {"Kingbird_990", -600, "EasternKingbird"},
};

// Each element is a view of one array above, carrying its own length, so the arrays may differ in
// size: 7, 16, 9, 8, 10, 9 and 9 rows, 68 in all. Nothing is copied, and the views stay valid
// because the arrays live as long as the program. An array left out of this list still compiles,
// but its rows are neither reached through kBirdPageTables nor seen by the assertion below.
// Listing one twice would repeat each of its classes and screens, which the assertion is there to
// refuse.
constexpr std::span<const SpeciesPageRow> kBirdTables[] = {
    kDucksAndGeese,
    kSongbirdsAndCrow,
    kWaterbirdsRaptorsOwlsWoodpeckers,
    kSwansDucksLoon,
    kShorebirdsGullPelicanHawks,
    kOwlsGrouseWoodpeckersKingfisher,
    kSongbirdsAndJays,
};

} // namespace

// Pages come first, panels second. They travel together because a panel finds its page by screen
// name across all the arrays: Widgeon is in kSwansDucksLoon, Coot in
// kWaterbirdsRaptorsOwlsWoodpeckers, Hairy in kOwlsGrouseWoodpeckersKingfisher and the other four
// in kSongbirdsAndCrow. It is defined outside the unnamed namespace, while the arrays it views
// stay private to this file. A constexpr object has internal linkage unless an earlier declaration
// makes it extern, so other code can share this one only through a declaration seen before this
// line.
constexpr PageTables kBirdPageTables{kBirdTables, kBirdPanels};
// Runs while compiling, so a bad row stops the build instead of showing up as a page that fails to
// open. If the Widgeon page row were given another screen name, for example, the panel
// Americanwidgeon_608 would be left without a page. One message covers all the causes and does not
// name the row, so look first at the rows changed last. The check sees only the values written in
// the tables: whether the content really has a class or a button of that name cannot be known at
// this point.
static_assert(tablesValid(kBirdPageTables),
    "a bird row is malformed, two rows share a screen or a class, or a panel stands with no page");

} // namespace fg
