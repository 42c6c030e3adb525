/*
 * Holds pure data: which button in which menu clip class leads to which screen label. Small
 * constant arrays pair button names with targets, and one table ties each clip class name to one
 * of those arrays. The rows view the arrays rather than own them, so both sit in static storage,
 * and other files reach them through the span at the end.
 */
#include "app/menus/menu_choices.hpp"

namespace fg {

namespace {

// The field-guide menu and the four class menus that list groups: each wires its return first, then its groups.
constexpr Choice kFieldGuide[] = {
    {kCoverRtn, "StartMenu2"},
    {"GoToReptile", "ReptileMenu"},
    {"GoToFish", "FishMenu"},
    {"GoToMammal", "MammalMenu"},
    {"GoToAmphibian", "AmphibianMenu"},
    {"GoToBird", "BirdMenuB"},
};
// The salamander button opens SalamanderMenu, which has no list below; its single choice is
// attached by the screen table instead.
constexpr Choice kAmphibians[] = {
    {kCoverRtn, "FieldGuideMenu"},
    {"SalamanderBtn", "SalamanderMenu"},
    {"FrogToadBtn", "FrogMenu"},
};
// Only the snake target has a list below; the turtle and lizard screens get their choices from the
// screen table.
constexpr Choice kReptiles[] = {
    {kCoverRtn, "FieldGuideMenu"},
    {"GTSnakeMenu", "SnakeMenu"},
    {"GTturtleBtn", "TurtleMenu"},
    {"GTLizardMenu", "LizardMenu"},
};
// GTPikeBassMenu leads to a screen whose two choices, Pike and Bass, come from the screen table,
// so they have no list below.
constexpr Choice kFish[] = {
    {kCoverRtn, "FieldGuideMenu"},
    {"GTSalmonid", "SalmonMenu"},
    {"button_1Minnow", "MinnowMenu"},
    {"GTSuckerMenu", "SuckerMenu"},
    {"GTSculpinMenu", "SculpinMenu"},
    {"GTPikeBassMenu", "PikeBassMenu"},
};
constexpr Choice kMammals[] = {
    {kCoverRtn, "FieldGuideMenu"},
    {"GTCarnivoreMnu", "CarnivoreMenu"},
    {"GTRodentsMenu", "RodentsMenu"},
    {"GTBatMenu", "BatMenu"},
    {"Rabbit", "RabbitMenu"},
    {"GTUngulateBtn", "UngulateMenu"},
};

// The covers whose one button returns a menu screen one level up.
constexpr Choice kToFieldGuide[] = {{kCoverRtn, "FieldGuideMenu"}};
// Shared by the AmphibianMenuBG_45 and FrogMenuBG_66 rows, so a new target here moves both covers.
constexpr Choice kToAmphibians[] = {{kCoverRtn, "AmphibianMenu"}};
constexpr Choice kToReptiles[] = {{kCoverRtn, "ReptileMenu"}};
// Three rows share this, the bat, rabbit and ungulate covers; one that needs another target has to
// get its own array.
constexpr Choice kToMammals[] = {{kCoverRtn, "MammalMenu"}};
constexpr Choice kToBirds[] = {{kCoverRtn, "BirdMenuB"}};
constexpr Choice kToFish[] = {{kCoverRtn, "FishMenu"}};

// The lists of choices on the bird class menu and on twelve group menus; the screen that shows a scrolled list
// moves it. Button names are those of the clips the lists were copied from, whatever animal they now offer.
constexpr Choice kBirdGroups[] = {
    {"GTDuckMenu", "DuckMenu"},
    {"GTLoon", "LoonMenu"},
    {"GTSandpiper", "SandpiperMenu"},
    {"GTRail", "RailMenu"},
    {"GTGullMenu", "GullMenu"},
    {"GTHeron", "HeronMenu"},
    {"GTHawk", "HawkMenu"},
    {"GTOM", "OwlMenu"},
    {"GTGrouse", "GrouseMenu"},
    {"GTWoodpecker", "WoodpeckerMenu"},
    {"GTKFM", "KingfisherMenu"},
    {"GTSongbird", "SongbirdMenu"},
    {"GTRaven", "JayMenu"},
};
// The same button name can lead elsewhere in another list: CoyoteChoiceBtn opens TundraSwan here,
// CoyotePages in kCarnivores and HouseMousePages in kRodents. The clip class in the row decides
// which list applies, so a name has meaning only within its own list.
constexpr Choice kDucks[] = {
    {"CoyoteChoiceBtn", "TundraSwan"},
    {"RedFoxBtn", "Trumpeter"},
    {"BlackBearBtn", "CanadaGoose"},
    {"GrizzlyBearBtn", "Mallard"},
    {"STWeaselBtn", "BWTeal"},
    {"ShovBtn", "Shoveler"},
    {"GTMinkBtn", "Widgeon"},
    {"Martenbtn", "Bufflehead"},
    {"SkunkBtn", "WoodDuck"},
    {"otterbtn", "Pintail"},
    {"bobcatbtn", "CinnamonTeal"},
    {"Lionbtn", "Gadwall"},
    {"Raccoonbtn", "Canvasback"},
    {"Merganserbtn", "Merganser"},
};
// The targets stand in the order of the screen table's frames, WillowFlycatcher at 240 through
// Yellowheaded at 260. The apostrophe in Swainson'sThrush is part of the label and has to match
// there.
constexpr Choice kSongbirds[] = {
    {"GTFlycatcher", "WillowFlycatcher"},
    {"GTEastKingbird", "EasternKingbird"},
    {"GTTreeSwallow", "TreeSwallow"},
    {"GTBankSwallow", "BankSwallow"},
    {"GTCliffSwallow", "CliffSwallow"},
    {"GTRWSwallow", "RoughWingedSwallow"},
    {"GTVGSwallow", "VioletGreenSwallow"},
    {"GTBCChickadee", "BlackCappedChickadee"},
    {"GTHouseWren", "HouseWren"},
    {"GTCanyonWren", "CanyonWren"},
    {"GTSwainsonThursh", "Swainson'sThrush"},
    {"GTSolitare", "TownsendsSolitaire"},
    {"GTCatbird", "GrayCatbird"},
    {"GTCowbird", "Cowbird"},
    {"GTOriole", "Oriole"},
    {"GTGoldfinch", "Goldfinch"},
    {"GTDipper", "Dipper"},
    {"GTWaxwing", "Waxwing"},
    {"GTYellowWarbler", "Warbler"},
    {"GTRWBlackbird", "Redwing"},
    {"GTYHBlackbird", "Yellowheaded"},
};
// Reached through the GTRaven button of kBirdGroups, whose target is JayMenu; GTRavenBtn here goes
// on to the Raven screen itself.
constexpr Choice kJays[] = {
    {"GTCrowBtn", "Crow"},
    {"GTMagpieBtn", "Magpie"},
    {"GTNutcrackerBtn", "Nutcracker"},
    {"GTRavenBtn", "Raven"},
};
constexpr Choice kCarnivores[] = {
    {"CoyoteChoiceBtn", "CoyotePages"},
    {"RedFoxBtn", "RedFoxPages"},
    {"GrizzlyBearBtn", "GrizzlyBearPages"},
    {"BlackBearBtn", "BlackBearPages"},
    {"STWeaselBtn", "ShortTailedWeaselPages"},
    {"GTMinkBtn", "MinkPages"},
    {"GTLTWeaselBtn", "LongTailedWeaselPages"},
    {"SkunkBtn", "SkunkPages"},
    {"otterbtn", "OtterPages"},
    {"bobcatbtn", "BobcatPages"},
    {"Lionbtn", "MountainLionPages"},
    {"Raccoonbtn", "RaccoonPages"},
    {"GrayWolfBtn", "Wolf"},
};
// The target NoFlyingSquirrelPages is the label at frame 98 of the screen table, so the No belongs
// to it.
constexpr Choice kRodents[] = {
    {"CoyoteChoiceBtn", "HouseMousePages"},
    {"RedFoxBtn", "DeerMousePages"},
    {"BlackBearBtn", "MeadowVolePages"},
    {"GrizzlyBearBtn", "WaterVolePages"},
    {"STWeaselBtn", "MuskratPages"},
    {"GTLTWeaselBtn", "BeaverPages"},
    {"RedSquirrelBtn", "RedSquirrelPages"},
    {"YellowPineChipmunkBtn", "YellowPineChipPages"},
    {"FlyingSquirrelBtn", "NoFlyingSquirrelPages"},
    {"GoldenMantleGrndSqurlBtn", "GrndSquirrelPages"},
};
constexpr Choice kBatsShrews[] = {
    {"CoyoteChoiceBtn", "TownsendBigEaredBatPages"},
    {"RedFoxBtn", "LongEaredMyotis"},
    {"BlackBearBtn", "NorthernWaterShrew"},
};
constexpr Choice kFrogs[] = {
    {"GTLTWeaselBtn", "WesternToad"},
    {"CoyoteChoiceBtn", "LeopardFrog"},
    {"RedFoxBtn", "SpottedFrog"},
    {"BlackBearBtn", "ChorusFrog"},
    {"GrizzlyBearBtn", "TailedFrog"},
    {"STWeaselBtn", "BullFrog"},
};
constexpr Choice kSnakes[] = {
    {"CoyoteChoiceBtn", "WesternGarter"},
    {"BlackBearBtn", "CommonGarter"},
    {"RedFoxBtn", "EasternRacer"},
    {"RedFoxBtn2", "RubberBoa"},
    {"GrizzlyBearBtn", "Bullsnake"},
    {"Rattlesnake", "Rattlesnake"},
};
constexpr Choice kSalmonids[] = {
    {"CoyoteChoiceBtn", "BullTrout"},
    {"RedFoxBtn", "WCT"},
    {"BlackBearBtn", "MountainWF"},
    {"GrizzlyBearBtn", "BrookTrout"},
    {"STWeaselBtn", "BrownTrout"},
    {"GTLTWeaselBtn", "Rainbow"},
};
constexpr Choice kMinnows[] = {
    {"CoyoteChoiceBtn", "NorthernPikeminnow"},
    {"RedFoxBtn", "LongnoseDace"},
    {"BlackBearBtn", "RedsideShiner"},
};
constexpr Choice kSuckers[] = {
    {"CoyoteChoiceBtn", "LongnoseSucker"},
    {"RedFoxBtn", "LargescaleSucker"},
};
constexpr Choice kSculpins[] = {
    {"CoyoteChoiceBtn", "SlimySculpin"},
};

// Each class name appears once. The first five rows are menus with their return in the list, the
// next ten are covers that share the six one-button arrays, and the last thirteen are the lists of
// choices, which hold no return.
constexpr ChoiceClipRow kMenuChoices[] = {
    {"FieldIDGuideMenu_16", kFieldGuide},
    {"AmphibianMenu_22", kAmphibians},
    {"ReptileMenu_30", kReptiles},
    {"FishMenu_32", kFish},
    {"MammalMenu_44", kMammals},

    {"BirdMenu_mc_33", kToFieldGuide},
    {"AmphibianMenuBG_45", kToAmphibians},
    {"FrogMenuBG_66", kToAmphibians},
    {"LizardMenuBG_182", kToReptiles},
    {"BatMenuBG_279", kToMammals},
    {"RabbitMenuBG_306", kToMammals},
    {"UngulateMenuBG_318", kToMammals},
    {"DucksMenuBG_528", kToBirds},
    {"GrouseMenuBG_897", kToBirds},
    {"FishMenuBGMinnow_1222", kToFish},

    {"BirdMenuScroller_34", kBirdGroups},
    {"ScrollDuckGooseMenu_530", kDucks},
    {"SongbirdMenuScroller_981", kSongbirds},
    {"JayMenu_1130", kJays},
    {"ScrollCarnivoreMenu_387", kCarnivores},
    {"ScrollRodentMenu_201", kRodents},
    {"ScrollBatShrewMenu_280", kBatsShrews},
    {"ScrollFrogMenu_67", kFrogs},
    {"ScrollSnakeMenu_119", kSnakes},
    {"ScrollSalmonidMenu_1173", kSalmonids},
    {"ScrollMinnowMenu_1223", kMinnows},
    {"ScrollSuckerMenu_1255", kSuckers},
    {"ScrollSculpinMenu_1278", kSculpins},
};

} // namespace

// The extern declaration in the header is what makes this constant visible to other files. The
// span takes its length from the array, 28 rows now, so adding a row needs no count changed.
constexpr std::span<const ChoiceClipRow> kMenuChoiceRows = kMenuChoices;

} // namespace fg
