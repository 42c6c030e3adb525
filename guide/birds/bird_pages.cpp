#include "guide/birds/bird_pages.hpp"

namespace fg {

namespace {

constexpr std::string_view kReturn = "CarnivRtn_btn";
constexpr std::string_view kCoyoteSong = "CoyoteSong_btn";

// Nearly every bird page scrolls GrizzlyBearStatus with its top at -300; only its lowest target differs. Each
// page's status is a named object: the tables point at it.
constexpr StatusScroller gbs(std::int32_t lower, std::int32_t upper = -300)
{
    return {"GrizzlyBearStatus", "GBS", upper, lower};
}

// Ducks and geese. The wood duck's page has no class of its own; it binds under its screen's name and takes
// values in the middle of its family's.
constexpr StatusScroller kBWTealStatus = gbs(-2000);
constexpr StatusScroller kBuffleheadStatus = gbs(-1500);
constexpr StatusScroller kCanadaGooseStatus = gbs(-900);
constexpr StatusScroller kCanvasbackStatus = gbs(-1200);
constexpr StatusScroller kCinnamonTealStatus = gbs(-1600);
constexpr StatusScroller kGadwallStatus = gbs(-1500);
constexpr StatusScroller kWoodDuckStatus = gbs(-1500);

constexpr SpeciesPageRow kDucksAndGeese[] = {
    {"BWTealPages_mc_586", "BWTeal", 4, kReturn, "DuckMenu", -200, -2400, &kBWTealStatus, kCoyoteSong},
    {"BuffleheadPages_mc_615", "Bufflehead", 4, kReturn, "DuckMenu", -200, -3000, &kBuffleheadStatus, kCoyoteSong},
    {"CanadaGoosePages_mc_565", "CanadaGoose", 4, kReturn, "DuckMenu", -200, -2200, &kCanadaGooseStatus, kCoyoteSong},
    {"CanvasbackPages_mc_654", "Canvasback", 4, kReturn, "DuckMenu", -200, -3200, &kCanvasbackStatus, kCoyoteSong},
    {"CinnamonTealPages_mc_637", "CinnamonTeal", 4, kReturn, "DuckMenu", -200, -2300, &kCinnamonTealStatus,
        kCoyoteSong},
    {"GadwallPages_mc_646", "Gadwall", 4, kReturn, "DuckMenu", -200, -2600, &kGadwallStatus, kCoyoteSong},
    {"WoodDuckPage", "WoodDuck", 4, kReturn, "DuckMenu", -200, -2700, &kWoodDuckStatus, kCoyoteSong},
};

// Songbirds and the crow. The seven songbird screens without a page class share one set of values, those of a
// typical songbird page: four frames, a scrolled status and a call.
constexpr std::int32_t kSongbirdDescLower = -2500;
constexpr StatusScroller kSongbirdStatus = gbs(-1500);
constexpr StatusScroller kWillowFlycatcherStatus = gbs(-1500);
constexpr StatusScroller kEasternKingbirdStatus = gbs(-600);
constexpr StatusScroller kBankSwallowStatus = gbs(-1400);
constexpr StatusScroller kCliffSwallowStatus = gbs(-600);
constexpr StatusScroller kDipperStatus = gbs(-1300);

constexpr SpeciesPageRow kSongbirdsAndCrow[] = {
    {"FlycatcherPages_mc_982", "WillowFlycatcher", 4, kReturn, "SongbirdMenu", -200, -2300, &kWillowFlycatcherStatus,
        kCoyoteSong},
    {"EasternKingbirdPages_mc_988", "EasternKingbird", 4, kReturn, "SongbirdMenu", -200, -2200, &kEasternKingbirdStatus,
        kCoyoteSong},
    {"BankSwallowPages_mc_1004", "BankSwallow", 4, kReturn, "SongbirdMenu", -200, -2800, &kBankSwallowStatus,
        kCoyoteSong},
    {"CliffSwallowPages_mc_1009", "CliffSwallow", 4, kReturn, "SongbirdMenu", -200, -2900, &kCliffSwallowStatus,
        kCoyoteSong},
    {"RoughWingedSwallowPage", "RoughWingedSwallow", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower,
        &kSongbirdStatus, kCoyoteSong},
    {"BCChickadeePages_mc_1027", "BlackCappedChickadee", 4, kReturn, "SongbirdMenu", -200, -2600, nullptr, kCoyoteSong},
    {"HouseWrenPage", "HouseWren", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus, kCoyoteSong},
    {"CanyonWrenPage", "CanyonWren", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus,
        kCoyoteSong},
    {"SwainsonsThrushPage", "Swainson'sThrush", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus,
        kCoyoteSong},
    {"GrayCatbirdPages_mc_1064", "GrayCatbird", 4, kReturn, "SongbirdMenu", -200, -2500, nullptr, kCoyoteSong},
    {"CowbirdPage", "Cowbird", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus, kCoyoteSong},
    {"OriolePage", "Oriole", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus, kCoyoteSong},
    {"GoldfinchPages_mc_1082", "Goldfinch", 4, kReturn, "SongbirdMenu", -200, -3000, nullptr, kCoyoteSong},
    {"DipperPages_mc_1087", "Dipper", 4, kReturn, "SongbirdMenu", -200, -2500, &kDipperStatus, kCoyoteSong},
    {"RedwingPage", "Redwing", 4, kReturn, "SongbirdMenu", -200, kSongbirdDescLower, &kSongbirdStatus, kCoyoteSong},
    {"CrowPages_mc_1131", "Crow", 4, kReturn, "JayMenu", -200, -2600, nullptr, kCoyoteSong},
};

// Gulls, rails, herons, shorebirds, raptors, owls and woodpeckers.
constexpr StatusScroller kCurlewStatus = gbs(-1000);
constexpr StatusScroller kCootStatus = gbs(-700);
constexpr StatusScroller kCaliforniaGullStatus = gbs(-1500);
constexpr StatusScroller kGreatBlueHeronStatus = gbs(-1200);
constexpr StatusScroller kCormorantStatus = gbs(-2100);
constexpr StatusScroller kEagleStatus = gbs(-2400);

constexpr SpeciesPageRow kWaterbirdsRaptorsOwlsWoodpeckers[] = {
    {"CurlewPages_mc_705", "Curlew", 4, kReturn, "SandpiperMenu", -200, -3500, &kCurlewStatus, kCoyoteSong},
    {"CootPages_mc_723", "Coot", 4, kReturn, "RailMenu", -200, -3000, &kCootStatus, kCoyoteSong},
    {"CaliforniaGullPages_mc_748", "CaliforniaGull", 4, kReturn, "GullMenu", -200, -2700, &kCaliforniaGullStatus,
        kCoyoteSong},
    {"GreatBlueHeronPages_mc_757", "GreatBlueHeron", 4, kReturn, "HeronMenu", -200, -2800, &kGreatBlueHeronStatus,
        kCoyoteSong},
    {"CormorantPages_mc_778", "Cormorant", 4, kReturn, "HeronMenu", -200, -2600, &kCormorantStatus, kCoyoteSong},
    {"EaglePages_mc_801", "Eagle", 4, kReturn, "HawkMenu", -200, -3500, &kEagleStatus, kCoyoteSong},
    {"GHOwlPages_mc_857", "GHOwl", 4, kReturn, "OwlMenu", -200, -2800, nullptr, kCoyoteSong},
    {"DownyPages_mc_928", "Downy", 4, kReturn, "WoodpeckerMenu", -200, -2600, nullptr, kCoyoteSong},
    {"FlickerPages_mc_947", "Flicker", 4, kReturn, "WoodpeckerMenu", -200, -2700, nullptr, kCoyoteSong},
};

// Swans, the other ducks and the loon. The tundra swan scrolls a status of its own, and both swans carry their
// own song buttons.
constexpr StatusScroller kTundraSwanStatus{"TundraConDrag", "3", -200, -1000};

constexpr StatusScroller kTrumpeterStatus = gbs(-1400);
constexpr StatusScroller kMallardStatus = gbs(-1800);
constexpr StatusScroller kShovelerStatus = gbs(-1500);
constexpr StatusScroller kWidgeonStatus = gbs(-1500);
constexpr StatusScroller kPintailStatus = gbs(-2500);
constexpr StatusScroller kMerganserStatus = gbs(-1700);
constexpr StatusScroller kLoonStatus = gbs(-1800);

constexpr SpeciesPageRow kSwansDucksLoon[] = {
    {"TundraSwanPages_mc_545", "TundraSwan", 4, kReturn, "DuckMenu", -200, -2900, &kTundraSwanStatus,
        "TundraSwanSong_btn"},
    {"TrumpeterSwanPages_mc_556", "Trumpeter", 4, kReturn, "DuckMenu", -200, -3300, &kTrumpeterStatus,
        "TrumpeterSong_btn"},
    {"MallardPages_mc_576", "Mallard", 4, kReturn, "DuckMenu", -200, -2700, &kMallardStatus, kCoyoteSong},
    {"ShovlerPages_mc_596", "Shoveler", 4, kReturn, "DuckMenu", -200, -2500, &kShovelerStatus, kCoyoteSong},
    {"WidegeonPages_mc_606", "Widgeon", 4, kReturn, "DuckMenu", -200, -3200, &kWidgeonStatus, kCoyoteSong},
    {"PintailPages_mc_628", "Pintail", 4, kReturn, "DuckMenu", -200, -2700, &kPintailStatus, kCoyoteSong},
    {"MerganserPages_mc_660", "Merganser", 4, kReturn, "DuckMenu", -200, -2300, &kMerganserStatus, kCoyoteSong},
    {"LoonPages_mc_672", "Loon", 4, kReturn, "LoonMenu", -200, -3700, &kLoonStatus, kCoyoteSong},
};

// Shorebirds, the ring-billed gull, the pelican and the hawks.
constexpr StatusScroller kSandpiperStatus = gbs(-1700);
constexpr StatusScroller kSnipeStatus = gbs(-700);
constexpr StatusScroller kKilldeerStatus = gbs(-800);
constexpr StatusScroller kRingBilledGullStatus = gbs(-1400);
constexpr StatusScroller kPelicanStatus = gbs(-2400);
constexpr StatusScroller kOspreyStatus = gbs(-1500);
constexpr StatusScroller kHarrierStatus = gbs(-1800);
constexpr StatusScroller kRedtailStatus = gbs(-800);
constexpr StatusScroller kPrairieStatus = gbs(-2000);
constexpr StatusScroller kPeregrineStatus = gbs(-1800);

constexpr SpeciesPageRow kShorebirdsGullPelicanHawks[] = {
    {"SandpiperPages_mc_688", "Sandpiper", 4, kReturn, "SandpiperMenu", -200, -3600, &kSandpiperStatus, kCoyoteSong},
    {"SnipePages_mc_699", "Snipe", 4, kReturn, "SandpiperMenu", -200, -3100, &kSnipeStatus, kCoyoteSong},
    {"KilldeerPages_mc_711", "Killdeer", 4, kReturn, "SandpiperMenu", -200, -2800, &kKilldeerStatus, kCoyoteSong},
    {"RingBilledGullPages_mc_737", "RingBilledGull", 4, kReturn, "GullMenu", -200, -2800, &kRingBilledGullStatus,
        kCoyoteSong},
    {"PelicanPages_mc_768", "Pelican", 4, kReturn, "HeronMenu", -200, -3200, &kPelicanStatus, kCoyoteSong},
    {"OspreyPages_mc_790", "Osprey", 4, kReturn, "HawkMenu", -200, -2800, &kOspreyStatus, kCoyoteSong},
    {"HarrierPages_mc_813", "Harrier", 4, kReturn, "HawkMenu", -200, -2900, &kHarrierStatus, kCoyoteSong},
    {"RedtailPages_mc_823", "Redtail", 4, kReturn, "HawkMenu", -200, -2700, &kRedtailStatus, kCoyoteSong},
    {"PrairieFalconPages_mc_833", "Prairie", 4, kReturn, "HawkMenu", -200, -3000, &kPrairieStatus, kCoyoteSong},
    {"PeregrineFalconPages_mc_843", "Peregrine", 4, kReturn, "HawkMenu", -200, -3600, &kPeregrineStatus, kCoyoteSong},
};

// Owls, the grouse, woodpeckers and the kingfisher.
constexpr StatusScroller kLEOwlStatus = gbs(-1600);
constexpr StatusScroller kShortEarStatus = gbs(-1200);
constexpr StatusScroller kPygmyStatus = gbs(-1400);
constexpr StatusScroller kScreechStatus = gbs(-1100);
constexpr StatusScroller kRuffedGrouseStatus = gbs(-600);
constexpr StatusScroller kSapsuckerStatus = gbs(-2100);
constexpr StatusScroller kHairyStatus = gbs(-1900);
constexpr StatusScroller kPileatedStatus = gbs(-600);
constexpr StatusScroller kKingfisherStatus = gbs(-600);

constexpr SpeciesPageRow kOwlsGrouseWoodpeckersKingfisher[] = {
    {"LEOwlPages2_mc_868", "LEOwl", 4, kReturn, "OwlMenu", -200, -2400, &kLEOwlStatus, kCoyoteSong},
    {"SEOwlPages_mc_877", "Short-Ear", 4, kReturn, "OwlMenu", -200, -2700, &kShortEarStatus, kCoyoteSong},
    {"PygmyOwlPages_mc_883", "Pygmy", 4, kReturn, "OwlMenu", -200, -2500, &kPygmyStatus, kCoyoteSong},
    {"ScreechOwlPages_mc_890", "Screech", 4, kReturn, "OwlMenu", -200, -2500, &kScreechStatus, kCoyoteSong},
    {"RuffedGrousePages_mc_899", "RuffedGrouse", 4, kReturn, "GrouseMenu", -200, -3000, &kRuffedGrouseStatus,
        kCoyoteSong},
    {"SapsuckerPages_mc_916", "Sapsucker", 4, kReturn, "WoodpeckerMenu", -200, -3300, &kSapsuckerStatus, kCoyoteSong},
    {"HairyPages_mc_938", "Hairy", 4, kReturn, "WoodpeckerMenu", -200, -2700, &kHairyStatus, kCoyoteSong},
    {"PileatedPages_mc_957", "Pileated", 4, kReturn, "WoodpeckerMenu", -200, -2700, &kPileatedStatus, kCoyoteSong},
    {"KingfisherPages_mc_969", "Kingfisher", 4, kReturn, "KingfisherMenu", -200, -2600, &kKingfisherStatus,
        kCoyoteSong},
};

// Songbirds and jays. The raven's and the nutcracker's status may rest 100 higher than the others'. The
// nutcracker's description keeps the tighter of the two lower bounds it was given, -2600, so that it never shows
// past the end of its text.
constexpr StatusScroller kTreeSwallowStatus = gbs(-1700);
constexpr StatusScroller kVioletGreenSwallowStatus = gbs(-1500);
constexpr StatusScroller kTownsendsSolitaireStatus = gbs(-1500);
constexpr StatusScroller kYellowheadedStatus = gbs(-1600);
constexpr StatusScroller kMagpieStatus = gbs(-1600);
constexpr StatusScroller kNutcrackerStatus = gbs(-1500, -200);
constexpr StatusScroller kRavenStatus = gbs(-1500, -200);

constexpr SpeciesPageRow kSongbirdsAndJays[] = {
    {"TreeSwallowPages_mc_997", "TreeSwallow", 4, kReturn, "SongbirdMenu", -200, -2800, &kTreeSwallowStatus,
        kCoyoteSong},
    {"VioletGreenSwallowPages_mc_1022", "VioletGreenSwallow", 4, kReturn, "SongbirdMenu", -200, -2500,
        &kVioletGreenSwallowStatus, kCoyoteSong},
    {"SolitairePages_mc_1055", "TownsendsSolitaire", 4, kReturn, "SongbirdMenu", -200, -2400,
        &kTownsendsSolitaireStatus, kCoyoteSong},
    {"WaxwingPages_mc_1097", "Waxwing", 4, kReturn, "SongbirdMenu", -200, -2300, nullptr, kCoyoteSong},
    {"WarblerPages_mc_1107", "Warbler", 4, kReturn, "SongbirdMenu", -200, -2400, nullptr, kCoyoteSong},
    {"YellowheadedPages_mc_1123", "Yellowheaded", 4, kReturn, "SongbirdMenu", -200, -3000, &kYellowheadedStatus,
        kCoyoteSong},
    {"MapiePages_mc_1142", "Magpie", 4, kReturn, "JayMenu", -200, -3000, &kMagpieStatus, kCoyoteSong},
    {"NutcrackerPages_mc_1152", "Nutcracker", 4, kReturn, "JayMenu", -200, -2600, &kNutcrackerStatus, kCoyoteSong},
    {"RavenPages_mc_1161", "Raven", 4, kReturn, "JayMenu", -200, -2600, &kRavenStatus, kCoyoteSong},
};

// The bird cultural panels; each stands with the page of one species screen, which never names it.
constexpr CulturalPanelRow kBirdPanels[] = {
    {"Americanwidgeon_608", -1000}, // "Widgeon"
    {"BCC_1029", -1500}, // "BlackCappedChickadee"
    {"Blackbird_1115", -500}, // "Redwing"
    {"Coot_726", -700}, // "Coot"
    {"Cowbird_1070", -800}, // "Cowbird"
    {"Hairy_940", -400}, // "Hairy"
    {"Kingbird_990", -600}, // "EasternKingbird"
};

constexpr std::span<const SpeciesPageRow> kBirdPageTables[] = {
    kDucksAndGeese,
    kSongbirdsAndCrow,
    kWaterbirdsRaptorsOwlsWoodpeckers,
    kSwansDucksLoon,
    kShorebirdsGullPelicanHawks,
    kOwlsGrouseWoodpeckersKingfisher,
    kSongbirdsAndJays,
};

// Every row is well formed and every bird screen has one row only.
constexpr bool birdRowsValid()
{
    for (std::size_t t = 0; t < std::size(kBirdPageTables); ++t) {
        for (std::size_t i = 0; i < kBirdPageTables[t].size(); ++i) {
            const SpeciesPageRow& row = kBirdPageTables[t][i];
            if (!rowProblem(row).empty()) {
                return false;
            }
            for (std::size_t u = t; u < std::size(kBirdPageTables); ++u) {
                for (std::size_t j = (u == t ? i + 1 : 0); j < kBirdPageTables[u].size(); ++j) {
                    if (kBirdPageTables[u][j].screen == row.screen ||
                        kBirdPageTables[u][j].pageClass == row.pageClass) {
                        return false;
                    }
                }
            }
        }
    }
    for (const CulturalPanelRow& panel : kBirdPanels) {
        if (!panelProblem(panel).empty()) {
            return false;
        }
    }
    return true;
}
static_assert(birdRowsValid(), "a bird row is malformed, or two rows share a screen or a class");

} // namespace

std::span<const std::span<const SpeciesPageRow>> birdPageTables()
{
    return kBirdPageTables;
}

std::span<const CulturalPanelRow> birdPanelRows()
{
    return kBirdPanels;
}

void registerBirdPages(Registry& registry)
{
    for (std::span<const SpeciesPageRow> table : kBirdPageTables) {
        registerSpeciesPages(registry, table);
    }
    registerCulturalPanels(registry, kBirdPanels);
}

} // namespace fg
