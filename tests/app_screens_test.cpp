// What arriving on a screen does: silence, wiring that never doubles, lists that scroll, the options
// panel and the outside links.
#include "app_harness.hpp"

#include "app/app_root.hpp"
#include "app/links.hpp"
#include "app/settings_values.hpp"

#include "platform/display/keys.hpp"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fg::test {
namespace {

using ::testing::HasSubstr;

const std::set<std::string> kSilentScreens = [] {
    std::set<std::string> s = {"AmphibianMenu", "ReptileMenu", "FishMenu", "BirdMenuB", "MammalMenu", "SalamanderMenu",
        "FrogMenu", "SnakeMenu", "TurtleMenu", "LizardMenu", "RodentsMenu", "BatMenu", "RabbitMenu", "UngulateMenu",
        "CarnivoreMenu", "DuckMenu", "LoonMenu", "SandpiperMenu", "RailMenu", "GullMenu", "HeronMenu", "HawkMenu",
        "OwlMenu", "GrouseMenu", "WoodpeckerMenu", "KingfisherMenu", "SongbirdMenu", "JayMenu", "SalmonMenu",
        "MinnowMenu", "SuckerMenu", "SculpinMenu", "PikeBassMenu", "MitigationMenu", "Observation", "Activities",
        "Count", "Tracks", "Adopt", "Tovash", "Journal", "Fun", "Loon", "Sandpiper", "Snipe", "Curlew", "Killdeer",
        "Coot", "RingBilledGull", "CaliforniaGull", "GreatBlueHeron", "Pelican", "Cormorant", "Osprey", "Eagle",
        "Harrier", "Redtail", "Prairie", "Peregrine", "GHOwl", "LEOwl", "Short-Ear", "Pygmy", "Screech", "RuffedGrouse",
        "Sapsucker", "Downy", "Hairy", "Flicker", "Pileated", "Kingfisher", "WillowFlycatcher", "EasternKingbird",
        "TreeSwallow", "BankSwallow", "CliffSwallow", "RoughWingedSwallow", "VioletGreenSwallow",
        "BlackCappedChickadee", "HouseWren", "CanyonWren", "Swainson'sThrush", "TownsendsSolitaire", "GrayCatbird",
        "Cowbird", "Oriole", "Goldfinch", "Dipper", "Waxwing", "Warbler", "Redwing", "Yellowheaded", "Crow", "Magpie",
        "Nutcracker", "Raven"};
    return s;
}();

// Every frame of the root that bears a label, plus frame 1.
std::vector<std::string> allScreens()
{
    std::vector<std::string> screens = {"1"};
    for (const auto& [label, frame] : appContent()->root().clip().labels) {
        screens.push_back(label);
    }
    return screens;
}

TEST(Screens, TheRootHasItsScreensOnTheirFrames)
{
    const Symbol& root = appContent()->root();
    EXPECT_EQ(root.clip().frames, 446);
    EXPECT_EQ(root.clip().labels.size(), 190U);
    const std::vector<std::pair<std::string, int>> some = {{"StartMenu2", 3}, {"FieldGuideMenu", 9}, {"BirdMenuB", 30},
        {"HawkMenu", 203}, {"Osprey", 204}, {"Short-Ear", 217}, {"Swainson'sThrush", 250}, {"SalmonMenu", 299},
        {"BullTrout", 302}, {"MitigationMenu", 359}, {"LLB1", 364}, {"LFR1", 370}, {"TovashPronounce2", 384},
        {"Observation", 421}, {"Fun", 446}};
    for (const auto& [label, frame] : some) {
        EXPECT_EQ(root.clip().labelFrame(label), frame) << label;
    }
}

// The screens whose own script stops every sound; the pages and panels that they show may silence too.
TEST(Screens, ExactlyNinetySixScreensStopAllSoundsThemselves)
{
    std::set<std::string> silencing;
    for (const ScreenRow& row : screenTable()) {
        if (row.silence) {
            silencing.insert(std::string(row.label));
        }
    }
    EXPECT_EQ(silencing, kSilentScreens);
    EXPECT_EQ(silencing.size(), 96U);
    EXPECT_EQ(screenTable().size(), 191U);
}

// A sound playing before a move plays on where neither the screen nor anything it shows stops it.
TEST(Screens, ASoundPlaysOnOnlyWhereNothingOnTheScreenSilencesIt)
{
    const std::set<std::string> quiet = {
        "1", "StartMenu2", "FieldGuideMenu", "CulturalNotes", "ClimateChange", "RiparianAreas", "MitigationLocator"};
    for (const auto& screen : allScreens()) {
        App app;
        app.show(screen == "StartMenu2" ? "FieldGuideMenu" : "StartMenu2");
        app.run("play\n"); // playing before the move onto the screen
        app.show(screen);
        EXPECT_EQ(app.run("sounds\n"), quiet.count(screen) == 1 ? "sounds 1 probe\n" : "sounds 0\n") << screen;
    }
}

// On the bird screens that stop all sounds themselves the silence comes from the screen and again from the
// page; on the duck, mammal and other species screens from the page alone.
TEST(Screens, SpeciesScreensSilenceThroughTheScreenAndThePage)
{
    const std::vector<std::pair<std::string, int>> cases = {{"Osprey", 2}, {"Loon", 2}, {"Crow", 2}, {"Mallard", 1},
        {"CoyotePages", 1}, {"BullTrout", 2}, {"WesternToad", 1}, {"Elk", 2}};
    for (const auto& [screen, stops] : cases) {
        App app;
        app.show("FieldGuideMenu");
        const int before = app.mixer().stopAllCount();
        app.show(screen);
        EXPECT_EQ(app.mixer().stopAllCount() - before, stops) << screen;
    }
}

TEST(Screens, AButtonWiredOnEveryVisitActsOncePerClick)
{
    App app;
    for (int i = 0; i < 3; ++i) {
        app.show("FieldGuideMenu");
        app.show("StartMenu2");
    }
    EXPECT_EQ(app.object("//GoToVTRC").listenerCount(EventType::Click), 1);
    app.click("//GoToVTRC");
    EXPECT_EQ(app.run("opened\n"), "open _blank " + std::string(settings::kHomePage) + "\nopened 1\n");

    for (int i = 0; i < 3; ++i) {
        app.show("HawkMenu");
        app.show("Osprey");
    }
    app.show("HawkMenu");
    app.show("HawkMenu");
    EXPECT_EQ(app.object("//OspreyChoiceBtn").listenerCount(EventType::Click), 1);
}

TEST(Screens, AScrolledListCreatedAfreshStandsAtItsAuthoredY)
{
    const std::vector<std::pair<std::string, std::string>> lists = {{"BirdMenuB", "BirdMenuScroller"},
        {"RodentsMenu", "rodentMenu"}, {"CarnivoreMenu", "carnivoreMenu"}, {"DuckMenu", "DuckMenu"},
        {"SongbirdMenu", "SongBirdMenuScroller"}, {"MitigationMenu", "MitigationMenu"}, {"Count", "SpeciesCount"},
        {"Tracks", "TrackID"}, {"Adopt", "AdoptArea"}, {"Tovash", "LearnTovash"}, {"Journal", "WriteJournal"},
        {"Fun", "HaveFun"}};
    for (const auto& [screen, list] : lists) {
        SCOPED_TRACE(screen);
        App app;
        app.show(screen);
        const double authored = app.object(list).y();
        app.drag(240, 600, 300, {.steps = 3, .hold = 0, .settle = 5}); // leave in the middle of the easing
        EXPECT_LT(app.object(list).y(), authored - 50);
        app.show("StartMenu2");
        app.show(screen);
        EXPECT_EQ(app.object(list).y(), authored);
        app.run("tick 30\n");
        EXPECT_EQ(app.object(list).y(), authored) << "no drag left over from the last visit";
    }
}

TEST(Screens, ScrolledListsSettleWithinTheirBounds)
{
    // The bounds are those the screen's row gives its list.
    auto scrollOf = [](const std::string& screen, const std::string& list) {
        for (const ScreenRow& row : screenTable()) {
            for (const Attachment& a : row.attachments) {
                const auto* s = std::get_if<act::Scroll>(&a);
                if (row.label == screen && s != nullptr && s->content == list) {
                    return s->use;
                }
            }
        }
        ADD_FAILURE() << screen << " scrolls no " << list;
        return ScrollUse{};
    };
    struct Case {
        std::string screen, list;
    };
    const std::vector<Case> cases = {{"BirdMenuB", "BirdMenuScroller"}, {"CarnivoreMenu", "carnivoreMenu"},
        {"DuckMenu", "DuckMenu"}, {"MitigationMenu", "MitigationMenu"}, {"Journal", "WriteJournal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const ScrollUse bounds = scrollOf(c.screen, c.list);
        App app;
        app.show(c.screen);
        for (int i = 0; i < 8; ++i) {
            app.flick(240, 600, 250);
        }
        app.run("tick 400\n");
        EXPECT_NEAR(app.object(c.list).y(), bounds.lower, 1.0);
        for (int i = 0; i < 8; ++i) {
            app.flick(240, 330, 660);
        }
        app.run("tick 400\n");
        EXPECT_NEAR(app.object(c.list).y(), bounds.upper, 1.0);
    }
}

// The driver's `pos` of an object: its box in stage coordinates.
Rect posOf(App& app, const std::string& path)
{
    const std::string out = app.run("pos " + path + "\n");
    Rect r;
    std::string word;
    std::istringstream in(out);
    if (!(in >> word >> r.x >> r.y >> r.w >> r.h) || word != "pos") {
        ADD_FAILURE() << "pos " << path << ": " << out;
    }
    return r;
}

// A list dragged to its end rests with its last button, and whatever stands under that button, whole in the
// list's window, and with its own background down to the window's foot: no strip of what lies beneath shows.
TEST(Screens, AListDraggedToItsEndShowsItsLastButtonWholeAndNoStripBelowIt)
{
    struct Case {
        std::string screen, list;
        std::string above; // what covers the list down to the top of its window
        std::string frame; // what the window's foot is the foot of; empty: the foot is at `foot`
        double foot;
    };
    const std::vector<Case> cases = {{"BirdMenuB", "BirdMenuScroller", "TitleBar", "", 670}, // the class bar's top
        {"RodentsMenu", "rodentMenu", "TitleBar", "", 800}, {"CarnivoreMenu", "carnivoreMenu", "TitleBar", "", 800},
        {"DuckMenu", "DuckMenu", "TitleBar", "", 800}, {"SongbirdMenu", "SongBirdMenuScroller", "TitleBar", "", 800},
        {"MitigationMenu", "MitigationMenu", "TitleBar", "", 800},
        // A cultural panel's names slide under its heading, within its frame.
        {"Bighorn", "SpeciesPage/BighornNameSlidercopy/SalamCult", "SpeciesPage/BighornNameSlidercopy/#3",
            "SpeciesPage/BighornNameSlidercopy/#1", 0},
        {"BlackCappedChickadee", "SpeciesPage/BCC/SalamCult", "SpeciesPage/BCC/#3", "SpeciesPage/BCC/#1", 0},
        {"BullTrout", "SpeciesPage/BullTrout/SalamCult", "SpeciesPage/BullTrout/#3", "SpeciesPage/BullTrout/#1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        App app;
        app.arrive(c.screen);
        const Rect top = posOf(app, c.above);
        const double windowTop = top.y + top.h;
        const double windowFoot = c.frame.empty() ? c.foot : posOf(app, c.frame).y + posOf(app, c.frame).h;
        const double x = 240, middle = (windowTop + windowFoot) / 2, reach = (windowFoot - windowTop) / 2 - 10;
        for (int i = 0; i < 16; ++i) {
            app.flick(x, middle + reach, middle - reach);
        }
        const double end = app.object(c.list).y();
        app.flick(x, middle + reach, middle - reach);
        ASSERT_NEAR(app.object(c.list).y(), end, 0.5) << "the list rests at its lower bound";

        const Rect background = posOf(app, c.list + "/#1");
        // The list eases towards its bound, so it rests a small fraction of a unit short of it.
        EXPECT_GE(background.y + background.h, windowFoot - 0.5) << "the list's background reaches the window's foot";
        const auto& children = app.object<Clip>(c.list).children();
        Rect last = posOf(app, c.list + "/#2");
        for (std::size_t i = 3; i <= children.size(); ++i) {
            const Rect r = posOf(app, c.list + "/#" + std::to_string(i));
            if (r.y + r.h > last.y + last.h) {
                last = r;
            }
        }
        EXPECT_GE(last.y, windowTop) << "the last item is whole";
        EXPECT_LE(last.y + last.h, windowFoot) << "the last item is whole";
    }
}

TEST(Screens, APressedChoiceOfAScrolledListDragsItAndActsOnlyWhenReleasedOverIt)
{
    App app;
    app.show("BirdMenuB");
    auto& list = app.object("BirdMenuScroller");
    auto& choice = app.object("//GTLoon");
    const Rect area = app.stage().visibleHitArea(choice);
    const double x = area.x + area.w / 2;
    const double y = area.y + area.h / 2;
    const double before = list.y();

    // Held and moved 30 units up: the list follows, and the release over the moved choice opens it.
    app.stage().pointerMove(x, y);
    app.stage().pointerDown(x, y);
    for (int i = 0; i < 60; ++i) {
        app.stage().pointerMove(x, y - 30);
        app.stage().tick();
    }
    EXPECT_NEAR(list.y(), before - 30, 1.0);
    const Rect moved = app.stage().visibleHitArea(choice);
    app.stage().pointerUp(x, moved.y + moved.h / 2);
    EXPECT_EQ(app.screen(), "LoonMenu");

    // Released elsewhere it only ends the drag.
    App other;
    other.show("BirdMenuB");
    const Rect r = other.stage().visibleHitArea(other.object("//GTLoon"));
    other.stage().pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    other.stage().pointerMove(r.x + r.w / 2, r.y + r.h / 2 + 200);
    other.stage().tick();
    other.stage().pointerUp(r.x + r.w / 2, r.y + r.h / 2 + 200);
    EXPECT_EQ(other.screen(), "BirdMenuB");
}

TEST(Screens, TheBirdMenuShowsTheBirdIdClipInSilence)
{
    App app;
    app.show("FieldGuideMenu");
    app.run("play\n");
    app.show("BirdMenuB");
    EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
    EXPECT_THAT(app.run("tree\n"), HasSubstr("BirdIDSlider_39"));
}

// The shipped clip has one frame, which a clip that does not stop would show all the same; the fixture's has three.
TEST(Screens, TheBirdIdClipStopsOnItsFirstOfThreeFramesAndSilencesWhatPlayed)
{
    App app(fixtureContent("bird_id"));
    app.show("Start");
    app.run("play\n");
    app.show("Birds");
    EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
    EXPECT_EQ(app.run("frame BirdID\ntick 4\nframe BirdID\n"), "frame 1 -\nok\nframe 1 -\n");
    app.run("play\ntick 3\n");
    EXPECT_EQ(app.run("sounds\n"), "sounds 1 probe\n") << "only its arrival silences";
}

constexpr int kMenuKey = kMenuKeyCode;

TEST(OptionsPanel, TheMenuKeyTogglesThePanelAndItsExit)
{
    App app;
    const std::string key = "key " + std::to_string(kMenuKey) + "\n";
    EXPECT_EQ(app.run("visible options_mc\n"), "visible false\n");
    app.click("//GoToID");
    app.run(key);
    EXPECT_EQ(app.run("visible options_mc\n"), "visible true\n");
    EXPECT_EQ(app.stage().root().children().back()->name(), "options_mc") << "brought in front of everything";
    app.run(key);
    EXPECT_EQ(app.run("visible options_mc\n"), "visible false\n");
    EXPECT_EQ(app.object("options_mc/Exit_btn").listenerCount(EventType::Click), 0) << "hidden, the exit goes";
    app.run("key 95\n");
    EXPECT_EQ(app.object("options_mc/Exit_btn").listenerCount(EventType::Click), 1);

    // Shown, it stays shown from screen to screen, and its exit ends the app with code 0.
    app.click("//GoToBird");
    EXPECT_EQ(app.run("visible options_mc\n"), "visible true\n");
    EXPECT_EQ(app.run("click options_mc/Exit_btn\n"), "ok\nexit 0\n");
    EXPECT_TRUE(app.exitService().requested());
    EXPECT_EQ(app.exitService().code(), 0);
}

TEST(OptionsPanel, OnlyMenuKeyReleasesCountAndOtherKeysDoNothing)
{
    App app;
    for (int code : {4, 27, 13, 96, 94, 82}) {
        app.run("key " + std::to_string(code) + "\n");
    }
    EXPECT_EQ(app.run("visible options_mc\n"), "visible false\n");
    app.stage().keyDown(kMenuKey);
    EXPECT_EQ(app.run("visible options_mc\n"), "visible false\n") << "held down, nothing yet";
    app.stage().keyUp(kMenuKey);
    EXPECT_EQ(app.run("visible options_mc\n"), "visible true\n");
}

TEST(OptionsPanel, FrameOneHidesThePanelAndKeepsOneExitHandler)
{
    App app;
    app.show("TovashPronounce1");
    app.run("key 95\n");
    EXPECT_EQ(app.run("visible options_mc\n"), "visible true\n");
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "1");
    EXPECT_EQ(app.run("visible options_mc\n"), "visible false\n");
    EXPECT_THAT(app.run("click options_mc/Exit_btn\n"), HasSubstr("error: "));
    EXPECT_FALSE(app.exitService().requested());
    app.run("key 95\n");
    EXPECT_EQ(app.object("options_mc/Exit_btn").listenerCount(EventType::Click), 1);
    EXPECT_EQ(app.stage().listenerCount(EventType::KeyUp), 1) << "one menu-key handler for the run";
    EXPECT_EQ(app.run("click options_mc/Exit_btn\n"), "ok\nexit 0\n");
}

// Each address from settings whose every value differs, the map centre's two above all.
TEST(OutsideLinks, EachAddressIsBuiltFromItsOwnSetting)
{
    struct Case {
        LinkSettings settings;
        std::string home, map, report;
    };
    const std::vector<Case> cases = {
        {{"https://maker.example/guide/", "https://maps.example.net/tiles/v2", 45.12345, -122.54321,
             "https://apps.example.com:8443/"},
            "https://maker.example/guide/", "https://maps.example.net/?z=11&t=k&ll=45.12345,-122.54321",
            "https://apps.example.com:8443/Submit/index.php"},
        {{"http://home.example", "http://maps.example.net", -33.8688, 151.2093, "http://apps.example.com"},
            "http://home.example", "http://maps.example.net/?z=11&t=k&ll=-33.86880,151.20930",
            "http://apps.example.com/Submit/index.php"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(homePageAddress(c.settings), c.home);
        EXPECT_EQ(webMapAddress(c.settings), c.map);
        EXPECT_EQ(reportFormAddress(c.settings), c.report);
    }
}

// The buttons open the build's own addresses, whatever it was configured with.
TEST(OutsideLinks, EachButtonOpensItsAddressOnceWithItsWindowName)
{
    const std::string home = "open _blank " + std::string(settings::kHomePage) + "\nopened 1\n";
    const std::string map = "open - " + webMapAddress() + "\n";
    App app;
    app.click("//GoToVTRC");
    EXPECT_EQ(app.run("opened\n"), home);
    app.click("//GoToObserve");
    app.click("//maps_btn");
    app.click("//Observ_btn");
    app.click("//maps_btn");
    EXPECT_EQ(app.run("opened\nscreen\n"),
        map + "open _blank " + reportFormAddress() + "\n" + map + "opened 3\nscreen Observation 421\n");
    app.click("//coverRtn_btn");
    app.click("//GoToVTRC");
    EXPECT_EQ(app.run("opened\n"), home);

    // The centre the map opens on is the configured one, read back as numbers.
    const std::size_t ll = map.find("&ll=");
    ASSERT_NE(ll, std::string::npos) << map;
    char* end = nullptr;
    const double latitude = std::strtod(map.c_str() + ll + 4, &end);
    ASSERT_EQ(*end, ',') << map;
    const double longitude = std::strtod(end + 1, nullptr);
    EXPECT_NEAR(latitude, settings::kMapLatitude, 0.000005);
    EXPECT_NEAR(longitude, settings::kMapLongitude, 0.000005);
}

// The shipped content passes the check, and loses it with a precise line when one name the shell uses goes.
TEST(ContentCheck, RemovingALabelOrANamedObjectIsReportedPrecisely)
{
    namespace fs = std::filesystem;
    struct Case {
        std::string file, from, to, line;
    };
    const std::vector<Case> cases = {
        {"library/AppRoot.json", "\"HawkMenu\":", "\"HawkMenuGone\":",
            "library/AppRoot.json: label \"HawkMenu\": missing (class AppRoot uses it)"},
        {"library/BirdMenuScroller_34.json", "\"name\": \"GTHawk\"", "\"name\": \"GTHawkGone\"",
            "library/BirdMenuScroller_34.json: frame 1 'GTHawk': missing named object (class BirdMenuScroller_34 "
            "uses it)"},
        {"library/AppRoot.json", "\"name\": \"OspreyChoiceBtn\"", "\"name\": \"OspreyGone\"",
            "library/AppRoot.json: frame 203 'OspreyChoiceBtn': missing named object (class AppRoot uses it)"},
    };
    for (const auto& c : cases) {
        const fs::path dir = fs::temp_directory_path() / ("fieldguide-check-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(FG_CONTENT_DIR, dir, fs::copy_options::recursive);
        std::ifstream in(dir / c.file);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string s = text.str();
        const auto at = s.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        s.replace(at, c.from.size(), c.to);
        std::ofstream(dir / c.file) << s;
        const auto loaded = loadContent(dir, appRegistry().needs());
        EXPECT_EQ(loaded.library, nullptr);
        std::vector<std::string> lines;
        for (const auto& p : loaded.problems) {
            lines.push_back(p.line());
        }
        EXPECT_THAT(lines, ::testing::ElementsAre(c.line));
        fs::remove_all(dir);
    }
}

} // namespace
} // namespace fg::test
