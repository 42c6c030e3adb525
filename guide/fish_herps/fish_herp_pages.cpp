#include "guide/guide.hpp"

namespace fg {

namespace {

// Fish pages return by CarnivRtn_btn, amphibian and reptile pages by AmphibRtn_btn, whatever their group. Every
// status that scrolls is a GrizzlyBearStatus with its top at -300; where it does not scroll, it stands still.
// Groups in the order of their class menus, pages in the order in which each group offers them.
constexpr SpeciesPageRow kFishPages[] = {
    {"BullTroutPages_mc_1180", "BullTrout", 3, kCarnivRtn, "SalmonMenu", -250, -3700, grizzlyStatus(-300, -1300), {}},
    {"WCTPages_mc_1191", "WCT", 3, kCarnivRtn, "SalmonMenu", -150, -3000, grizzlyStatus(-300, -2200), {}},
    {"MWFPages_mc_1201", "MountainWF", 3, kCarnivRtn, "SalmonMenu", -250, -2500, grizzlyStatus(-300, -700), {}},
    {"BrookTroutPages_mc_1210", "BrookTrout", 3, kCarnivRtn, "SalmonMenu", -250, -1800, grizzlyStatus(-300, -500), {}},
    {"BrownTroutPages_mc_1214", "BrownTrout", 3, kCarnivRtn, "SalmonMenu", -250, -1800, grizzlyStatus(-300, -700), {}},
    // The rainbow trout's page has no class of its own in the authored guide; it takes its neighbours' values.
    {"RainbowPage", "Rainbow", 3, kCarnivRtn, "SalmonMenu", -250, -2500, grizzlyStatus(-300, -700), {}},
    {"NPMPages_mc_1227", "NorthernPikeminnow", 3, kCarnivRtn, "MinnowMenu", -250, -2300, grizzlyStatus(-300, -700), {}},
    {"LNDPages_mc_1237", "LongnoseDace", 3, kCarnivRtn, "MinnowMenu", -250, -2300, kStillGrizzlyStatus, {}},
    {"RSSPages_mc_1245", "RedsideShiner", 3, kCarnivRtn, "MinnowMenu", -250, -2100, kStillGrizzlyStatus, {}},
    {"LNSPages_mc_1258", "LongnoseSucker", 3, kCarnivRtn, "SuckerMenu", -250, -2300, kStillGrizzlyStatus, {}},
    {"LSSPages_mc_1268", "LargescaleSucker", 3, kCarnivRtn, "SuckerMenu", -250, -2100, kStillGrizzlyStatus, {}},
    {"SlimySculpinPages_mc_1280", "SlimySculpin", 3, kCarnivRtn, "SculpinMenu", -250, -2500, kStillGrizzlyStatus, {}},
    {"PikePages_mc_1293", "Pike", 3, kCarnivRtn, "PikeBassMenu", -150, -2000, kStillGrizzlyStatus, {}},
    {"BassPages_mc_1298", "Bass", 3, kCarnivRtn, "PikeBassMenu", -150, -2000, kStillGrizzlyStatus, {}},
};

// The salamander page returns past its one-species menu to the amphibian class menu.
constexpr SpeciesPageRow kAmphibianPages[] = {
    {"SalamanderPagesB_mc_48", "SalamanderPages", 3, kAmphibRtn, "AmphibianMenu", -150, -2900,
        grizzlyStatus(-300, -1300), {}},
    {"WesternToadPages_mc_74", "WesternToad", 4, kAmphibRtn, "FrogMenu", -250, -3400, grizzlyStatus(-300, -1500), {}},
    {"LeopardFrogPages_mc_88", "LeopardFrog", 4, kAmphibRtn, "FrogMenu", -250, -4200, grizzlyStatus(-300, -1300), {}},
    {"SpottedFrogPages_mc_98", "SpottedFrog", 4, kAmphibRtn, "FrogMenu", -250, -4000, grizzlyStatus(-300, -1000), {}},
    {"ChorusFrogPages_mc_103", "ChorusFrog", 4, kAmphibRtn, "FrogMenu", -250, -3700, grizzlyStatus(-300, -800), {}},
    {"TailedFrogPages_mc_108", "TailedFrog", 4, kAmphibRtn, "FrogMenu", -250, -3600, grizzlyStatus(-300, -800), {}},
    {"BullFrogPages_mc_112", "BullFrog", 4, kAmphibRtn, "FrogMenu", -100, -3500, kStillGrizzlyStatus, {}},
};

constexpr SpeciesPageRow kSnakePages[] = {
    {"WesternGartersnakePages_mc_126", "WesternGarter", 3, kAmphibRtn, "SnakeMenu", -250, -2700,
        grizzlyStatus(-300, -600), {}},
    {"CommonGartersnakePages_mc_136", "CommonGarter", 3, kAmphibRtn, "SnakeMenu", -200, -3000,
        grizzlyStatus(-300, -900), {}},
    {"EasternRacerPages_mc_140", "EasternRacer", 3, kAmphibRtn, "SnakeMenu", -250, -3000, kStillGrizzlyStatus, {}},
    {"RubberBoaPages_mc_146", "RubberBoa", 3, kAmphibRtn, "SnakeMenu", -250, -2800, grizzlyStatus(-300, -800), {}},
    // Both status bounds at -300: the status follows a held finger and always slides back to -300.
    {"BullSnakePages_mc_150", "Bullsnake", 4, kAmphibRtn, "SnakeMenu", -250, -2800, grizzlyStatus(-300, -300), {}},
    {"RattlesnakePages_mc_160", "Rattlesnake", 4, kAmphibRtn, "SnakeMenu", -250, -2800, grizzlyStatus(-300, -800), {}},
};

constexpr SpeciesPageRow kLizardTurtlePages[] = {
    {"WesternSkinkPages_mc_186", "WesternSkink", 3, kAmphibRtn, "LizardMenu", -250, -2800, grizzlyStatus(-300, -1300),
        {}},
    {"NorthernAlligatorPages_mc_191", "NorthernAlligatorLizard", 3, kAmphibRtn, "LizardMenu", -250, -2100,
        grizzlyStatus(-300, -1300), {}},
    {"WesternFenceLizardPages_mc_195", "WesternFenceLizard", 3, kAmphibRtn, "LizardMenu", -250, -2500,
        grizzlyStatus(-300, -1300), {}},
    {"WesternPaintedTurtlePages_mc_172", "WesternPaintedTurtle", 3, kAmphibRtn, "TurtleMenu", -250, -2800,
        grizzlyStatus(-300, -1700), {}},
};

constexpr CulturalPanelRow kFishPanels[] = {
    {"BullTrout_1183", -2200, "BullTrout"},
    {"WCT_1193", -2700, "WCT"},
    {"LNS_1261", -2000, "LongnoseSucker"},
};

constexpr std::span<const SpeciesPageRow> kTables[] = {kFishPages, kAmphibianPages, kSnakePages, kLizardTurtlePages};

} // namespace

constexpr PageTables kFishHerpPageTables{kTables, kFishPanels};
static_assert(tablesValid(kFishHerpPageTables),
    "a fish or herp row is malformed, two rows share a screen or a class, or a panel stands with no page");

} // namespace fg
