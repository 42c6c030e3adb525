#include "guide/mammals/mammal_pages.hpp"

#include <algorithm>
#include <array>

namespace fg {

namespace {

constexpr std::string_view kRtn = "CarnivRtn_btn";
constexpr std::string_view kSong = "CoyoteSong_btn";

// Status scrollers, one per page whose status frame scrolls.
constexpr StatusScroller kRedFoxStatus{"GrizzlyBearStatus", "GBS", -300, -800};
constexpr StatusScroller kGrizzlyStatus{"GrizzlyBearStatus", "GBS", -300, -2100};
constexpr StatusScroller kBlackBearStatus{"BlackBearDrag", "GBS", -300, -1450};
constexpr StatusScroller kShortTailWeaselStatus{"GrizzlyBearStatus", "GBS", -300, -800};
constexpr StatusScroller kMinkStatus{"GrizzlyBearStatus", "GBS", -300, -1000};
constexpr StatusScroller kLongTailWeaselStatus{"GrizzlyBearStatus", "GBS", -300, -800};
constexpr StatusScroller kOtterStatus{"GrizzlyBearStatus", "GBS", -300, -1800};
constexpr StatusScroller kBobcatStatus{"GrizzlyBearStatus", "GBS", -300, -700};
constexpr StatusScroller kMountainLionStatus{"GrizzlyBearStatus", "GBS", -300, -800};
constexpr StatusScroller kWolfStatus{"TownsendsDrag", "2a", -300, -800};

constexpr StatusScroller kBeaverStatus{"GrizzlyBearStatus", "GBS", -300, -500};
constexpr StatusScroller kFlyingSquirrelStatus{"NoFlyingSqStatus", "NFS", -300, -650};
constexpr StatusScroller kGroundSquirrelStatus{"NoFlyingSqStatus", "NFS", -300, -650};

constexpr StatusScroller kWhitetailStatus{"TownsendsDrag", "2a", -300, -1600};
constexpr StatusScroller kMuleDeerStatus{"TownsendsDrag", "2a", -300, -1900};
constexpr StatusScroller kElkStatus{"TownsendsDrag", "2a", -300, -1700};
constexpr StatusScroller kMooseStatus{"TownsendsDrag", "2a", -300, -2900};
constexpr StatusScroller kBighornStatus{"TownsendsDrag", "2a", -300, -1500};
constexpr StatusScroller kCottontailStatus{"TownsendsDrag", "2a", -300, -800};

// On the two bat pages the status content is a button; the template scrolls it as it scrolls a clip.
constexpr StatusScroller kBigEaredBatStatus{"TownsendsDrag", "2a", -300, -2000};
constexpr StatusScroller kMyotisStatus{"TownsendsDrag", "2a", -300, -800};
constexpr StatusScroller kShrewStatus{"TownsendsDrag", "2a", -300, -800};

// "RedFoxPage" stands on the screen whose page has no class of its own; it is set like the other canids,
// with a scrolled status and a call. The skunk and raccoon pages place a GrizzlyBearStatus that nothing moves.
constexpr SpeciesPageRow kCarnivores[] = {
    {"CoyotePages_mc_401", "CoyotePages", 4, kRtn, "CarnivoreMenu", -200, -2900, nullptr, kSong},
    {"RedFoxPage", "RedFoxPages", 4, kRtn, "CarnivoreMenu", -200, -2900, &kRedFoxStatus, kSong},
    {"GrizzlyBearPages_mc_447", "GrizzlyBearPages", 4, kRtn, "CarnivoreMenu", -300, -3800, &kGrizzlyStatus, {}},
    {"BlackBearPages_mc_436", "BlackBearPages", 4, kRtn, "CarnivoreMenu", -200, -2900, &kBlackBearStatus, {}},
    {"ShortTailWeaselPages_mc_458", "ShortTailedWeaselPages", 4, kRtn, "CarnivoreMenu", -300, -3400,
        &kShortTailWeaselStatus, {}},
    {"MinkPages_mc_472", "MinkPages", 4, kRtn, "CarnivoreMenu", -300, -2900, &kMinkStatus, {}},
    {"LngTldWeaselPages_mc_469", "LongTailedWeaselPages", 4, kRtn, "CarnivoreMenu", -300, -3200, &kLongTailWeaselStatus,
        {}},
    {"SkunkPages_mc_481", "SkunkPages", 4, kRtn, "CarnivoreMenu", -200, -2800, nullptr, {}},
    {"OtterPages_mc_490", "OtterPages", 4, kRtn, "CarnivoreMenu", -200, -2800, &kOtterStatus, {}},
    {"BobcatPages_mc_499", "BobcatPages", 4, kRtn, "CarnivoreMenu", -200, -2800, &kBobcatStatus, {}},
    {"MountainLionPages_mc_509", "MountainLionPages", 4, kRtn, "CarnivoreMenu", -250, -3000, &kMountainLionStatus, {}},
    {"RacconPages_mc_519", "RaccoonPages", 4, kRtn, "CarnivoreMenu", -250, -2800, nullptr, {}},
    {"WolfPages_mc_413", "Wolf", 4, kRtn, "CarnivoreMenu", -200, -3600, &kWolfStatus, kSong},
};

// The three squirrel screens without a class of their own are set like their neighbours: the red squirrel
// and the chipmunk with a still status, the flying squirrel with the scrolled status named after it.
constexpr SpeciesPageRow kRodents[] = {
    {"HouseMousePages_mc_212", "HouseMousePages", 4, kRtn, "RodentsMenu", -300, -2900, nullptr, {}},
    {"DeerMousePages_mc_216", "DeerMousePages", 4, kRtn, "RodentsMenu", -150, -3000, nullptr, {}},
    {"MeadowVolePages_mc_224", "MeadowVolePages", 4, kRtn, "RodentsMenu", -300, -2300, nullptr, {}, "MeadowVoleTracks"},
    {"WaterVolePages_mc_228", "WaterVolePages", 4, kRtn, "RodentsMenu", -300, -2600, nullptr, {}},
    {"MuskratPages_mc_231", "MuskratPages", 4, kRtn, "RodentsMenu", -250, -3200, nullptr, {}},
    {"BaverPages_mc_240", "BeaverPages", 4, kRtn, "RodentsMenu", -250, -3400, &kBeaverStatus, {}},
    {"RedSquirrelPage", "RedSquirrelPages", 4, kRtn, "RodentsMenu", -250, -3000, nullptr, {}},
    {"YellowPineChipPage", "YellowPineChipPages", 4, kRtn, "RodentsMenu", -250, -2900, nullptr, {}},
    {"NoFlyingSquirrelPage", "NoFlyingSquirrelPages", 4, kRtn, "RodentsMenu", -250, -3200, &kFlyingSquirrelStatus, {}},
    {"GrndSquirrelPages_mc_274", "GrndSquirrelPages", 4, kRtn, "RodentsMenu", -250, -3200, &kGroundSquirrelStatus, {}},
};

constexpr SpeciesPageRow kUngulatesRabbit[] = {
    {"WTDeerPages_mc_324", "Whitetail", 4, kRtn, "UngulateMenu", -200, -3500, &kWhitetailStatus, {}},
    {"MuleyPages_mc_340", "MuleDeer", 4, kRtn, "UngulateMenu", -300, -3400, &kMuleDeerStatus, {}},
    {"ElkPages_mc_351", "Elk", 4, kRtn, "UngulateMenu", -200, -3600, &kElkStatus, {}},
    {"MoosePages_mc_366", "Moose", 4, kRtn, "UngulateMenu", -200, -2700, &kMooseStatus, {}},
    {"BighornPages_mc_376", "Bighorn", 4, kRtn, "UngulateMenu", -200, -2900, &kBighornStatus, {}},
    {"CottontailPages_mc_308", "Cottontail", 4, kRtn, "RabbitMenu", -150, -3200, &kCottontailStatus, {}},
};

constexpr SpeciesPageRow kBatsShrew[] = {
    {"BigEaredBatPages_mc_284", "TownsendBigEaredBatPages", 3, kRtn, "BatMenu", -200, -3400, &kBigEaredBatStatus, {}},
    {"LongEaredMyotisPages_mc_294", "LongEaredMyotis", 3, kRtn, "BatMenu", -200, -2500, &kMyotisStatus, {}},
    {"ShrewPages_mc_298", "NorthernWaterShrew", 4, kRtn, "BatMenu", -200, -2600, &kShrewStatus, {}},
};

constexpr CulturalPanelRow kPanels[] = {
    {"BighornNameSlidercopy_378", -1400},
    {"BlackBearCulturalNameSlider_439", -1800},
    {"CottontailNameSlider_311", -1200},
    {"ElkNameSlider_353", -1600},
    {"GrizzlyBearCulturalNameSlider_449", -1700},
    {"MuleDeerNameSlider_342", -1100},
    {"WTDeerNameSlider_327", -1900},
};

constexpr bool rowsValid(std::span<const SpeciesPageRow> rows)
{
    return std::ranges::all_of(rows, [](const SpeciesPageRow& r) { return rowProblem(r).empty(); });
}
static_assert(rowsValid(kCarnivores) && rowsValid(kRodents) && rowsValid(kUngulatesRabbit) && rowsValid(kBatsShrew));
static_assert(std::ranges::all_of(kPanels, [](const CulturalPanelRow& r) { return panelProblem(r).empty(); }));

constexpr std::array<std::span<const SpeciesPageRow>, 4> kTables = {
    kCarnivores, kRodents, kUngulatesRabbit, kBatsShrew};

} // namespace

void registerMammalPages(Registry& registry)
{
    for (auto table : kTables) {
        registerSpeciesPages(registry, table);
    }
    registerCulturalPanels(registry, kPanels);
}

std::span<const std::span<const SpeciesPageRow>> mammalPageTables()
{
    return kTables;
}

std::span<const CulturalPanelRow> mammalPanelRows()
{
    return kPanels;
}

} // namespace fg
