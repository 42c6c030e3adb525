// Every mammal page and panel, reached from its menu and used as a person would: tabs, return, scrolling, calls.
#include "page_harness.hpp"

#include "guide/guide.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fg::testing {
namespace {

// The choice that opens each mammal screen on the menu that lists it.
const std::map<std::string, std::string> kChoices = {
    {"CoyotePages", "CoyoteChoiceBtn"},
    {"RedFoxPages", "RedFoxBtn"},
    {"GrizzlyBearPages", "GrizzlyBearBtn"},
    {"BlackBearPages", "BlackBearBtn"},
    {"ShortTailedWeaselPages", "STWeaselBtn"},
    {"MinkPages", "GTMinkBtn"},
    {"LongTailedWeaselPages", "GTLTWeaselBtn"},
    {"SkunkPages", "SkunkBtn"},
    {"OtterPages", "otterbtn"},
    {"BobcatPages", "bobcatbtn"},
    {"MountainLionPages", "Lionbtn"},
    {"RaccoonPages", "Raccoonbtn"},
    {"Wolf", "GrayWolfBtn"},
    {"HouseMousePages", "CoyoteChoiceBtn"},
    {"DeerMousePages", "RedFoxBtn"},
    {"MeadowVolePages", "BlackBearBtn"},
    {"WaterVolePages", "GrizzlyBearBtn"},
    {"MuskratPages", "STWeaselBtn"},
    {"BeaverPages", "GTLTWeaselBtn"},
    {"RedSquirrelPages", "RedSquirrelBtn"},
    {"YellowPineChipPages", "YellowPineChipmunkBtn"},
    {"NoFlyingSquirrelPages", "FlyingSquirrelBtn"},
    {"GrndSquirrelPages", "GoldenMantleGrndSqurlBtn"},
    {"TownsendBigEaredBatPages", "CoyoteChoiceBtn"},
    {"LongEaredMyotis", "RedFoxBtn"},
    {"NorthernWaterShrew", "BlackBearBtn"},
    {"Cottontail", "LTSalBtn"},
    {"Whitetail", "LTSalBtn"},
    {"MuleDeer", "LTSalBtn2"},
    {"Elk", "LTSalBtn3"},
    {"Moose", "LTSalBtn4"},
    {"Bighorn", "LTSalBtn5"},
};

std::vector<SpeciesPageRow> allRows()
{
    std::vector<SpeciesPageRow> rows;
    for (auto table : kMammalPageTables.pages) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    return rows;
}

std::string menuOf(const SpeciesPageRow& row)
{
    return std::string(row.returnLabel);
}

// From the class menu to the group menu, then the choice, as a person goes.
void open(App& app, const SpeciesPageRow& row)
{
    app.show("MammalMenu");
    app.show(menuOf(row));
    app.clickReachable("//" + kChoices.at(std::string(row.screen)));
    ASSERT_EQ(app.screen(), row.screen);
}

struct Tab {
    std::string button;
    int frame;
    std::string label;
};

std::vector<Tab> tabsOf(const SpeciesPageRow& row)
{
    std::vector<Tab> tabs = {
        {"Coyote", 1, "Coyote"}, {"CoyoteDesc", 2, "CoyoteDesc"}, {"CoyoteStatus", 3, "CoyoteStatus"}};
    if (row.frames == 4) {
        tabs.push_back({"CoyoteTrack", 4, std::string(row.trackLabel)});
    }
    return tabs;
}

TEST(MammalPages, EveryMammalScreenHasItsRowAndEveryRowItsScreen)
{
    std::set<std::string> screens;
    for (const auto& row : allRows()) {
        EXPECT_TRUE(kChoices.count(std::string(row.screen))) << row.screen;
        EXPECT_TRUE(screens.insert(std::string(row.screen)).second) << row.screen << " has two rows";
    }
    EXPECT_EQ(screens.size(), kChoices.size());
}

TEST(MammalPages, EachChoiceOpensItsPageSilentlyOnTheOverview)
{
    for (const auto& row : allRows()) {
        SCOPED_TRACE(std::string(row.screen));
        App app;
        app.show("MammalMenu");
        app.show(menuOf(row));
        app.run("play\n");
        app.clickReachable("//" + kChoices.at(std::string(row.screen)));
        EXPECT_EQ(app.screen(), row.screen);
        EXPECT_EQ(pageFrame(app), frameLine(1, "Coyote"));
        EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
    }
}

TEST(MammalPages, EachTabShowsItsFrameFromEveryFrameAndSilences)
{
    for (const auto& row : allRows()) {
        SCOPED_TRACE(std::string(row.screen));
        App app;
        open(app, row);
        const auto tabs = tabsOf(row);
        EXPECT_EQ(app.find("//CoyoteTrack") != nullptr, row.frames == 4) << "the tracks tab is there on 4 frames";
        for (const auto& from : tabs) {
            for (const auto& to : tabs) {
                app.click("//" + from.button);
                ASSERT_EQ(pageFrame(app), frameLine(from.frame, from.label));
                app.run("play\n");
                app.click("//" + to.button);
                EXPECT_EQ(pageFrame(app), frameLine(to.frame, to.label)) << from.button << " -> " << to.button;
                EXPECT_EQ(app.run("sounds\n"), from.frame == to.frame ? "sounds 1 probe\n" : "sounds 0\n")
                    << from.button << " -> " << to.button;
                app.run("tick 60\n");
                EXPECT_EQ(pageFrame(app), frameLine(to.frame, to.label)) << "the page stays on its frame";
                app.stage().stopAllSounds();
            }
        }
        EXPECT_EQ(app.screen(), row.screen) << "tabs move the page alone";
    }
}

TEST(MammalPages, TheReturnLeadsToItsMenuFromEveryFrameOncePerClickAndThePageReopensOnItsOverview)
{
    for (const auto& row : allRows()) {
        SCOPED_TRACE(std::string(row.screen));
        App app;
        for (const auto& tab : tabsOf(row)) {
            open(app, row);
            // Back and forth through frame 1, which wires the return each time it is shown.
            for (int i = 0; i < 3; ++i) {
                app.click("//CoyoteDesc");
                app.click("//Coyote");
            }
            app.click("//" + tab.button);
            EXPECT_EQ(app.object("//" + std::string(row.returnButton)).listenerCount(EventType::Click), 1);
            app.run("play\n");
            app.click("//" + std::string(row.returnButton));
            EXPECT_EQ(app.screen(), row.returnLabel);
            EXPECT_EQ(app.run("sounds\n"), "sounds 0\n") << "the menu silences on arrival";
            app.clickReachable("//" + kChoices.at(std::string(row.screen)));
            EXPECT_EQ(pageFrame(app), frameLine(1, "Coyote")) << "left on " << tab.label;
        }
    }
}

// The description and the status that scroll follow a held finger past either bound and settle at that bound;
// a status that does not scroll stays where it stands.
TEST(MammalPages, DescriptionsAndStatusesScrollWithinTheirRowsBounds)
{
    struct Content {
        std::string tab, path;
        double upper, lower;
    };
    for (const auto& row : allRows()) {
        SCOPED_TRACE(std::string(row.screen));
        App app;
        open(app, row);
        std::vector<Content> contents = {
            {"CoyoteDesc", "CoyoteDescDrag", double(row.descUpper), double(row.descLower)}};
        if (row.status.scrolls()) {
            contents.push_back(
                {"CoyoteStatus", std::string(row.status.content), double(row.status.upper), double(row.status.lower)});
        }
        for (const auto& c : contents) {
            SCOPED_TRACE(c.path);
            app.click("//" + c.tab);
            const std::string path = "//" + c.path;
            EXPECT_EQ(app.object(path).y(), c.upper) << "authored at its upper bound";
            // From rest at a bound, a whole sweep beyond it: the content goes as far as the finger takes it.
            const Sweep down = sweep(app, path, 240, 250, 700);
            EXPECT_GT(down.held, c.upper + 400) << "follows the finger past the upper bound";
            EXPECT_NEAR(down.settled, c.upper, 0.5);
            EXPECT_NEAR(sweepPast(app, path, 240, 700, 250, c.lower).settled, c.lower, 0.5);
            const Sweep up = sweep(app, path, 240, 700, 250);
            EXPECT_LT(up.held, c.lower - 400) << "follows the finger past the lower bound";
            EXPECT_NEAR(up.settled, c.lower, 0.5);
            EXPECT_EQ(app.screen(), row.screen) << "dragging leads nowhere";
            EXPECT_EQ(pageFrame(app), frameLine(c.tab == "CoyoteDesc" ? 2 : 3, c.tab));
        }
        if (!row.status.scrolls()) {
            app.click("//CoyoteStatus");
            auto* still = app.find("//GrizzlyBearStatus");
            EXPECT_EQ(still != nullptr, row.status.content == "GrizzlyBearStatus");
            if (still != nullptr) {
                const double authored = still->y();
                sweep(app, "//GrizzlyBearStatus", 240, 600, 300);
                sweep(app, "//GrizzlyBearStatus", 240, 300, 600);
                EXPECT_EQ(app.object("//GrizzlyBearStatus").y(), authored) << "no code moves it";
            }
        }
    }
}

TEST(MammalPages, ACallPlaysOnPressAndStopsOnATabChangeAndOnReturn)
{
    int withSong = 0;
    for (const auto& row : allRows()) {
        if (row.songButton.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(row.screen));
        ++withSong;
        App app;
        open(app, row);
        const std::string song = "//" + std::string(row.songButton);
        app.click(song);
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 "));
        app.click("//Coyote");
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 ")) << "the tab of the frame shown";
        app.click("//CoyoteDesc");
        EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
        app.click(song);
        Stage& stage = app.stage();
        stage.pointerDown(240, 700);
        for (int i = 1; i <= 10; ++i) {
            stage.pointerMove(240, 700 - 30 * i);
            stage.tick();
        }
        stage.pointerUp(240, 400);
        EXPECT_LT(app.object("//CoyoteDescDrag").y(), -300);
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 ")) << "a drag stops no sound";
        app.click("//" + std::string(row.returnButton));
        EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
    }
    EXPECT_EQ(withSong, 3) << "the coyote, the red fox and the wolf";
}

TEST(MammalPages, EveryPageInTheContentHasItsRowsFramesAndTextsThatFitItsBounds)
{
    const double stageHeight = appContent()->stage().height;
    for (const auto& row : allRows()) {
        SCOPED_TRACE(std::string(row.screen));
        const Symbol* page = appContent()->find(row.pageClass);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->className, row.pageClass);
        EXPECT_EQ(page->clip().frames, row.frames);
        EXPECT_EQ(page->clip().labelFrame("CoyoteStatus"), 3);
        if (row.frames == 4) {
            EXPECT_EQ(page->clip().labelFrame(row.trackLabel), 4);
        }

        App app;
        app.show(menuOf(row));
        app.show(std::string(row.screen));
        const double tabsFoot = [&] {
            const Rect r = app.stage().visibleHitArea(app.object("//Coyote"));
            return r.y + r.h;
        }();
        // Rested at its upper bound a content starts under the tabs; at its lower bound it ends on screen, so
        // dragging shows all of it.
        auto expectFits = [&](const std::string& name, double upper, double lower) {
            const Rect r = app.object("//" + name).localBounds();
            EXPECT_LE(upper + r.y, tabsFoot) << name;
            EXPECT_LE(lower + r.y + r.h, stageHeight) << name;
            EXPECT_GE(lower + r.y + r.h, stageHeight - 40) << name << " ends well above the foot at its lower bound";
        };
        app.click("//CoyoteDesc");
        expectFits("CoyoteDescDrag", row.descUpper, row.descLower);
        app.click("//CoyoteStatus");
        if (row.status.scrolls()) {
            expectFits(std::string(row.status.content), row.status.upper, row.status.lower);
        }
    }
}

TEST(MammalPanels, EachPanelSilencesWhenShownAndItsListSettlesWithinItsBounds)
{
    for (const auto& panel : kMammalPageTables.panels) {
        SCOPED_TRACE(std::string(panel.panelClass));
        App app;
        const auto rows = allRows();
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.screen == panel.screen; });
        ASSERT_NE(it, rows.end()) << "no page for the panel's screen " << panel.screen;
        const SpeciesPageRow& row = *it;
        open(app, row);
        app.click("//CoyoteDesc");
        app.run("play\n");
        app.click("//Coyote");
        EXPECT_EQ(app.run("sounds\n"), "sounds 0\n");
        EXPECT_THAT(app.run("tree SpeciesPage\n"), ::testing::HasSubstr(std::string(panel.panelClass)));

        const DisplayObject& list = app.object("//SalamCult");
        EXPECT_EQ(list.y(), kCulturalPanelUpper);
        const Rect seen = app.stage().visibleHitArea(list);
        const double x = seen.x + seen.w / 2;
        const double top = seen.y + 64; // under the panel's heading, which stands over the list
        const double foot = seen.y + seen.h - 20;
        const Sweep down = sweepPast(app, "//SalamCult", x, top, foot, kCulturalPanelUpper);
        EXPECT_NEAR(down.settled, kCulturalPanelUpper, 0.5);
        const Sweep up = sweepPast(app, "//SalamCult", x, foot, top, panel.lower);
        EXPECT_NEAR(up.settled, panel.lower, 0.5);
        app.run("play\n");
        app.run("tick 10\n");
        EXPECT_EQ(app.run("sounds\n"), "sounds 1 probe\n") << "a sound started after the panel is shown plays on";
    }
}

} // namespace
} // namespace fg::testing
