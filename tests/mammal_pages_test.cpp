// Every mammal page and panel, reached from its menu and used as a person would: tabs, return, scrolling, calls.
#include "page_harness.hpp"

#include "guide/guide.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fg::test {
namespace {

// Built on the first call and shared by the tests below, which only read it and start an App of
// their own.
const std::vector<PageCase>& mammalPages()
{
    static const std::vector<PageCase> pages = pageCases(kMammalPageTables);
    return pages;
}

TEST(MammalPages, EachPageReturnsToTheMenuThatOffersIt)
{
    for (const PageCase& c : mammalPages()) {
        EXPECT_EQ(c.menu, c.row->returnLabel) << c.screen;
    }
}

// A sound is started on the menu first, so the silence checked at the end is the work of opening
// the page and not merely the lack of any sound.
TEST(MammalPages, EachChoiceOpensItsPageSilentlyOnTheOverview)
{
    for (const PageCase& c : mammalPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        app.arrive(c.menu);
        app.run("play\n");
        app.clickReachable("//" + c.choice);
        EXPECT_EQ(app.screen(), c.screen);
        EXPECT_EQ(pageFrame(app), frameLine(1, "Coyote"));
        EXPECT_TRUE(app.silent());
    }
}

// Tries every ordered pair of tabs, a tab paired with itself included. Each round first goes to
// the starting frame, then starts the probe sound, so only the second click can silence it.
TEST(MammalPages, EachTabShowsItsFrameFromEveryFrameAndSilences)
{
    for (const PageCase& c : mammalPages()) {
        const SpeciesPageRow& row = *c.row;
        SCOPED_TRACE(c.screen);
        App app;
        open(app, c);
        const auto tabs = tabsOf(row);
        EXPECT_EQ(app.find("//CoyoteTrack") != nullptr, row.frames == 4) << "the tracks tab is there on 4 frames";
        for (const auto& from : tabs) {
            for (const auto& to : tabs) {
                app.click("//" + from.button);
                ASSERT_EQ(pageFrame(app), frameLine(from.frame, from.label));
                app.run("play\n");
                app.click("//" + to.button);
                EXPECT_EQ(pageFrame(app), frameLine(to.frame, to.label)) << from.button << " -> " << to.button;
                // Only a change of frame silences. Going from frame 1 to frame 2 leaves "sounds
                // 0", while clicking the tab of frame 2 on frame 2 leaves the probe playing.
                EXPECT_EQ(app.run("sounds\n"), from.frame == to.frame ? "sounds 1 probe\n" : "sounds 0\n")
                    << from.button << " -> " << to.button;
                app.run("tick 60\n");
                EXPECT_EQ(pageFrame(app), frameLine(to.frame, to.label)) << "the page stays on its frame";
                // After a pair of equal tabs the probe still plays. Without this stop it could run
                // on into the next pair and spoil the count of one.
                app.stage().stopAllSounds();
            }
        }
        EXPECT_EQ(app.screen(), row.screen) << "tabs move the page alone";
    }
}

// One App serves all tabs of a page, so each round also checks that the page opens properly after
// having been left on another frame.
TEST(MammalPages, TheReturnLeadsToItsMenuFromEveryFrameOncePerClickAndThePageReopensOnItsOverview)
{
    for (const PageCase& c : mammalPages()) {
        const SpeciesPageRow& row = *c.row;
        SCOPED_TRACE(c.screen);
        App app;
        for (const auto& tab : tabsOf(row)) {
            open(app, c);
            // Back and forth through frame 1, which wires the return each time it is shown.
            for (int i = 0; i < 3; ++i) {
                app.click("//CoyoteDesc");
                app.click("//Coyote");
            }
            app.click("//" + tab.button);
            // Three trips through frame 1 would leave several click listeners if each wiring added
            // one, and a single click would then act more than once.
            EXPECT_EQ(app.object("//" + std::string(row.returnButton)).listenerCount(EventType::Click), 1);
            app.run("play\n");
            app.click("//" + std::string(row.returnButton));
            EXPECT_EQ(app.screen(), row.returnLabel);
            EXPECT_TRUE(app.silent()) << "the menu silences on arrival";
            // Reopening goes through the menu's own button, and the page must start on frame 1
            // even when it was left on, say, frame 3.
            app.clickReachable("//" + c.choice);
            EXPECT_EQ(pageFrame(app), frameLine(1, "Coyote")) << "left on " << tab.label;
        }
    }
}

// The description and the status that scroll follow a held finger past either bound and settle at that bound;
// a status that does not scroll stays where it stands.
TEST(MammalPages, DescriptionsAndStatusesScrollWithinTheirRowsBounds)
{
    // One scrolled text: the tab that shows it, its instance name, and the resting heights at the
    // two ends of its travel. Upper is the resting place at the start of the text and has the
    // larger y.
    struct Content {
        std::string tab, path;
        double upper, lower;
    };
    for (const PageCase& page : mammalPages()) {
        const SpeciesPageRow& row = *page.row;
        SCOPED_TRACE(page.screen);
        App app;
        open(app, page);
        std::vector<Content> contents = {
            {"CoyoteDesc", "CoyoteDescDrag", double(row.descUpper), double(row.descLower)}};
        // Only a status that scrolls has bounds to test; the other kind is handled after the loop.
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
            // The finger travels 700 - 250 = 450, and the content must be over 400 beyond the
            // bound while held. The 50 left over allows for the content trailing the finger as it
            // eases.
            EXPECT_GT(down.held, c.upper + 400) << "follows the finger past the upper bound";
            EXPECT_NEAR(down.settled, c.upper, 0.5);
            // Brings the content to rest at its lower bound, which the upward sweep needs as its
            // starting point: its limit of lower - 400 is measured from there.
            expectSettlesOn(app, path, c.lower, true);
            const Sweep up = sweep(app, path, 240, 700, 250);
            EXPECT_LT(up.held, c.lower - 400) << "follows the finger past the lower bound";
            EXPECT_NEAR(up.settled, c.lower, 0.5);
            EXPECT_EQ(app.screen(), row.screen) << "dragging leads nowhere";
            EXPECT_EQ(pageFrame(app), frameLine(c.tab == "CoyoteDesc" ? 2 : 3, c.tab));
        }
        if (!row.status.scrolls()) {
            app.click("//CoyoteStatus");
            // The lookup gives null when the page has no such clip, and this must agree with the
            // row. The sweeps are made only where the clip exists.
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

// Follows one call through the events that must leave it playing and those that must stop it. The
// order matters, since each step relies on the sound state left by the step before.
TEST(MammalPages, ACallPlaysOnPressAndStopsOnATabChangeAndOnReturn)
{
    int withSong = 0;
    for (const PageCase& c : mammalPages()) {
        const SpeciesPageRow& row = *c.row;
        if (row.songButton.empty()) {
            continue;
        }
        SCOPED_TRACE(c.screen);
        ++withSong;
        App app;
        open(app, c);
        const std::string song = "//" + std::string(row.songButton);
        app.click(song);
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 "));
        // The page opens on frame 1, so this tab changes no frame and the call goes on. The next
        // click moves to frame 2 and stops it.
        app.click("//Coyote");
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 ")) << "the tab of the frame shown";
        app.click("//CoyoteDesc");
        EXPECT_TRUE(app.silent());
        app.click(song);
        app.drag(240, 700, 400, {.steps = 10, .hold = 0, .settle = 0});
        // Shows that the drag really moved the description; otherwise the check that the call
        // plays on would prove nothing about dragging.
        EXPECT_LT(app.object("//CoyoteDescDrag").y(), -300);
        EXPECT_THAT(app.run("sounds\n"), ::testing::StartsWith("sounds 1 ")) << "a drag stops no sound";
        app.click("//" + std::string(row.returnButton));
        EXPECT_TRUE(app.silent());
    }
    // Pages without a call are skipped above, so this count keeps the test from passing with no
    // call tried.
    EXPECT_EQ(withSong, 3) << "the coyote, the red fox and the wolf";
}

// Compares the rows with the content itself: first the frame count and labels of the page's
// symbol, then the measured extents of its texts on a running stage.
TEST(MammalPages, EveryPageInTheContentHasItsRowsFramesAndTextsThatFitItsBounds)
{
    const double stageHeight = appContent()->stage().height;
    for (const PageCase& c : mammalPages()) {
        const SpeciesPageRow& row = *c.row;
        SCOPED_TRACE(c.screen);
        const Symbol* page = appContent()->find(row.pageClass);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->className, row.pageClass);
        EXPECT_EQ(page->clip().frames, row.frames);
        EXPECT_EQ(page->clip().labelFrame("CoyoteStatus"), 3);
        if (row.frames == 4) {
            EXPECT_EQ(page->clip().labelFrame(row.trackLabel), 4);
        }

        App app;
        app.show(c.menu);
        app.show(c.screen);
        // The lower edge of the tab row on the stage, taken from the visible hit area of one tab.
        const double tabsFoot = [&] {
            const Rect r = app.stage().visibleHitArea(app.object("//Coyote"));
            return r.y + r.h;
        }();
        // Rested at its upper bound a content's top edge shows just under the tabs; at its lower bound it ends on
        // screen, so dragging shows all of it.
        auto expectFits = [&](const std::string& name, double upper, double lower) {
            // The bounds are relative to the content's own origin, so adding a resting y gives
            // where an edge lies. If the tabs end at 100 and the text begins 5 below its origin,
            // an upper bound from 95 to 125 passes.
            const Rect r = app.object("//" + name).localBounds();
            EXPECT_GE(upper + r.y, tabsFoot) << name << " starts under the tabs at its upper bound";
            EXPECT_LE(upper + r.y, tabsFoot + 30) << name << " starts well below the tabs at its upper bound";
            EXPECT_LE(lower + r.y + r.h, stageHeight) << name;
            EXPECT_GE(lower + r.y + r.h, stageHeight - 40) << name << " ends well above the foot at its lower bound";
        };
        // The tab is clicked first so that the frame holding the content is shown when its bounds
        // are measured.
        app.click("//CoyoteDesc");
        expectFits("CoyoteDescDrag", row.descUpper, row.descLower);
        app.click("//CoyoteStatus");
        if (row.status.scrolls()) {
            expectFits(std::string(row.status.content), row.status.upper, row.status.lower);
        }
    }
}

// The page opens on the frame that holds the panel, so the test leaves it, starts a sound and
// comes back: the panel is then shown anew with something to silence.
TEST(MammalPanels, EachPanelSilencesWhenShownAndItsListSettlesWithinItsBounds)
{
    for (const auto& panel : kMammalPageTables.panels) {
        SCOPED_TRACE(std::string(panel.panelClass));
        App app;
        open(app, pageCaseOf(mammalPages(), panel.screen));
        app.click("//CoyoteDesc");
        app.run("play\n");
        app.click("//Coyote");
        EXPECT_TRUE(app.silent());
        EXPECT_THAT(app.run("tree SpeciesPage\n"), ::testing::HasSubstr(std::string(panel.panelClass)));

        const DisplayObject& list = app.object("//SalamCult");
        EXPECT_EQ(list.y(), kCulturalPanelUpper);
        // The upper bound is one constant for all panels, while the lower one comes from the
        // panel's row.
        expectSettlesOn(app, "//SalamCult", kCulturalPanelUpper, false);
        expectSettlesOn(app, "//SalamCult", panel.lower, true);
        // Silencing belongs to the moment of showing. Ten frames pass with the panel in view, and
        // the new sound must survive them.
        app.run("play\n");
        app.run("tick 10\n");
        EXPECT_EQ(app.run("sounds\n"), "sounds 1 probe\n") << "a sound started after the panel is shown plays on";
    }
}

} // namespace
} // namespace fg::test
