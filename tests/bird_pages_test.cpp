// The bird pages through the real app: every bird choice opens its page on the overview, the return leads back to
// the menu that offered it, descriptions and statuses settle within their bounds, calls stop at a tab change, and
// sounds stop on arrival as each group's screens say.
#include "page_harness.hpp"

#include "guide/guide.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fg::test {
namespace {

const std::vector<PageCase>& birdPages()
{
    static const std::vector<PageCase> pages = pageCases(kBirdPageTables);
    return pages;
}

// The screens whose page has no class of its own, and the class each binds under.
const std::map<std::string, std::string> kClasslessPages = {{"WoodDuck", "WoodDuckPage"},
    {"RoughWingedSwallow", "RoughWingedSwallowPage"}, {"HouseWren", "HouseWrenPage"}, {"CanyonWren", "CanyonWrenPage"},
    {"Swainson'sThrush", "SwainsonsThrushPage"}, {"Cowbird", "CowbirdPage"}, {"Oriole", "OriolePage"},
    {"Redwing", "RedwingPage"}};

bool isDuckScreen(const PageCase& c)
{
    return c.menu == "DuckMenu";
}

int panelsOnDisplay(App& app)
{
    int n = 0;
    forEachObject(app.stage().root(), [&n](DisplayObject& o) {
        for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
            n += o.symbol().className == panel.panelClass ? 1 : 0;
        }
    });
    return n;
}

DisplayObject* descendant(const Clip& clip, std::string_view name)
{
    for (const auto& child : clip.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (const auto* inner = child->as<Clip>()) {
            if (DisplayObject* found = descendant(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The page shown on a bird screen, reached through its menu.
Clip* openPage(App& app, const PageCase& c)
{
    open(app, c);
    Clip* page = shownClipOfClass(app, c.row->pageClass);
    EXPECT_NE(page, nullptr) << "no page of class " << c.row->pageClass << " on " << c.screen;
    return page;
}

// Resting at its lower bound, the content shows its end at the foot of what its holder shows: a bound that
// disagrees with the content would hide the end or show an empty foot.
void expectEndShowsAtTheFoot(App& app, const DisplayObject& content)
{
    const Rect shown = app.stage().visibleHitArea(*content.parent());
    const Rect own = content.localBounds();
    const double end = content.globalY() + own.y + own.h;
    EXPECT_LE(end, shown.y + shown.h + 0.5) << content.name() << " hides its end";
    EXPECT_GE(end, shown.y + shown.h - 50) << content.name() << " leaves an empty foot";
}

void expectSettlesWithinBounds(App& app, const std::string& path, double upper, double lower)
{
    expectSettlesOn(app, path, upper, false);
    expectSettlesOn(app, path, lower, true);
    expectEndShowsAtTheFoot(app, app.object(path));
}

TEST(BirdPages, EveryBirdScreenHasOneRowThatReturnsToTheMenuOfferingIt)
{
    std::map<std::string, int> seen;
    for (const PageCase& c : birdPages()) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(seen[c.screen] += 1, 1);
        EXPECT_EQ(c.row->returnLabel, c.menu);
        EXPECT_EQ(c.row->returnButton, "CarnivRtn_btn");
        EXPECT_EQ(c.row->trackLabel, "CoyoteTrack");
        if (kClasslessPages.count(c.screen) != 0) {
            EXPECT_EQ(c.row->pageClass, kClasslessPages.at(c.screen));
        }
    }
    std::set<std::string> panels;
    for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
        EXPECT_TRUE(panels.insert(std::string(panel.panelClass)).second) << panel.panelClass << " has two rows";
        EXPECT_EQ(seen[std::string(panel.screen)], 1) << panel.panelClass << " stands with no bird screen";
    }
}

// The class screens stop sounds on arrival and so does the page's overview; the duck screens leave it to the page.
// Each cultural panel created with the screen stops them once more.
TEST(BirdPages, EachChoiceOpensItsPageOnTheOverviewInSilence)
{
    for (const PageCase& c : birdPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        app.arrive(c.menu);
        app.run("play\n");
        const int before = app.mixer().stopAllCount();
        app.clickReachable("//" + c.choice);
        ASSERT_EQ(app.screen(), c.screen);
        const Clip* page = shownClipOfClass(app, c.row->pageClass);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->currentFrame(), 1);
        EXPECT_EQ(page->currentLabel(), "Coyote");
        EXPECT_TRUE(app.silent());
        const int stops = app.mixer().stopAllCount() - before;
        EXPECT_EQ(stops, (isDuckScreen(c) ? 1 : 2) + panelsOnDisplay(app));
    }
}

TEST(BirdPages, EveryTabShowsItsFrameAndTheReturnLeadsToTheMenuFromTheLastFrame)
{
    for (const PageCase& c : birdPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        Clip* page = openPage(app, c);
        ASSERT_NE(page, nullptr);
        const SpeciesPageRow& row = *c.row;
        std::vector<std::string> tabs = {"CoyoteDesc", "CoyoteStatus", "Coyote"};
        if (row.frames == 4) {
            tabs.emplace_back("CoyoteTrack");
        }
        for (const std::string& tab : tabs) {
            app.click("//" + tab);
            EXPECT_EQ(page->currentLabel(), tab == "CoyoteTrack" ? std::string(row.trackLabel) : tab);
        }
        EXPECT_EQ(page->currentFrame(), row.frames);
        app.click("//" + std::string(row.returnButton));
        EXPECT_EQ(app.screen(), c.menu);

        // Chosen again, the page opens on its overview whatever it showed when it was left.
        app.clickReachable("//" + c.choice);
        const Clip* again = shownClipOfClass(app, row.pageClass);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->currentLabel(), "Coyote");
    }
}

TEST(BirdPages, DescriptionsAndStatusesSettleWithinTheirBoundsAfterDraggingPastThem)
{
    for (const PageCase& c : birdPages()) {
        SCOPED_TRACE(c.screen);
        const SpeciesPageRow& row = *c.row;
        App app;
        Clip* page = openPage(app, c);
        ASSERT_NE(page, nullptr);

        app.click("//CoyoteDesc");
        ASSERT_NE(page->child("CoyoteDescDrag"), nullptr);
        expectSettlesWithinBounds(app, "SpeciesPage/CoyoteDescDrag", row.descUpper, row.descLower);

        app.click("//CoyoteStatus");
        if (row.status.scrolls()) {
            ASSERT_NE(page->child(row.status.content), nullptr);
            expectSettlesWithinBounds(
                app, "SpeciesPage/" + std::string(row.status.content), row.status.upper, row.status.lower);
        } else if (page->child("GrizzlyBearStatus") != nullptr) {
            expectStaysPut(app, "SpeciesPage/GrizzlyBearStatus");
        }
    }
}

// A call plays until the page shows another frame; dragging the description does not cut it.
TEST(BirdPages, ACallPlaysUntilATabChangesTheFrame)
{
    for (const PageCase& c : birdPages()) {
        SCOPED_TRACE(c.screen);
        const SpeciesPageRow& row = *c.row;
        if (row.songButton.empty()) {
            continue;
        }
        App app;
        Clip* page = openPage(app, c);
        ASSERT_NE(page, nullptr);
        // The song button stands where the content places it: look for it on each frame in turn.
        std::string shownOn;
        for (const Tab& tab : tabsOf(row)) {
            app.click("//" + tab.button);
            if (descendant(*page, row.songButton) != nullptr) {
                shownOn = tab.button;
                break;
            }
        }
        ASSERT_FALSE(shownOn.empty()) << "no " << row.songButton << " on any frame";
        app.click("//" + std::string(row.songButton));
        EXPECT_FALSE(app.silent()) << "the call plays";
        // The tab of the frame already shown changes nothing; another one silences the call.
        app.click("//" + shownOn);
        EXPECT_FALSE(app.silent());
        app.click(shownOn == "Coyote" ? "//CoyoteDesc" : "//Coyote");
        EXPECT_TRUE(app.silent());

        // Where the call's button stands with the description, a drag of the description does not cut the call.
        app.click("//CoyoteDesc");
        if (descendant(*page, row.songButton) != nullptr) {
            app.click("//" + std::string(row.songButton));
            const DisplayObject& desc = app.object("SpeciesPage/CoyoteDescDrag");
            const double rested = desc.y();
            const Grip grip = gripOf(app, desc);
            app.drag(grip.x, grip.bottom, grip.bottom - 150, {.steps = 10, .hold = 0, .settle = 0});
            EXPECT_LT(desc.y(), rested - 50) << "the description follows the finger";
            EXPECT_FALSE(app.silent()) << "a drag does not cut the call";
        }
    }
}

// Each panel comes with its screen and settles within its own bounds.
TEST(BirdPanels, EachPanelSettlesWithinItsBounds)
{
    for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
        SCOPED_TRACE(std::string(panel.screen));
        App app;
        Clip* page = openPage(app, pageCaseOf(birdPages(), panel.screen));
        ASSERT_NE(page, nullptr);
        // The panel stands with the page, on the frames the content gives it: look for it on each in turn.
        Clip* shown = shownClipOfClass(app, panel.panelClass);
        for (const char* tab : {"CoyoteDesc", "CoyoteStatus", "CoyoteTrack"}) {
            if (shown != nullptr) {
                break;
            }
            app.click(std::string("//") + tab);
            shown = shownClipOfClass(app, panel.panelClass);
        }
        ASSERT_NE(shown, nullptr) << "no " << panel.panelClass << " with " << panel.screen;
        ASSERT_NE(shown->child("SalamCult"), nullptr);
        expectSettlesWithinBounds(app, "//SalamCult", kCulturalPanelUpper, panel.lower);
    }
}

// The widgeon's pull-out names stand with its page and stop no sound: the call plays on while they open and shut.
TEST(BirdPanels, TheWidgeonNamesOpenAndShutOverThePageWhileTheCallPlays)
{
    App app;
    Clip* page = openPage(app, pageCaseOf(birdPages(), "Widgeon"));
    ASSERT_NE(page, nullptr);
    Clip* names = shownClipOfClass(app, "AmericanwidgeonNamesSlider_607");
    ASSERT_NE(names, nullptr);
    app.click("//CoyoteSong_btn");
    const int stops = app.mixer().stopAllCount();

    app.click("//NamesUp_btn");
    app.run("tick 21\n");
    EXPECT_EQ(names->currentFrame(), 22);
    EXPECT_FALSE(app.silent()) << "the call plays on while the names open";
    app.click("//DoneMenuLevel3_btn");
    app.run("tick 20\n");
    EXPECT_EQ(names->currentFrame(), 1);
    EXPECT_EQ(app.mixer().stopAllCount(), stops);
    EXPECT_EQ(page->currentLabel(), "Coyote");
    EXPECT_EQ(app.screen(), "Widgeon");
}

} // namespace
} // namespace fg::test
