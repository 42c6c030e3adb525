// The fish, amphibian and reptile pages and the fish cultural panels, driven through the shipped app: every
// choice opens its page in silence on its overview, the tabs and the return act from every frame, and each
// scrolled content comes to rest within its own bounds.
#include "page_harness.hpp"

#include "guide/guide.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fg::test {
namespace {

// Every fish and herp choice is in view as its menu shows: no flick is needed to reach it.
const std::vector<PageCase>& fishHerpPages()
{
    static const std::vector<PageCase> pages = pageCases(kFishHerpPageTables);
    return pages;
}

const std::string kFishRtn(kCarnivRtn);
const std::string kHerpRtn(kAmphibRtn);

const std::vector<std::string> kTabs = {"Coyote", "CoyoteDesc", "CoyoteStatus", "CoyoteTrack"};
const std::string kPage = "SpeciesPage";

std::string tabLine(int frame)
{
    return frameLine(frame, kTabs[frame - 1]);
}

void showTab(App& app, int frame)
{
    app.click(kPage + "/" + kTabs[frame - 1]);
    ASSERT_EQ(pageFrame(app), tabLine(frame));
}

TEST(FishHerpPages, EachChoiceOpensItsPageOnItsOverviewAndSilencesWhatPlayed)
{
    for (const PageCase& c : fishHerpPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        app.arrive(c.menu);
        app.run("play\n");
        app.click("//" + c.choice);
        EXPECT_EQ(app.screen(), c.screen);
        EXPECT_EQ(pageFrame(app), tabLine(1));
        EXPECT_TRUE(app.silent());

        // Left on its status, the page opens on its overview again at the next visit.
        showTab(app, 3);
        app.click(kPage + "/" + std::string(c.row->returnButton));
        EXPECT_EQ(app.screen(), c.row->returnLabel);
        open(app, c, Reach::AtOnce);
        EXPECT_EQ(pageFrame(app), tabLine(1));
    }
}

TEST(FishHerpPages, EveryTabActsFromEveryFrameAndSilencesOnlyWhenItMovesThePage)
{
    for (const PageCase& c : fishHerpPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        open(app, c, Reach::AtOnce);
        EXPECT_EQ(app.find(kPage + "/CoyoteTrack") != nullptr, c.row->frames == 4);
        EXPECT_EQ(app.object<Clip>(kPage).totalFrames(), c.row->frames);
        for (int from = 1; from <= c.row->frames; ++from) {
            for (int to = 1; to <= c.row->frames; ++to) {
                SCOPED_TRACE(kTabs[from - 1] + " to " + kTabs[to - 1]);
                if (app.object<Clip>(kPage).currentFrame() != from) {
                    showTab(app, from);
                }
                app.run("play\n");
                showTab(app, to);
                EXPECT_EQ(app.silent(), from != to);
                EXPECT_EQ(app.screen(), c.screen);
            }
        }
    }
}

TEST(FishHerpPages, TheReturnLeadsToItsMenuFromEveryFrame)
{
    for (const PageCase& c : fishHerpPages()) {
        SCOPED_TRACE(c.screen);
        const std::string other = std::string(c.row->returnButton) == kFishRtn ? kHerpRtn : kFishRtn;
        for (int frame = 1; frame <= c.row->frames; ++frame) {
            App app;
            open(app, c, Reach::AtOnce);
            if (frame > 1) {
                showTab(app, frame);
            }
            EXPECT_EQ(app.find(kPage + "/" + other), nullptr);
            app.click(kPage + "/" + std::string(c.row->returnButton));
            EXPECT_EQ(app.screen(), c.row->returnLabel) << "from " << kTabs[frame - 1];
        }
    }
}

TEST(FishHerpPages, TheSalamanderReturnsPastItsMenuToTheAmphibians)
{
    App app;
    app.show("AmphibianMenu");
    app.click("//SalamanderBtn");
    app.click("//LTSalBtn");
    ASSERT_EQ(app.screen(), "SalamanderPages");
    app.click(kPage + "/AmphibRtn_btn");
    EXPECT_EQ(app.screen(), "AmphibianMenu");
    app.click("//SalamanderBtn");
    EXPECT_EQ(app.screen(), "SalamanderMenu");
    app.click("//LTSalBtn");
    EXPECT_EQ(pageFrame(app), tabLine(1));
}

TEST(FishHerpPages, DescriptionsAndStatusesSettleWithinTheirBoundsAfterDraggingPastThem)
{
    for (const PageCase& c : fishHerpPages()) {
        SCOPED_TRACE(c.screen);
        App app;
        open(app, c, Reach::AtOnce);
        showTab(app, 2);
        expectSettlesOn(app, kPage + "/CoyoteDescDrag", c.row->descLower, true);
        expectSettlesOn(app, kPage + "/CoyoteDescDrag", c.row->descUpper, false);

        showTab(app, 3);
        const PageStatus& s = c.row->status;
        const std::string status = kPage + "/" + std::string(s.content);
        if (s.scrolls()) {
            expectSettlesOn(app, status, s.lower, true);
            expectSettlesOn(app, status, s.upper, false);
        } else {
            expectStaysPut(app, status);
        }
    }
}

// The page frame that shows the panel: where it stands is the content's choice, so look on each in turn. The
// move that brings the panel is made with a sound playing, which the showing must silence.
DisplayObject* showPanel(App& app, const PageCase& page, const CulturalPanelRow& p)
{
    app.arrive(page.menu);
    app.run("play\n");
    app.click("//" + page.choice);
    for (int frame = 1; frame <= 3; ++frame) {
        if (frame > 1) {
            app.run("play\n");
            app.click(kPage + "/" + kTabs[frame - 1]);
        }
        if (DisplayObject* panel = shownClipOfClass(app, p.panelClass)) {
            return panel;
        }
    }
    return nullptr;
}

TEST(FishHerpPages, FishPanelsSilenceWhenShownAndTheirListsSettleWithinTheirBounds)
{
    for (const CulturalPanelRow& p : kFishHerpPageTables.panels) {
        SCOPED_TRACE(std::string(p.panelClass));
        App app;
        DisplayObject* panel = showPanel(app, pageCaseOf(fishHerpPages(), p.screen), p);
        ASSERT_NE(panel, nullptr) << p.screen << " shows no " << p.panelClass;
        EXPECT_TRUE(app.silent());

        // A call started once the panel shows plays on: the panel only silences when it is shown.
        app.run("play\ntick 10\n");
        EXPECT_FALSE(app.silent());

        const std::string path = "//SalamCult";
        ASSERT_EQ(app.object(path).parent(), panel) << "the list shown is the panel's";
        expectSettlesOn(app, path, p.lower, true);
        expectSettlesOn(app, path, kCulturalPanelUpper, false);
    }
}

} // namespace
} // namespace fg::test
