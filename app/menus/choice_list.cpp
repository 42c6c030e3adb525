/*
 * Maps the buttons of each choice list to the screens they lead to. Each row of kChoiceLists ties
 * a content class to one of the tables above it; registerChoiceLists() walks those rows, states
 * the buttons each class needs and adds a factory for it. A ChoiceList made by that factory wires
 * its buttons from the same row when its clip's frame 1 script runs.
 */
#include "app/menus/choice_list.hpp"

#include "common/choice.hpp"

namespace fg {

namespace {

// Button names are those of the clips the lists were copied from, whatever animal they now offer.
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
// A button name means something only within its own list, as each list is wired on its own clip:
// CoyoteChoiceBtn leads to TundraSwan here and to CoyotePages in kCarnivores.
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
// Targets are screen labels and have to be spelled as the screens spell them, down to the
// apostrophe in Swainson'sThrush.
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
constexpr Choice kJays[] = {
    {"GTCrowBtn", "Crow"},
    {"GTMagpieBtn", "Magpie"},
    {"GTNutcrackerBtn", "Nutcracker"},
    {"GTRavenBtn", "Raven"},
};
// The button names fit their animals here, but a label cannot be worked out from them: all targets
// end in Pages except Wolf.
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
// Borrowed and fitting names stand side by side: RedFoxBtn leads to DeerMousePages, RedSquirrelBtn
// to RedSquirrelPages.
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
// A button is found by its name, so names must differ within a table: RedFoxBtn leads to
// EasternRacer and RedFoxBtn2 to RubberBoa. Rattlesnake is both a button and a label, which do not
// clash.
constexpr Choice kSnakes[] = {
    {"CoyoteChoiceBtn", "WesternGarter"},
    {"BlackBearBtn", "CommonGarter"},
    {"RedFoxBtn", "EasternRacer"},
    {"RedFoxBtn2", "RubberBoa"},
    {"GrizzlyBearBtn", "Bullsnake"},
    {"Rattlesnake", "Rattlesnake"},
};
// GTLTWeaselBtn leads to Rainbow here, to BeaverPages in kRodents and to WesternToad in kFrogs, so
// check the table before following a button name.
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
// A single choice is still an array, so that it converts to a span like the longer lists.
constexpr Choice kSculpins[] = {
    {"CoyoteChoiceBtn", "SlimySculpin"},
};

// Both members are views: the row owns nothing and relies on literals and arrays that last as long
// as the program.
struct ChoiceListRow {
    std::string_view className;
    // The span takes its length from the array, so a choice added to a table needs no count
    // changed here.
    std::span<const Choice> choices;
};

// The number at the end is part of the class name under which the list is registered. A new table
// has no effect until it gets a row here.
constexpr ChoiceListRow kChoiceLists[] = {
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

// A list only wires its buttons; the screen that shows a scrolled list moves it.
class ChoiceList final : public Behaviour {
public:
    // The script keeps references to the clip and the row, so the row must last as long as the
    // clip can run its frame 1.
    ChoiceList(Clip& clip, const ChoiceListRow& row)
    {
        clip.addFrameScript(1, [&clip, &row] { wireChoices(clip, row.choices); });
    }
};

} // namespace

void registerChoiceLists(Registry& registry)
{
    // The factory below captures row by reference and runs after this function has returned. That
    // works because row refers to an element of the static table; a loop over copies would leave
    // it dangling.
    for (const ChoiceListRow& row : kChoiceLists) {
        ClassNeeds needs;
        // The needs come from the same choices that ChoiceList wires, so the two cannot drift
        // apart.
        needButtons(needs, row.choices);
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<ChoiceList>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
