/*
 * Holds the mammal pages and panels as constant data, with no code that runs. Each row gives the
 * values that set one page apart, and SpeciesPage and CulturalPanel turn them into frame scripts
 * and button listeners. The four page tables and the panel table meet in kMammalPageTables, which
 * registerPageTables walks. Pages and panels keep references to their rows, so the rows must
 * outlive them, as these namespace-scope constants do.
 */
#include "guide/guide.hpp"

namespace fg {

namespace {

// On the two bat pages the status content is a button; the template scrolls it as it scrolls a clip.
// "RedFoxPage" stands on the screen whose page has no class of its own; it is set like the other canids,
// with a scrolled status and a call. The skunk and raccoon pages place a GrizzlyBearStatus that nothing moves.
constexpr SpeciesPageRow kCarnivores[] = {
    {"CoyotePages_mc_401", "CoyotePages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2900, kNoStatus, kCoyoteSong},
    {"RedFoxPage", "RedFoxPages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2900, grizzlyStatus(-300, -800), kCoyoteSong},
    {"GrizzlyBearPages_mc_447", "GrizzlyBearPages", 4, kCarnivRtn, "CarnivoreMenu", -300, -3800,
        grizzlyStatus(-300, -2100), {}},
    {"BlackBearPages_mc_436", "BlackBearPages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2900,
        blackBearStatus(-300, -1450), {}},
    {"ShortTailWeaselPages_mc_458", "ShortTailedWeaselPages", 4, kCarnivRtn, "CarnivoreMenu", -300, -3400,
        grizzlyStatus(-300, -800), {}},
    {"MinkPages_mc_472", "MinkPages", 4, kCarnivRtn, "CarnivoreMenu", -300, -2900, grizzlyStatus(-300, -1000), {}},
    {"LngTldWeaselPages_mc_469", "LongTailedWeaselPages", 4, kCarnivRtn, "CarnivoreMenu", -300, -3200,
        grizzlyStatus(-300, -800), {}},
    {"SkunkPages_mc_481", "SkunkPages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2800, kStillGrizzlyStatus, {}},
    {"OtterPages_mc_490", "OtterPages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2800, grizzlyStatus(-300, -1800), {}},
    {"BobcatPages_mc_499", "BobcatPages", 4, kCarnivRtn, "CarnivoreMenu", -200, -2800, grizzlyStatus(-300, -700), {}},
    {"MountainLionPages_mc_509", "MountainLionPages", 4, kCarnivRtn, "CarnivoreMenu", -250, -3000,
        grizzlyStatus(-300, -800), {}},
    {"RacconPages_mc_519", "RaccoonPages", 4, kCarnivRtn, "CarnivoreMenu", -250, -2800, kStillGrizzlyStatus, {}},
    {"WolfPages_mc_413", "Wolf", 4, kCarnivRtn, "CarnivoreMenu", -200, -3600, townsendsStatus(-300, -800), kCoyoteSong},
};

// The three squirrel screens without a class of their own are set like their neighbours: the red squirrel
// and the chipmunk with a still status, the flying squirrel with the scrolled status named after it.
constexpr SpeciesPageRow kRodents[] = {
    {"HouseMousePages_mc_212", "HouseMousePages", 4, kCarnivRtn, "RodentsMenu", -300, -2900, kNoStatus, {}},
    {"DeerMousePages_mc_216", "DeerMousePages", 4, kCarnivRtn, "RodentsMenu", -150, -3000, kNoStatus, {}},
    {"MeadowVolePages_mc_224", "MeadowVolePages", 4, kCarnivRtn, "RodentsMenu", -300, -2300, kNoStatus, {},
        "MeadowVoleTracks"},
    {"WaterVolePages_mc_228", "WaterVolePages", 4, kCarnivRtn, "RodentsMenu", -300, -2600, kNoStatus, {}},
    {"MuskratPages_mc_231", "MuskratPages", 4, kCarnivRtn, "RodentsMenu", -250, -3200, kNoStatus, {}},
    {"BaverPages_mc_240", "BeaverPages", 4, kCarnivRtn, "RodentsMenu", -250, -3400, grizzlyStatus(-300, -500), {}},
    {"RedSquirrelPage", "RedSquirrelPages", 4, kCarnivRtn, "RodentsMenu", -250, -3000, kNoStatus, {}},
    {"YellowPineChipPage", "YellowPineChipPages", 4, kCarnivRtn, "RodentsMenu", -250, -2900, kNoStatus, {}},
    {"NoFlyingSquirrelPage", "NoFlyingSquirrelPages", 4, kCarnivRtn, "RodentsMenu", -250, -3200,
        flyingSquirrelStatus(-300, -650), {}},
    {"GrndSquirrelPages_mc_274", "GrndSquirrelPages", 4, kCarnivRtn, "RodentsMenu", -250, -3200,
        flyingSquirrelStatus(-300, -650), {}},
};

// All six statuses scroll TownsendsDrag through scroll2a, so a page here differs only in its
// bounds, screen and return menu. The upper bound is the larger number: the moose status runs from
// -300 down to -2900, a travel of 2600.
constexpr SpeciesPageRow kUngulatesRabbit[] = {
    {"WTDeerPages_mc_324", "Whitetail", 4, kCarnivRtn, "UngulateMenu", -200, -3500, townsendsStatus(-300, -1600), {}},
    {"MuleyPages_mc_340", "MuleDeer", 4, kCarnivRtn, "UngulateMenu", -300, -3400, townsendsStatus(-300, -1900), {}},
    {"ElkPages_mc_351", "Elk", 4, kCarnivRtn, "UngulateMenu", -200, -3600, townsendsStatus(-300, -1700), {}},
    {"MoosePages_mc_366", "Moose", 4, kCarnivRtn, "UngulateMenu", -200, -2700, townsendsStatus(-300, -2900), {}},
    {"BighornPages_mc_376", "Bighorn", 4, kCarnivRtn, "UngulateMenu", -200, -2900, townsendsStatus(-300, -1500), {}},
    {"CottontailPages_mc_308", "Cottontail", 4, kCarnivRtn, "RabbitMenu", -150, -3200, townsendsStatus(-300, -800), {}},
};

// The bat rows have 3 frames, so their pages wire no tracks tab and their trackLabel goes unread.
// The shrew has 4 and keeps the default label, CoyoteTrack. Its status must be a clip, where the
// bats' may be a clip or a button.
constexpr SpeciesPageRow kBatsShrew[] = {
    {"BigEaredBatPages_mc_284", "TownsendBigEaredBatPages", 3, kCarnivRtn, "BatMenu", -200, -3400,
        townsendsButtonStatus(-300, -2000), {}},
    {"LongEaredMyotisPages_mc_294", "LongEaredMyotis", 3, kCarnivRtn, "BatMenu", -200, -2500,
        townsendsButtonStatus(-300, -800), {}},
    {"ShrewPages_mc_298", "NorthernWaterShrew", 4, kCarnivRtn, "BatMenu", -200, -2600, townsendsStatus(-300, -800), {}},
};

// Each row gives the lower bound only, which may not lie above the shared upper bound of -250: the
// grizzly's list travels from -250 to -1700, or 1450. The last value must match the screen of a
// page row, not its class, so the whitetail's panel names Whitetail and not WTDeerPages_mc_324.
constexpr CulturalPanelRow kPanels[] = {
    {"BighornNameSlidercopy_378", -1400, "Bighorn"},
    {"BlackBearCulturalNameSlider_439", -1800, "BlackBearPages"},
    {"CottontailNameSlider_311", -1200, "Cottontail"},
    {"ElkNameSlider_353", -1600, "Elk"},
    {"GrizzlyBearCulturalNameSlider_449", -1700, "GrizzlyBearPages"},
    {"MuleDeerNameSlider_342", -1100, "MuleDeer"},
    {"WTDeerNameSlider_327", -1900, "Whitetail"},
};

// The spans view the arrays above without copying them. A new table must be listed here, or its
// rows are neither checked nor registered.
constexpr std::span<const SpeciesPageRow> kTables[] = {kCarnivores, kRodents, kUngulatesRabbit, kBatsShrew};

} // namespace

// A constexpr object at namespace scope has internal linkage by default; the extern declaration in
// guide.hpp, seen first, makes this one visible to other sources.
constexpr PageTables kMammalPageTables{kTables, kPanels};
// Compares each row with all later ones, across tables too: a rodent row on the screen Elk would
// clash with the ungulate table and stop the build. Only mammal rows are compared with each other
// here.
static_assert(tablesValid(kMammalPageTables),
    "a mammal row is malformed, two rows share a screen or a class, or a panel stands with no page");

} // namespace fg
