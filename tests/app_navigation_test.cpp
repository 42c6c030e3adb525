// Every button of every menu, list, cover and screen, clicked as a finger would on its own screen.
#include "app_harness.hpp"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace fg::test {
namespace {

// One click and its expected outcome. Rows are filled by position, as {button, target}; both
// members are strings, so swapping them still compiles and shows up just as a failing test.
struct Press {
    // The bare object name; the tests put "//" before it to make the path. One name may stand on
    // several screens, so a button means something only together with the screen it is pressed on.
    std::string button;
    // Compared with app.screen() as exact text, so case and punctuation count, as in "Short-Ear"
    // and "Swainson'sThrush".
    std::string target; // a screen label, or "1" for the animated start
};

// One screen and the clicks checked on it. kGroupMenus and otherScreens() share this type but are
// read by different tests, so the table a row stands in decides which rules it must meet.
struct ScreenButtons {
    std::string screen;
    // Rows of otherScreens() leave this empty and list their coverRtn_btn among the presses
    // instead; the test that walks them does not read this member.
    std::string classMenu; // where the screen's cover leads, for group menus
    // In kGroupMenus each press must open a species page, since the same list is also used to
    // check the way back from that page. A button of another kind put there would fail that test,
    // because the test looks for a species page's return button on the target.
    std::vector<Press> presses;
};

// Shared by the rows for "1" and "StartMenu2", so both start menus are held to the same five
// targets. GoToVTRC is not listed because it opens an outside address instead of a screen;
// app_screens_test.cpp presses it.
const std::vector<Press> kStartButtons = {
    {"GoToID", "FieldGuideMenu"},
    {"GoToVisit", "MitigationMenu"},
    {"GoToObserve", "Observation"},
    {"GoToActivities", "Activities"},
    {"CulturalNotesBtn", "CulturalNotes"},
};

// Group menus with the class menu their cover returns to and the species each choice opens.
const std::vector<ScreenButtons> kGroupMenus = {
    {"SalamanderMenu", "AmphibianMenu", {{"LTSalBtn", "SalamanderPages"}}},
    {"FrogMenu", "AmphibianMenu",
        {{"GTLTWeaselBtn", "WesternToad"}, {"CoyoteChoiceBtn", "LeopardFrog"}, {"RedFoxBtn", "SpottedFrog"},
            {"BlackBearBtn", "ChorusFrog"}, {"GrizzlyBearBtn", "TailedFrog"}, {"STWeaselBtn", "BullFrog"}}},
    {"SnakeMenu", "ReptileMenu",
        {{"CoyoteChoiceBtn", "WesternGarter"}, {"BlackBearBtn", "CommonGarter"}, {"RedFoxBtn", "EasternRacer"},
            {"RedFoxBtn2", "RubberBoa"}, {"GrizzlyBearBtn", "Bullsnake"}, {"Rattlesnake", "Rattlesnake"}}},
    {"TurtleMenu", "ReptileMenu", {{"WPTurtBtn", "WesternPaintedTurtle"}}},
    {"LizardMenu", "ReptileMenu",
        {{"WesternSkinkBtn", "WesternSkink"}, {"AlligatorLizardBtn", "NorthernAlligatorLizard"},
            {"FenceLizardBtn", "WesternFenceLizard"}}},
    {"RodentsMenu", "MammalMenu",
        {{"CoyoteChoiceBtn", "HouseMousePages"}, {"RedFoxBtn", "DeerMousePages"}, {"BlackBearBtn", "MeadowVolePages"},
            {"GrizzlyBearBtn", "WaterVolePages"}, {"STWeaselBtn", "MuskratPages"}, {"GTLTWeaselBtn", "BeaverPages"},
            {"RedSquirrelBtn", "RedSquirrelPages"}, {"YellowPineChipmunkBtn", "YellowPineChipPages"},
            {"FlyingSquirrelBtn", "NoFlyingSquirrelPages"}, {"GoldenMantleGrndSqurlBtn", "GrndSquirrelPages"}}},
    {"BatMenu", "MammalMenu",
        {{"CoyoteChoiceBtn", "TownsendBigEaredBatPages"}, {"RedFoxBtn", "LongEaredMyotis"},
            {"BlackBearBtn", "NorthernWaterShrew"}}},
    {"RabbitMenu", "MammalMenu", {{"LTSalBtn", "Cottontail"}}},
    {"UngulateMenu", "MammalMenu",
        {{"LTSalBtn", "Whitetail"}, {"LTSalBtn2", "MuleDeer"}, {"LTSalBtn3", "Elk"}, {"LTSalBtn4", "Moose"},
            {"LTSalBtn5", "Bighorn"}}},
    {"CarnivoreMenu", "MammalMenu",
        {{"CoyoteChoiceBtn", "CoyotePages"}, {"RedFoxBtn", "RedFoxPages"}, {"GrizzlyBearBtn", "GrizzlyBearPages"},
            {"BlackBearBtn", "BlackBearPages"}, {"STWeaselBtn", "ShortTailedWeaselPages"}, {"GTMinkBtn", "MinkPages"},
            {"GTLTWeaselBtn", "LongTailedWeaselPages"}, {"SkunkBtn", "SkunkPages"}, {"otterbtn", "OtterPages"},
            {"bobcatbtn", "BobcatPages"}, {"Lionbtn", "MountainLionPages"}, {"Raccoonbtn", "RaccoonPages"},
            {"GrayWolfBtn", "Wolf"}}},
    {"DuckMenu", "BirdMenuB",
        {{"CoyoteChoiceBtn", "TundraSwan"}, {"RedFoxBtn", "Trumpeter"}, {"BlackBearBtn", "CanadaGoose"},
            {"GrizzlyBearBtn", "Mallard"}, {"STWeaselBtn", "BWTeal"}, {"ShovBtn", "Shoveler"}, {"GTMinkBtn", "Widgeon"},
            {"Martenbtn", "Bufflehead"}, {"SkunkBtn", "WoodDuck"}, {"otterbtn", "Pintail"},
            {"bobcatbtn", "CinnamonTeal"}, {"Lionbtn", "Gadwall"}, {"Raccoonbtn", "Canvasback"},
            {"Merganserbtn", "Merganser"}}},
    {"LoonMenu", "BirdMenuB", {{"CoyoteChoiceBtn", "Loon"}}},
    {"SandpiperMenu", "BirdMenuB",
        {{"SandpiperChoiceBtn", "Sandpiper"}, {"GTSnipe", "Snipe"}, {"GTCurlew", "Curlew"},
            {"GTKilldeer", "Killdeer"}}},
    {"RailMenu", "BirdMenuB", {{"CootChoiceBtn", "Coot"}}},
    {"GullMenu", "BirdMenuB",
        {{"RingbilledChoiceBtn", "RingBilledGull"}, {"CaliforniaGullChoiceBtn", "CaliforniaGull"}}},
    {"HeronMenu", "BirdMenuB",
        {{"HeronChoiceBtn", "GreatBlueHeron"}, {"PelicanChoiceBtn", "Pelican"}, {"CormorantChoiceBtn", "Cormorant"}}},
    {"HawkMenu", "BirdMenuB",
        {{"OspreyChoiceBtn", "Osprey"}, {"BaldEagleChoiceBtn", "Eagle"}, {"HarrierChoiceBtn", "Harrier"},
            {"RedtailChoiceBtn", "Redtail"}, {"PrairieFalconChoiceBtn", "Prairie"},
            {"PeregrineChoiceBtn", "Peregrine"}}},
    {"OwlMenu", "BirdMenuB",
        {{"GHOwlChoiceBtn", "GHOwl"}, {"LongEaredOwlChoiceBtn", "LEOwl"}, {"ShortEaredOwlChoiceBtn", "Short-Ear"},
            {"PygmyOwlChoiceBtn", "Pygmy"}, {"ScreechOwlChoiceBtn", "Screech"}}},
    {"GrouseMenu", "BirdMenuB", {{"RuffedGrouseChoiceBtn", "RuffedGrouse"}}},
    {"WoodpeckerMenu", "BirdMenuB",
        {{"SapsuckerChoiceBtn", "Sapsucker"}, {"DownyChoiceBtn", "Downy"}, {"HairyChoiceBtn", "Hairy"},
            {"FlickerChoiceBtn", "Flicker"}, {"PileatedChoiceBtn", "Pileated"}}},
    {"KingfisherMenu", "BirdMenuB", {{"SapsuckerChoiceBtn", "Kingfisher"}}},
    {"SongbirdMenu", "BirdMenuB",
        {{"GTFlycatcher", "WillowFlycatcher"}, {"GTEastKingbird", "EasternKingbird"}, {"GTTreeSwallow", "TreeSwallow"},
            {"GTBankSwallow", "BankSwallow"}, {"GTCliffSwallow", "CliffSwallow"}, {"GTRWSwallow", "RoughWingedSwallow"},
            {"GTVGSwallow", "VioletGreenSwallow"}, {"GTBCChickadee", "BlackCappedChickadee"},
            {"GTHouseWren", "HouseWren"}, {"GTCanyonWren", "CanyonWren"}, {"GTSwainsonThursh", "Swainson'sThrush"},
            {"GTSolitare", "TownsendsSolitaire"}, {"GTCatbird", "GrayCatbird"}, {"GTCowbird", "Cowbird"},
            {"GTOriole", "Oriole"}, {"GTGoldfinch", "Goldfinch"}, {"GTDipper", "Dipper"}, {"GTWaxwing", "Waxwing"},
            {"GTYellowWarbler", "Warbler"}, {"GTRWBlackbird", "Redwing"}, {"GTYHBlackbird", "Yellowheaded"}}},
    {"JayMenu", "BirdMenuB",
        {{"GTCrowBtn", "Crow"}, {"GTMagpieBtn", "Magpie"}, {"GTNutcrackerBtn", "Nutcracker"}, {"GTRavenBtn", "Raven"}}},
    {"SalmonMenu", "FishMenu",
        {{"CoyoteChoiceBtn", "BullTrout"}, {"RedFoxBtn", "WCT"}, {"BlackBearBtn", "MountainWF"},
            {"GrizzlyBearBtn", "BrookTrout"}, {"STWeaselBtn", "BrownTrout"}, {"GTLTWeaselBtn", "Rainbow"}}},
    {"MinnowMenu", "FishMenu",
        {{"CoyoteChoiceBtn", "NorthernPikeminnow"}, {"RedFoxBtn", "LongnoseDace"}, {"BlackBearBtn", "RedsideShiner"}}},
    {"SuckerMenu", "FishMenu", {{"CoyoteChoiceBtn", "LongnoseSucker"}, {"RedFoxBtn", "LargescaleSucker"}}},
    {"SculpinMenu", "FishMenu", {{"CoyoteChoiceBtn", "SlimySculpin"}}},
    {"PikeBassMenu", "FishMenu", {{"PikeChoiceBtn", "Pike"}, {"BassChoiceBtn", "Bass"}}},
};

// The other screens and every button that acts on them.
std::vector<ScreenButtons> otherScreens()
{
    // Starts with the 17 rows that differ from each other; rows that follow a pattern are appended
    // below. Each class menu leaves out the small button of its own class, which has a test of its
    // own. Observation lists just its cover, since maps_btn and Observ_btn open addresses and
    // leave the screen as it is.
    std::vector<ScreenButtons> s = {
        {"1", "", kStartButtons},
        {"StartMenu2", "", kStartButtons},
        {"FieldGuideMenu", "",
            {{"GoToReptile", "ReptileMenu"}, {"GoToFish", "FishMenu"}, {"GoToMammal", "MammalMenu"},
                {"GoToAmphibian", "AmphibianMenu"}, {"GoToBird", "BirdMenuB"}, {"coverRtn_btn", "StartMenu2"},
                {"GoToClimateChng", "ClimateChange"}, {"GoToRiparian", "RiparianAreas"}}},
        {"AmphibianMenu", "",
            {{"SalamanderBtn", "SalamanderMenu"}, {"FrogToadBtn", "FrogMenu"}, {"coverRtn_btn", "FieldGuideMenu"},
                {"SmlGoToReptileBtn", "ReptileMenu"}, {"SmlGoToFishBtn", "FishMenu"}, {"SmlGoToBirdBtn", "BirdMenuB"},
                {"SmlGoToMammalBtn", "MammalMenu"}}},
        {"ReptileMenu", "",
            {{"GTSnakeMenu", "SnakeMenu"}, {"GTturtleBtn", "TurtleMenu"}, {"GTLizardMenu", "LizardMenu"},
                {"coverRtn_btn", "FieldGuideMenu"}, {"SmlGoToAmphibianBtn", "AmphibianMenu"},
                {"SmlGoToFishBtn", "FishMenu"}, {"SmlGoToBirdBtn", "BirdMenuB"}, {"SmlGoToMammalBtn", "MammalMenu"}}},
        {"FishMenu", "",
            {{"GTSalmonid", "SalmonMenu"}, {"button_1Minnow", "MinnowMenu"}, {"GTSuckerMenu", "SuckerMenu"},
                {"GTSculpinMenu", "SculpinMenu"}, {"GTPikeBassMenu", "PikeBassMenu"},
                {"coverRtn_btn", "FieldGuideMenu"}, {"SmlGoToReptileBtn", "ReptileMenu"},
                {"SmlGoToBirdBtn", "BirdMenuB"}, {"SmlGoToAmphibianBtn", "AmphibianMenu"},
                {"SmlGoToMammalBtn", "MammalMenu"}}},
        {"MammalMenu", "",
            {{"GTCarnivoreMnu", "CarnivoreMenu"}, {"GTRodentsMenu", "RodentsMenu"}, {"GTBatMenu", "BatMenu"},
                {"Rabbit", "RabbitMenu"}, {"GTUngulateBtn", "UngulateMenu"}, {"coverRtn_btn", "FieldGuideMenu"},
                {"SmlGoToReptileBtn", "ReptileMenu"}, {"SmlGoToFishBtn", "FishMenu"}, {"SmlGoToBirdBtn", "BirdMenuB"},
                {"SmlGoToAmphibianBtn", "AmphibianMenu"}}},
        {"BirdMenuB", "",
            {{"GTDuckMenu", "DuckMenu"}, {"GTLoon", "LoonMenu"}, {"GTSandpiper", "SandpiperMenu"},
                {"GTRail", "RailMenu"}, {"GTGullMenu", "GullMenu"}, {"GTHeron", "HeronMenu"}, {"GTHawk", "HawkMenu"},
                {"GTOM", "OwlMenu"}, {"GTGrouse", "GrouseMenu"}, {"GTWoodpecker", "WoodpeckerMenu"},
                {"GTKFM", "KingfisherMenu"}, {"GTSongbird", "SongbirdMenu"}, {"GTRaven", "JayMenu"},
                {"coverRtn_btn", "FieldGuideMenu"}, {"SmlGoToReptileBtn", "ReptileMenu"},
                {"SmlGoToFishBtn", "FishMenu"}, {"SmlGoToAmphibianBtn", "AmphibianMenu"},
                {"SmlGoToMammalBtn", "MammalMenu"}}},
        {"CulturalNotes", "", {{"ReturnToStart", "StartMenu2"}}},
        {"ClimateChange", "", {{"ReturnToStart", "FieldGuideMenu"}}},
        {"RiparianAreas", "", {{"ReturnToStart", "FieldGuideMenu"}}},
        {"MitigationMenu", "", {{"coverRtn_btn", "StartMenu2"}}},
        {"MitigationLocator", "", {{"MitMenuRtn_btn", "MitigationMenu"}}},
        {"TovashPronounce1", "", {{"coverRtn_btn", "1"}}},
        {"HedrPronounce1", "", {{"coverRtn_btn", "1"}}},
        {"Observation", "", {{"coverRtn_btn", "StartMenu2"}}},
        {"Activities", "",
            {{"Count", "Count"}, {"Tracks", "Tracks"}, {"Adopt", "Adopt"}, {"Tovash", "Tovash"},
                {"coverRtn_btn", "StartMenu2"}, {"Journal", "Journal"}, {"Fun", "Fun"}}},
    };
    // These seven screens carry the same two buttons, so the loop adds 7 rows and 14 presses.
    for (const char* area : {"LLB1", "LLB2", "LFR1", "LFR2", "LFR3", "LFR4", "LFR5"}) {
        s.push_back({area, "", {{"MitMenuRtn_btn", "MitigationMenu"}, {"MitMapRtn_btn", "MitigationLocator"}}});
    }
    // The six names are also the targets in the Activities row above, so a new activity needs an
    // entry in both places.
    for (const char* activity : {"Count", "Tracks", "Adopt", "Tovash", "Journal", "Fun"}) {
        // The same button name as on the area screens, but here it leads to Activities and not to
        // MitigationMenu.
        s.push_back({activity, "", {{"MitMenuRtn_btn", "Activities"}}});
    }
    // 17 written rows, 7 areas and 6 activities make 30 screens.
    return s;
}

// The check shared by the table tests: bring up the screen, click, compare the label reached. Each
// call stands alone, so rows can be added or reordered without changing the result of others.
void expectLeadsTo(const std::string& screen, const Press& press)
{
    // The loops run many presses through the same lines, so a failure would not tell which one
    // broke. The trace adds it, for example "FrogMenu: RedFoxBtn", and lasts until this function
    // returns.
    SCOPED_TRACE(screen + ": " + press.button);
    // A new App for each press keeps frames, scroll positions and listeners of one click out of
    // the next.
    App app;
    app.arrive(screen);
    app.clickReachable("//" + press.button);
    // A mismatch is recorded without ending the test, so the calling loop goes on and one run
    // reports each wrong target.
    EXPECT_EQ(app.screen(), press.target);
}

TEST(Navigation, EveryButtonOfEveryScreenLeadsWhereItsScreenSays)
{
    // The vector is built once, and the range-for keeps the temporary alive until the loop ends.
    for (const auto& s : otherScreens()) {
        for (const auto& p : s.presses) {
            expectLeadsTo(s.screen, p);
        }
    }
}

TEST(Navigation, EveryGroupMenuOffersItsSpeciesAndReturnsToItsClass)
{
    for (const auto& g : kGroupMenus) {
        for (const auto& p : g.presses) {
            expectLeadsTo(g.screen, p);
        }
        // The cover is the same button on each group menu and is added here from classMenu rather
        // than repeated in the table. FrogMenu, for instance, gets six species presses and then
        // this one, seven in all.
        expectLeadsTo(g.screen, {"coverRtn_btn", g.classMenu});
    }
}

// Every species page leads back to the menu that offers it; the salamander's to its class menu.
TEST(Navigation, EverySpeciesPageReturnsToItsGroupMenu)
{
    for (const auto& g : kGroupMenus) {
        for (const auto& p : g.presses) {
            SCOPED_TRACE(p.target);
            App app;
            app.show("FieldGuideMenu");
            // The class menu is not asked for on this road, so the salamander's return to
            // AmphibianMenu cannot be a mere step back to a screen shown before.
            app.show(g.screen);
            app.clickReachable("//" + p.button);
            // Fatal on purpose of the next steps: on a wrong page the return button would prove
            // nothing. It ends the whole test, so species after the first wrong one are not
            // checked in that run.
            ASSERT_EQ(app.screen(), p.target);
            // Species pages name their return button in one of two ways. find gives null when the
            // first name is not on the page, and the second is then taken without a further look;
            // Osprey is a page that uses CarnivRtn_btn.
            const std::string back = app.find("//AmphibRtn_btn") != nullptr ? "//AmphibRtn_btn" : "//CarnivRtn_btn";
            app.click(back);
            // Osprey, opened from HawkMenu, must return to HawkMenu, while SalamanderPages must
            // return to AmphibianMenu, one level higher than the menu that offered it.
            EXPECT_EQ(app.screen(), g.screen == "SalamanderMenu" ? "AmphibianMenu" : g.screen);
        }
    }
}

TEST(Navigation, ANameUsedOnSeveralScreensLeadsWhereEachScreenSays)
{
    // Wiring keyed by the button's name alone would fail here: LTSalBtn must open SalamanderPages,
    // Cottontail or Whitetail depending on the screen. The targets are written out again instead
    // of read from the tables, so a changed target has to be changed in both.
    const std::vector<std::pair<std::string, Press>> cases = {
        {"SalamanderMenu", {"LTSalBtn", "SalamanderPages"}},
        {"RabbitMenu", {"LTSalBtn", "Cottontail"}},
        {"UngulateMenu", {"LTSalBtn", "Whitetail"}},
        {"WoodpeckerMenu", {"SapsuckerChoiceBtn", "Sapsucker"}},
        {"KingfisherMenu", {"SapsuckerChoiceBtn", "Kingfisher"}},
        {"CarnivoreMenu", {"CoyoteChoiceBtn", "CoyotePages"}},
        {"DuckMenu", {"CoyoteChoiceBtn", "TundraSwan"}},
        {"LoonMenu", {"CoyoteChoiceBtn", "Loon"}},
        {"SculpinMenu", {"CoyoteChoiceBtn", "SlimySculpin"}},
        {"FieldGuideMenu", {"coverRtn_btn", "StartMenu2"}},
        {"BirdMenuB", {"coverRtn_btn", "FieldGuideMenu"}},
        {"GrouseMenu", {"coverRtn_btn", "BirdMenuB"}},
        {"MitigationMenu", {"coverRtn_btn", "StartMenu2"}},
        {"TovashPronounce1", {"coverRtn_btn", "1"}},
        {"LLB1", {"MitMenuRtn_btn", "MitigationMenu"}},
        {"Count", {"MitMenuRtn_btn", "Activities"}},
        {"CulturalNotes", {"ReturnToStart", "StartMenu2"}},
        {"ClimateChange", {"ReturnToStart", "FieldGuideMenu"}},
    };
    for (const auto& [screen, press] : cases) {
        expectLeadsTo(screen, press);
    }
}

TEST(Navigation, TheOwnClassButtonOfAClassMenuDoesNothing)
{
    // Pairs of a class menu and the small button that would lead to that same menu, the very
    // buttons left out of the rows in otherScreens().
    const std::vector<std::pair<std::string, std::string>> own = {{"AmphibianMenu", "SmlGoToAmphibianBtn"},
        {"ReptileMenu", "SmlGoToReptileBtn"}, {"FishMenu", "SmlGoToFishBtn"}, {"BirdMenuB", "SmlGoToBirdBtn"},
        {"MammalMenu", "SmlGoToMammalBtn"}};
    for (const auto& [screen, button] : own) {
        App app;
        app.show(screen);
        // The button may be absent from its own menu; the case then just confirms that the screen
        // is the one shown.
        if (app.find("//" + button) != nullptr) {
            // Sent as a driver command whose reply is dropped, so a refused click does not fail
            // the test. What counts is that the screen stays the same.
            app.run("click //" + button);
        }
        EXPECT_EQ(app.screen(), screen);
    }
}

TEST(Navigation, TheRoadOfATypicalRequest)
{
    App app;
    // The driver answers each command with its own line, so two commands are compared as one
    // string. A new App stands on frame 1 with the options panel hidden.
    EXPECT_EQ(app.run("screen\nvisible options_mc\n"), "screen - 1\nvisible false\n");
    app.click("//GoToID");
    EXPECT_EQ(app.screen(), "FieldGuideMenu");
    app.click("//GoToBird");
    EXPECT_EQ(app.screen(), "BirdMenuB");
    // GTHawk stands inside the scrolled list of the bird menu, unlike the class buttons pressed
    // before it.
    app.clickReachable("//GTHawk");
    EXPECT_EQ(app.screen(), "HawkMenu");
    app.click("//OspreyChoiceBtn");
    EXPECT_EQ(app.screen(), "Osprey");
    // The reply holds the frame number and the frame's label. The page shown for Osprey labels its
    // frames Coyote and CoyoteDesc, so these words do not mean that the wrong species came up.
    EXPECT_EQ(app.run("frame SpeciesPage\n"), "frame 1 Coyote\n");
    app.click("//CoyoteDesc");
    EXPECT_EQ(app.run("frame SpeciesPage\n"), "frame 2 CoyoteDesc\n");
    // Pressed while the page is on frame 2, so the return has to work from the description as well
    // as from the page's first frame.
    app.click("//CarnivRtn_btn");
    EXPECT_EQ(app.screen(), "HawkMenu");
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "BirdMenuB");
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "FieldGuideMenu");
    // The third press of the same name, with a third target: BirdMenuB, FieldGuideMenu, then
    // StartMenu2. The road ends on the still start menu and not on the animated "1" where it
    // began.
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "StartMenu2");
}

TEST(Navigation, TheAnimatedStartMenuPlaysOnceAndItsButtonsActFromItsFirstFrame)
{
    App app;
    // The dash stands where a frame has no label.
    EXPECT_EQ(app.run("frame //StartPage\n"), "frame 1 -\n");
    // One tick moves the clip one frame: 1 + 31 = 32.
    app.run("tick 31\n");
    EXPECT_EQ(app.run("frame //StartPage\n"), "frame 32 -\n");
    // Shows that the clip rests at 32. Were it looping over 32 frames, 100 more ticks would leave
    // it on frame 4, so the count cannot hide a loop by landing on 32 again.
    app.run("tick 100\n");
    EXPECT_EQ(app.run("frame //StartPage\n"), "frame 32 -\n");

    App early;
    // No tick comes before this click, so the button must already be wired on frame 1.
    early.click("//GoToID");
    EXPECT_EQ(early.screen(), "FieldGuideMenu");

    // Back on frame 1 from a pronunciation guide, the animation plays again from its start.
    App again;
    // More than the 31 ticks needed, so the animation is at rest on frame 32 before the screen is
    // left. Frame 1 further down can then come only from a restart.
    again.run("tick 40\n");
    again.show("TovashPronounce1");
    again.click("//coverRtn_btn");
    EXPECT_EQ(again.screen(), "1");
    EXPECT_EQ(again.run("frame //StartPage\n"), "frame 1 -\n");
    again.click("//GoToActivities");
    EXPECT_EQ(again.screen(), "Activities");
}

TEST(Navigation, TheStillStartMenuRestsOnItsOnlyFrame)
{
    App app;
    app.show("FieldGuideMenu");
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "StartMenu2");
    // StartMenu2 is a single frame of the root timeline, so a root that kept running would be on
    // another frame after 50 ticks.
    app.run("tick 50\n");
    EXPECT_EQ(app.screen(), "StartMenu2");
}

TEST(Navigation, PronunciationPageTwoKeepsPageOnesReturn)
{
    // Only the first element names std::pair. The second is a bare braced list with no type of its
    // own, so the loop would not compile without that name.
    for (const auto& [one, two] :
        {std::pair{"TovashPronounce1", "TovashPronounce2"}, {"HedrPronounce1", "HedrPronounce2"}}) {
        App app;
        app.show(one);
        // The address is kept to compare identity later; it may be used only as long as the same
        // object stays on the stage.
        DisplayObject* back = &app.object("//coverRtn_btn");
        app.show(two);
        app.show(one);
        // The walk is one, two, one, two, so it ends on page two after going both forward and
        // back.
        app.show(two);
        // Must come before back is used again: had the button been created anew, the old pointer
        // might no longer refer to a live object, and the fatal check stops the test there.
        ASSERT_EQ(&app.object("//coverRtn_btn"), back) << "one object across both pages";
        // Page one was entered twice, so a handler added on each visit would give 2 here.
        EXPECT_EQ(back->listenerCount(EventType::Click), 1);
        app.click("//coverRtn_btn");
        EXPECT_EQ(app.screen(), "1");
    }
}

} // namespace
} // namespace fg::test
