#include "guide/fish_herps/fish_herp_pages.hpp"

#include "guide/pages/cultural_panel.hpp"
#include "guide/pages/species_page.hpp"

namespace fg {

namespace {

// Every scrolled status of these pages is a GrizzlyBearStatus with its top at -300; only the lowest target differs.
constexpr StatusScroller kGbs300{"GrizzlyBearStatus", "GBS", -300, -300};
constexpr StatusScroller kGbs500{"GrizzlyBearStatus", "GBS", -300, -500};
constexpr StatusScroller kGbs600{"GrizzlyBearStatus", "GBS", -300, -600};
constexpr StatusScroller kGbs700{"GrizzlyBearStatus", "GBS", -300, -700};
constexpr StatusScroller kGbs800{"GrizzlyBearStatus", "GBS", -300, -800};
constexpr StatusScroller kGbs900{"GrizzlyBearStatus", "GBS", -300, -900};
constexpr StatusScroller kGbs1000{"GrizzlyBearStatus", "GBS", -300, -1000};
constexpr StatusScroller kGbs1300{"GrizzlyBearStatus", "GBS", -300, -1300};
constexpr StatusScroller kGbs1500{"GrizzlyBearStatus", "GBS", -300, -1500};
constexpr StatusScroller kGbs1700{"GrizzlyBearStatus", "GBS", -300, -1700};
constexpr StatusScroller kGbs2200{"GrizzlyBearStatus", "GBS", -300, -2200};

// Fish pages return by CarnivRtn_btn, amphibian and reptile pages by AmphibRtn_btn, whatever their group.
constexpr std::string_view kFishRtn = "CarnivRtn_btn";
constexpr std::string_view kHerpRtn = "AmphibRtn_btn";

// Groups in the order of their class menus, pages in the order in which each group offers them.
constexpr SpeciesPageRow kFishPages[] = {
    {"BullTroutPages_mc_1180", "BullTrout", 3, kFishRtn, "SalmonMenu", -250, -3700, &kGbs1300, ""},
    {"WCTPages_mc_1191", "WCT", 3, kFishRtn, "SalmonMenu", -150, -3000, &kGbs2200, ""},
    {"MWFPages_mc_1201", "MountainWF", 3, kFishRtn, "SalmonMenu", -250, -2500, &kGbs700, ""},
    {"BrookTroutPages_mc_1210", "BrookTrout", 3, kFishRtn, "SalmonMenu", -250, -1800, &kGbs500, ""},
    {"BrownTroutPages_mc_1214", "BrownTrout", 3, kFishRtn, "SalmonMenu", -250, -1800, &kGbs700, ""},
    // The rainbow trout's page has no class of its own in the authored guide; it takes its neighbours' values.
    {"RainbowPage", "Rainbow", 3, kFishRtn, "SalmonMenu", -250, -2500, &kGbs700, ""},
    {"NPMPages_mc_1227", "NorthernPikeminnow", 3, kFishRtn, "MinnowMenu", -250, -2300, &kGbs700, ""},
    {"LNDPages_mc_1237", "LongnoseDace", 3, kFishRtn, "MinnowMenu", -250, -2300, nullptr, ""},
    {"RSSPages_mc_1245", "RedsideShiner", 3, kFishRtn, "MinnowMenu", -250, -2100, nullptr, ""},
    {"LNSPages_mc_1258", "LongnoseSucker", 3, kFishRtn, "SuckerMenu", -250, -2300, nullptr, ""},
    {"LSSPages_mc_1268", "LargescaleSucker", 3, kFishRtn, "SuckerMenu", -250, -2100, nullptr, ""},
    {"SlimySculpinPages_mc_1280", "SlimySculpin", 3, kFishRtn, "SculpinMenu", -250, -2500, nullptr, ""},
    {"PikePages_mc_1293", "Pike", 3, kFishRtn, "PikeBassMenu", -150, -2000, nullptr, ""},
    {"BassPages_mc_1298", "Bass", 3, kFishRtn, "PikeBassMenu", -150, -2000, nullptr, ""},
};

// The salamander page returns past its one-species menu to the amphibian class menu.
constexpr SpeciesPageRow kAmphibianPages[] = {
    {"SalamanderPagesB_mc_48", "SalamanderPages", 3, kHerpRtn, "AmphibianMenu", -150, -2900, &kGbs1300, ""},
    {"WesternToadPages_mc_74", "WesternToad", 4, kHerpRtn, "FrogMenu", -250, -3400, &kGbs1500, ""},
    {"LeopardFrogPages_mc_88", "LeopardFrog", 4, kHerpRtn, "FrogMenu", -250, -4200, &kGbs1300, ""},
    {"SpottedFrogPages_mc_98", "SpottedFrog", 4, kHerpRtn, "FrogMenu", -250, -4000, &kGbs1000, ""},
    {"ChorusFrogPages_mc_103", "ChorusFrog", 4, kHerpRtn, "FrogMenu", -250, -3700, &kGbs800, ""},
    {"TailedFrogPages_mc_108", "TailedFrog", 4, kHerpRtn, "FrogMenu", -250, -3600, &kGbs800, ""},
    {"BullFrogPages_mc_112", "BullFrog", 4, kHerpRtn, "FrogMenu", -100, -3500, nullptr, ""},
};

constexpr SpeciesPageRow kSnakePages[] = {
    {"WesternGartersnakePages_mc_126", "WesternGarter", 3, kHerpRtn, "SnakeMenu", -250, -2700, &kGbs600, ""},
    {"CommonGartersnakePages_mc_136", "CommonGarter", 3, kHerpRtn, "SnakeMenu", -200, -3000, &kGbs900, ""},
    {"EasternRacerPages_mc_140", "EasternRacer", 3, kHerpRtn, "SnakeMenu", -250, -3000, nullptr, ""},
    {"RubberBoaPages_mc_146", "RubberBoa", 3, kHerpRtn, "SnakeMenu", -250, -2800, &kGbs800, ""},
    // Both status bounds at -300: the status follows a held finger and always slides back to -300.
    {"BullSnakePages_mc_150", "Bullsnake", 4, kHerpRtn, "SnakeMenu", -250, -2800, &kGbs300, ""},
    {"RattlesnakePages_mc_160", "Rattlesnake", 4, kHerpRtn, "SnakeMenu", -250, -2800, &kGbs800, ""},
};

constexpr SpeciesPageRow kLizardTurtlePages[] = {
    {"WesternSkinkPages_mc_186", "WesternSkink", 3, kHerpRtn, "LizardMenu", -250, -2800, &kGbs1300, ""},
    {"NorthernAlligatorPages_mc_191", "NorthernAlligatorLizard", 3, kHerpRtn, "LizardMenu", -250, -2100, &kGbs1300, ""},
    {"WesternFenceLizardPages_mc_195", "WesternFenceLizard", 3, kHerpRtn, "LizardMenu", -250, -2500, &kGbs1300, ""},
    {"WesternPaintedTurtlePages_mc_172", "WesternPaintedTurtle", 3, kHerpRtn, "TurtleMenu", -250, -2800, &kGbs1700, ""},
};

constexpr CulturalPanelRow kFishPanels[] = {
    {"BullTrout_1183", -2200},
    {"WCT_1193", -2700},
    {"LNS_1261", -2000},
};

constexpr bool wellFormed(std::span<const SpeciesPageRow> rows)
{
    for (const SpeciesPageRow& row : rows) {
        if (!rowProblem(row).empty()) {
            return false;
        }
    }
    return true;
}
constexpr bool wellFormed(std::span<const CulturalPanelRow> rows)
{
    for (const CulturalPanelRow& row : rows) {
        if (!panelProblem(row).empty()) {
            return false;
        }
    }
    return true;
}
static_assert(
    wellFormed(kFishPages) && wellFormed(kAmphibianPages) && wellFormed(kSnakePages) && wellFormed(kLizardTurtlePages));
static_assert(wellFormed(kFishPanels));

} // namespace

void registerFishHerpPages(Registry& registry)
{
    registerSpeciesPages(registry, kFishPages);
    registerSpeciesPages(registry, kAmphibianPages);
    registerSpeciesPages(registry, kSnakePages);
    registerSpeciesPages(registry, kLizardTurtlePages);
    registerCulturalPanels(registry, kFishPanels);
}

} // namespace fg
