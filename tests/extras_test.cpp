// The Visit, Observe, Activities and cultural-notes branches, driven through the app as a person would.
#include "app_harness.hpp"

#include "app/links.hpp"

#include "extras/area_page.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fg::test {
namespace {

// The row of the clip shown at the path, found by the clip's class: what the test then checks is the row's.
template <typename Row>
const Row& rowOfShown(App& app, const std::string& path, std::span<const Row> rows, std::string_view Row::*className)
{
    // The class is read from the clip on show, not assumed from the screen's name, so a screen
    // showing the wrong clip yields that clip's row or a failure. The member pointer lets one
    // search serve tables whose class fields have different names.
    const std::string& shown = app.object(path).symbol().className;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*className == shown; });
    if (row == rows.end()) {
        // ADD_FAILURE rather than an ASSERT, which returns without a value and so cannot stand in
        // a function that returns a reference. The test is marked failed and runs on with an empty
        // row.
        ADD_FAILURE() << path << " is of class '" << shown << "', which has no row";
        // Static because a reference to it is returned: a local row would be gone before the
        // caller read it.
        static const Row none{};
        return none;
    }
    return *row;
}

// Pushes a content far past a bound with several drags, lets it settle, and returns where it rests.
double settleAfterPushing(App& app, const std::string& content, double x, double fromY, double toY)
{
    // One drag covers only the height of the pointer's path, while a text can be far longer. From
    // 700 to 250 the pointer travels 450 units, so fourteen drags cover 6300.
    for (int i = 0; i < 14; ++i) {
        app.flick(x, fromY, toY);
    }
    // The content eases to its bound after the last release, so its place means nothing until the
    // motion has died down. Callers still allow 1 unit of difference.
    app.run("tick 400\n");
    return app.object(content).y();
}

// Presses a button inside a scrolled content, drags the content 30 units up with it, and lets go over it.
void pressDragAndRelease(App& app, const std::string& path)
{
    const DisplayObject& button = app.object(path);
    const Rect r = app.stage().visibleHitArea(button);
    const double x = r.x + r.w / 2;
    const double y = r.y + r.h / 2;
    app.stage().pointerMove(x, y);
    app.stage().pointerDown(x, y);
    // The pointer jumps the 30 units at once and is then held there, because the content follows
    // it over several ticks. Sixty ticks let it catch up before the button's place is read again.
    for (int i = 0; i < 60; ++i) {
        app.stage().pointerMove(x, y - 30);
        app.stage().tick();
    }
    // The hit area is read again because the button has moved with its content: pressed with its
    // top at 400, it now has it near 370. Releasing at the centre of the new area keeps the
    // pointer over the button, which a click needs.
    const Rect moved = app.stage().visibleHitArea(button);
    // Without this check the test could pass on a plain click, with nothing dragged. A failure
    // here leaves only this helper, so the calling test still runs its own checks.
    ASSERT_NEAR(moved.y, r.y - 30, 1.0) << "the press grabbed the content";
    app.stage().pointerUp(x, moved.y + moved.h / 2);
}

// Each name serves both as the list button to click and as the label of the screen it opens, so
// the tests build paths and expectations from the one string.
const std::vector<std::string> kAreas = {"LLB1", "LLB2", "LFR1", "LFR2", "LFR3", "LFR4", "LFR5"};

TEST(VisitBranch, TheListAndTheMapLeadToEveryAreaWhosePageOpensOnItsPhoto)
{
    for (const std::string& area : kAreas) {
        SCOPED_TRACE(area);
        App app;
        app.arrive("MitigationMenu");
        app.clickReachable("//" + area);
        EXPECT_EQ(app.screen(), area);
        // The area pages share their frame labels, so the photo frame is called LLB1 on every one
        // of them, LFR5 included. Which area is shown can be told only from the screen, checked
        // just before.
        EXPECT_EQ(app.run("frame AreaPage\n"), "frame 1 LLB1\n");
        app.click("//MitMapRtn_btn");
        EXPECT_EQ(app.screen(), "MitigationLocator");

        app.click(area == "LLB1" ? "//LLB1mapbtn" : "//" + area);
        EXPECT_EQ(app.screen(), area);
        EXPECT_EQ(app.run("frame AreaPage\n"), "frame 1 LLB1\n");
        app.click("//MitMenuRtn_btn");
        EXPECT_EQ(app.screen(), "MitigationMenu");
    }
    // The list leads to the map, which leaves a sound playing; the area page then silences it.
    App app;
    app.arrive("MitigationMenu");
    EXPECT_EQ(app.find("MitigationMenu/LLB1mapbtn"), nullptr);
    app.run("play\n");
    app.click("//Locator");
    EXPECT_EQ(app.screen(), "MitigationLocator");
    EXPECT_EQ(app.find("LocatorMap/LLB1"), nullptr) << "the map names its first area LLB1mapbtn";
    EXPECT_FALSE(app.silent());
    app.click("//LLB1mapbtn");
    EXPECT_TRUE(app.silent());
}

TEST(VisitBranch, AListButtonPressedAndDraggedStillActsWhenReleasedOverIt)
{
    App app;
    app.arrive("MitigationMenu");
    pressDragAndRelease(app, "//Locator");
    EXPECT_EQ(app.screen(), "MitigationLocator");
}

TEST(AreaPages, TabsMoveOnlyThePageAndLeaveItStopped)
{
    // Each pair is a tab and the label it must lead to; only the photo tab's differs from its own
    // name. Desc and Photo come twice in a row to cover a click on the tab whose frame is already
    // showing.
    const std::vector<std::pair<std::string, std::string>> tabs = {{"LLB1Habitat", "LLB1Habitat"},
        {"LLB1Desc", "LLB1Desc"}, {"LLB1Desc", "LLB1Desc"}, {"LLB1Wildlife", "LLB1Wildlife"}, {"LLB1Photo", "LLB1"},
        {"LLB1Photo", "LLB1"}, {"LLB1Wildlife", "LLB1Wildlife"}};
    for (const std::string& area : kAreas) {
        SCOPED_TRACE(area);
        App app;
        app.show("MitigationMenu");
        app.show(area);
        for (const auto& [tab, label] : tabs) {
            app.click("AreaPage/" + tab);
            // The ticks give a page that was left playing time to run off the frame, which a check
            // straight after the click would miss.
            app.run("tick 5\n");
            EXPECT_EQ(app.object<Clip>("AreaPage").currentLabel(), label) << tab;
            EXPECT_EQ(app.screen(), area);
        }
        // Seven tab clicks have gone from frame to frame and back by now. A frame that added its
        // handler again at each visit would show a count above 1.
        EXPECT_EQ(app.object("AreaPage/LLB1Desc").listenerCount(EventType::Click), 1);
        EXPECT_FALSE(app.object("AreaPage/MitMenuRtn_btn").visible()) << "the page's own return stays hidden";
    }
}

// Each text of an area page: the tab that shows it, its content and its bounds in the page's row.
struct AreaText {
    std::string tab, content;
    // Points at one of the three bounds in a row, so a single loop can test every text. An empty
    // optional stands for a text that does not scroll.
    std::optional<Bounds> AreaPageRow::*bounds;
};

const std::vector<AreaText> kAreaTexts = {
    {"LLB1Desc", "LLB1DescDrag", &AreaPageRow::desc},
    {"LLB1Wildlife", "LLB1WildlifeDrag", &AreaPageRow::wildlife},
    {"LLB1Habitat", "LLB1HabitatDrag", &AreaPageRow::habitat},
};

TEST(AreaPages, EachTextSettlesWithinItsBoundsAndOnlyTheLfr5HabitatStandsStill)
{
    for (const std::string& area : kAreas) {
        for (const AreaText& t : kAreaTexts) {
            SCOPED_TRACE(area + " " + t.tab);
            App app;
            app.show("MitigationMenu");
            app.show(area);
            const std::optional<Bounds>& bounds =
                rowOfShown(app, "AreaPage", kAreaPageRows, &AreaPageRow::pageClass).*t.bounds;
            // Checked in both directions: of the 21 pairs of area and text, the LFR5 habitat must
            // have no bounds and the other 20 must have them.
            EXPECT_EQ(!bounds, area == "LFR5" && t.tab == "LLB1Habitat");
            app.click("AreaPage/" + t.tab);
            const std::string content = "AreaPage/" + t.content;
            const double authored = app.object(content).y();
            app.run("tick 30\n");
            EXPECT_EQ(app.object(content).y(), authored) << "untouched, a text rests where it is authored";
            if (!bounds) {
                app.drag(240, 700, 250);
                EXPECT_EQ(app.object(content).y(), authored);
                // Leaves before the bounds are read, since there are none to dereference for this
                // text.
                continue;
            }
            // Dragging up makes y smaller, so this push ends on the lower bound. The next one
            // starts from there and has to cross the whole range to reach the upper bound.
            EXPECT_NEAR(settleAfterPushing(app, content, 240, 700, 250), bounds->lower, 1.0);
            EXPECT_NEAR(settleAfterPushing(app, content, 240, 250, 700), bounds->upper, 1.0);
        }
    }
}

TEST(AreaPages, EveryFrameSilencesSoundsButTheLfr5Habitat)
{
    for (const std::string& area : kAreas) {
        for (const AreaText& t : kAreaTexts) {
            SCOPED_TRACE(area + " " + t.tab);
            App app;
            app.show("MitigationMenu");
            app.run("play\n");
            app.show(area);
            EXPECT_TRUE(app.silent()) << "the photo frame silences on arrival";
            app.run("play\n");
            app.click("AreaPage/" + t.tab);
            EXPECT_EQ(app.silent(), !(area == "LFR5" && t.tab == "LLB1Habitat"));
            // Started again because the tab has usually just silenced the last sound; without it
            // the return to the photo would have nothing to stop.
            app.run("play\n");
            app.click("AreaPage/LLB1Photo");
            EXPECT_TRUE(app.silent());
        }
    }
}

TEST(AreaPages, ADescriptionHeldPastItsBoundFollowsThePointerAndEasesBack)
{
    App app;
    app.show("MitigationMenu");
    app.show("LLB1");
    app.click("AreaPage/LLB1Habitat");
    const DisplayObject& habitat = app.object("AreaPage/LLB1HabitatDrag");
    app.stage().pointerMove(240, 700);
    app.stage().pointerDown(240, 700);
    for (int i = 0; i < 200; ++i) {
        // The pointer goes 2300 units up, to -1600, well off the stage, and stays there. Holding
        // it for 200 ticks lets the text ease all the way to the place the pointer asks for.
        app.stage().pointerMove(240, 700 - 2300);
        app.stage().tick();
    }
    EXPECT_LT(habitat.y(), -2500) << "held, it goes past the lower bound with the pointer";
    // Released exactly where it was held, so the release adds no movement and the way back to
    // -2200 is the easing alone.
    app.stage().pointerUp(240, -1600);
    app.run("tick 300\n");
    EXPECT_NEAR(habitat.y(), -2200, 1.0);

    // Each text stands on its own frame only: back on it, it starts again from its authored place and rests.
    app.click("AreaPage/LLB1Desc");
    const double authored = app.object("AreaPage/LLB1DescDrag").y();
    // No settling ticks are run between this flick and the change of tab. The checks below
    // therefore cover both the text's place and any motion left over from the flick.
    app.flick(240, 700, 500);
    app.click("AreaPage/LLB1Wildlife");
    app.click("AreaPage/LLB1Desc");
    EXPECT_EQ(app.object("AreaPage/LLB1DescDrag").y(), authored);
    app.run("tick 30\n");
    EXPECT_EQ(app.object("AreaPage/LLB1DescDrag").y(), authored);
}

// Each panel on a screen that shows it, and the length of its timeline; its buttons and frames are its row's.
struct Panel {
    std::string screen, panel;
    int frames;
};

const std::vector<Panel> kPanels = {
    {"Observation", "//HowToMapObsSlider", 32},
    {"StartMenu2", "//CreditsSlider", 32},
    {"1", "//CreditsSlider", 32},
    {"RiparianAreas", "//ShowMeRiparianSlider", 14},
    {"Widgeon", "//AmericanwidgeonNamesSlider", 42},
};

TEST(PullOutPanels, EachOpensAndShutsAgainWithOneHandlerAClickAfterManyCycles)
{
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.screen);
        App app;
        app.show(p.screen == "FieldGuideMenu" ? "StartMenu2" : "FieldGuideMenu");
        app.show(p.screen);
        Clip& panel = app.object<Clip>(p.panel);
        const PullOutPanelRow& row = rowOfShown(app, p.panel, kPullOutPanelRows, &PullOutPanelRow::panelClass);
        // Copied into strings because a string_view cannot be appended to a string with + when the
        // paths are built below.
        const std::string open(row.openButton);
        const std::string close(row.closeButton);
        // Fifty is no multiple of 14, 32 or 42, the lengths of the timelines, so a panel that was
        // looping could not happen to be back on frame 1 here.
        app.run("tick 50\n");
        EXPECT_EQ(panel.currentFrame(), 1) << "it rests shut";
        app.run("play\n");
        for (int cycle = 0; cycle < 6; ++cycle) {
            app.click("//" + open);
            EXPECT_EQ(panel.currentFrame(), 2);
            // The click has put the panel on frame 2, so this many ticks end one frame short of
            // the open one. For the riparian panel, open on frame 8, five ticks lead from 2 to 7.
            app.run("tick " + std::to_string(row.openFrame - 3) + "\n");
            EXPECT_TRUE(panel.playing()) << "still opening";
            // Far more ticks than the one still needed, to show that the panel stops on its open
            // frame and does not run through it.
            app.run("tick 30\n");
            EXPECT_EQ(panel.currentFrame(), row.openFrame);
            EXPECT_FALSE(panel.playing());
            EXPECT_EQ(app.object("//" + close).listenerCount(EventType::Click), 1);
            app.click("//" + close);
            EXPECT_EQ(panel.currentFrame(), row.openFrame + 1);
            // Closing starts one frame after the open one, and these ticks end one short of the
            // last. With 14 frames and the open one at 8, four ticks lead from 9 to 13.
            app.run("tick " + std::to_string(p.frames - row.openFrame - 2) + "\n");
            EXPECT_TRUE(panel.playing()) << "still closing";
            app.run("tick 30\n");
            EXPECT_EQ(panel.currentFrame(), 1);
            EXPECT_FALSE(panel.playing());
            EXPECT_EQ(app.object("//" + open).listenerCount(EventType::Click), 1);
        }
        // The sound started before the first cycle must have outlasted all twelve clicks.
        EXPECT_FALSE(app.silent()) << "no panel silences a sound";
        EXPECT_EQ(app.screen(), p.screen) << "no panel moves the root";
    }
}

TEST(PullOutPanels, TheRiparianPanelRunsOnFromItsLastFrameToItsFirst)
{
    App app;
    app.show("FieldGuideMenu");
    app.show("RiparianAreas");
    Clip& panel = app.object<Clip>("//ShowMeRiparianSlider");
    app.click("//AboutRiparianPull");
    // Six ticks from frame 2 reach the open frame, 8. The closing click then moves to 9, and five
    // more ticks reach 14, the last frame.
    app.run("tick 6\n");
    app.click("//AboutRiparianClosePull");
    app.run("tick 5\n");
    EXPECT_EQ(panel.currentFrame(), 14);
    app.run("tick\n");
    EXPECT_EQ(panel.currentFrame(), 1);
    // Having come round to frame 1, the panel must stop there and not start opening again.
    app.run("tick 5\n");
    EXPECT_EQ(panel.currentFrame(), 1);
}

TEST(PullOutPanels, TheOpenObservationHelpScrollsWithinItsBoundsAndComesBackShut)
{
    App app;
    app.arrive("Observation");
    app.click("//GTAbtRprn");
    app.run("tick 20\n");
    const std::string help = "HowToMapObsSlider/HowToMap";
    EXPECT_EQ(app.object(help).y(), -470);

    // Released between the bounds, it eases to the place the pointer set and rests there.
    app.drag(240, 600, 500);
    // Dragging 100 units up from -470 gives -570. That lies between the bounds, -750 and -470, so
    // nothing pulls it back.
    EXPECT_NEAR(app.object(help).y(), -570, 1.0);
    EXPECT_NEAR(settleAfterPushing(app, help, 240, 700, 250), -750, 1.0);
    EXPECT_NEAR(settleAfterPushing(app, help, 240, 300, 750), -470, 1.0);

    // Opened again, the help is set up afresh from where it then stands.
    app.click("//DoneMenuLevel3_btn");
    app.run("tick 20\n");
    app.click("//GTAbtRprn");
    app.run("tick 20\n");
    EXPECT_EQ(app.object(help).y(), -470);

    // Left open, the panel is shut on the next visit.
    app.show("StartMenu2");
    app.show("Observation");
    EXPECT_EQ(app.object<Clip>("HowToMapObsSlider").currentFrame(), 1);
    app.click("//maps_btn");
    // The whole log is compared, so a second opening from the same click would fail as surely as a
    // wrong address.
    EXPECT_EQ(app.run("opened\n"), "open - " + webMapAddress() + "\nopened 1\n");
}

TEST(TextScrollers, BothTextsSettleWithinTheirBoundsAndSilenceNothing)
{
    struct Case {
        std::string screen, text;
    };
    for (const Case& c : {Case{"CulturalNotes", "CultureTxt"}, Case{"ClimateChange", "ClimateChangeTxt"}}) {
        SCOPED_TRACE(c.screen);
        App app;
        app.show("FieldGuideMenu");
        // Started on the menu, before the text's screen is shown, so that showing the screen is
        // what gets tested.
        app.run("play\n");
        app.show(c.screen);
        EXPECT_FALSE(app.silent());
        const TextScrollerRow& row = rowOfShown(app, c.text, kTextScrollerRows, &TextScrollerRow::className);
        const std::string content = c.text + "/" + std::string(row.content);
        EXPECT_EQ(app.object(content).y(), row.upper) << "authored at its upper bound";
        EXPECT_NEAR(settleAfterPushing(app, content, 240, 760, 300), row.lower, 1.0);
        EXPECT_NEAR(settleAfterPushing(app, content, 240, 300, 760), row.upper, 1.0);
    }
}

TEST(TextScrollers, TheCulturalNotesLeadToBothGuidesAlsoWhenTheirLinkIsDragged)
{
    for (const auto& [link, target] :
        {std::pair{"//PronunTvs1", "TovashPronounce1"}, std::pair{"//PronunHedr1", "HedrPronounce1"}}) {
        App app;
        app.arrive("CulturalNotes");
        app.click(link);
        EXPECT_EQ(app.screen(), target);

        // A second app, because the plain click has already left the notes.
        App dragged;
        dragged.arrive("CulturalNotes");
        pressDragAndRelease(dragged, link);
        EXPECT_EQ(dragged.screen(), target);
    }
}

// Each page of a guide and the other page its link leads to.
struct PronunciationPageCase {
    std::string screen, other;
};

const std::vector<PronunciationPageCase> kPronunciation = {
    {"TovashPronounce1", "TovashPronounce2"},
    {"TovashPronounce2", "TovashPronounce1"},
    {"HedrPronounce1", "HedrPronounce2"},
    {"HedrPronounce2", "HedrPronounce1"},
};

TEST(Pronunciation, EachPageSilencesScrollsAndLinksToTheOtherPageOfItsGuide)
{
    // All four pages use the same instance names, so one path serves them all; the row found by
    // class tells their bounds apart.
    const std::string content = "PronunciationPage/CoyoteDescDrag";
    for (const auto& p : kPronunciation) {
        SCOPED_TRACE(p.screen);
        App app;
        app.show("StartMenu2");
        app.run("play\n");
        app.show(p.screen);
        EXPECT_TRUE(app.silent());
        const TextScrollerRow& row =
            rowOfShown(app, "PronunciationPage", kTextScrollerRows, &TextScrollerRow::className);
        EXPECT_EQ(app.object(content).y(), row.upper);
        EXPECT_NEAR(settleAfterPushing(app, content, 240, 760, 200), row.lower, 1.0);
        // Pushed down last on purpose: the press below aims at a fixed point of the stage, so the
        // words must be back at their upper bound.
        EXPECT_NEAR(settleAfterPushing(app, content, 240, 200, 760), row.upper, 1.0);

        // A word says itself; the link to the other page silences it there.
        app.run("press 240 420\nrelease 240 420\n");
        EXPECT_FALSE(app.silent()) << "the word under the finger plays its sound";
        app.click("//Pron");
        EXPECT_EQ(app.screen(), p.other);
        EXPECT_TRUE(app.silent());
        app.click("//Pron");
        EXPECT_EQ(app.screen(), p.screen);
        EXPECT_EQ(app.object(content).y(), row.upper) << "back on the page, its words start from the top";
        EXPECT_EQ(app.object("//Pron").listenerCount(EventType::Click), 1);
    }
}

TEST(Pronunciation, PronPressedAndDraggedStillActsAndBothGuidesReturnToFrameOne)
{
    App app;
    app.show("StartMenu2");
    app.show("HedrPronounce1");
    pressDragAndRelease(app, "//Pron");
    EXPECT_EQ(app.screen(), "HedrPronounce2");
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "1");

    // This guide is entered from the cultural notes and the other from the start menu, yet both
    // return to frame 1: the way in does not matter.
    App tovash;
    tovash.show("CulturalNotes");
    tovash.click("//PronunTvs1");
    tovash.click("//coverRtn_btn");
    EXPECT_EQ(tovash.screen(), "1");
}

TEST(ActivityPanels, EachCrossLinkLeadsWhereItSaysAlsoWhenItsPanelIsDraggedWithIt)
{
    struct Link {
        std::string screen, button, target;
    };
    const std::vector<Link> links = {{"Count", "restorationAreasBtn", "MitigationMenu"},
        {"Count", "ReportOb", "Observation"}, {"Tracks", "ReportOb", "Observation"},
        {"Tracks", "IdentifyOb", "FieldGuideMenu"}, {"Tovash", "LookUpId", "FieldGuideMenu"},
        {"Tovash", "Pronun", "TovashPronounce1"}, {"Tovash", "PronunHedr", "HedrPronounce1"}};
    for (const Link& l : links) {
        SCOPED_TRACE(l.screen + " " + l.button);
        App app;
        app.show("Activities");
        app.show(l.screen);
        app.click("//" + l.button);
        EXPECT_EQ(app.screen(), l.target);

        // The click has moved the first app to the target, so the dragged press needs an app still
        // on the link's screen.
        App dragged;
        dragged.show("Activities");
        dragged.show(l.screen);
        pressDragAndRelease(dragged, "//" + l.button);
        EXPECT_EQ(dragged.screen(), l.target);
    }

    App app;
    app.show("Activities");
    app.show("Tovash");
    EXPECT_FALSE(app.object("LearnTovash/CoyoteDesc").visible()) << "the unwired button is not offered";
    app.show("Count");
    app.click("//restorationAreasBtn");
    // The button of this name leads to frame 1 from the pronunciation guides but to StartMenu2
    // from here, so its target depends on the screen that holds it.
    app.click("//coverRtn_btn");
    EXPECT_EQ(app.screen(), "StartMenu2") << "the Visit list returns to the start, not to the activity";
}

} // namespace
} // namespace fg::test
