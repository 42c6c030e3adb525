// The fish, amphibian and reptile pages and the fish cultural panels, driven through the shipped app: every
// choice opens its page in silence on its overview, the tabs and the return act from every frame, and each
// scrolled content comes to rest within its own bounds.
#include "app_harness.hpp"

#include "guide/guide.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fg::testing {
namespace {

// Each page as a person reaches it: the group menu that offers it and the choice there that opens it. What the
// page then does is its row's.
struct PageCase {
    std::string menu;
    std::string choice;
    std::string screen;
    const SpeciesPageRow* row = nullptr;
};

const std::vector<PageCase> kPages = [] {
    std::vector<PageCase> pages = {
        {"SalmonMenu", "CoyoteChoiceBtn", "BullTrout"},
        {"SalmonMenu", "RedFoxBtn", "WCT"},
        {"SalmonMenu", "BlackBearBtn", "MountainWF"},
        {"SalmonMenu", "GrizzlyBearBtn", "BrookTrout"},
        {"SalmonMenu", "STWeaselBtn", "BrownTrout"},
        {"SalmonMenu", "GTLTWeaselBtn", "Rainbow"},
        {"MinnowMenu", "CoyoteChoiceBtn", "NorthernPikeminnow"},
        {"MinnowMenu", "RedFoxBtn", "LongnoseDace"},
        {"MinnowMenu", "BlackBearBtn", "RedsideShiner"},
        {"SuckerMenu", "CoyoteChoiceBtn", "LongnoseSucker"},
        {"SuckerMenu", "RedFoxBtn", "LargescaleSucker"},
        {"SculpinMenu", "CoyoteChoiceBtn", "SlimySculpin"},
        {"PikeBassMenu", "PikeChoiceBtn", "Pike"},
        {"PikeBassMenu", "BassChoiceBtn", "Bass"},
        {"SalamanderMenu", "LTSalBtn", "SalamanderPages"},
        {"FrogMenu", "GTLTWeaselBtn", "WesternToad"},
        {"FrogMenu", "CoyoteChoiceBtn", "LeopardFrog"},
        {"FrogMenu", "RedFoxBtn", "SpottedFrog"},
        {"FrogMenu", "BlackBearBtn", "ChorusFrog"},
        {"FrogMenu", "GrizzlyBearBtn", "TailedFrog"},
        {"FrogMenu", "STWeaselBtn", "BullFrog"},
        {"SnakeMenu", "CoyoteChoiceBtn", "WesternGarter"},
        {"SnakeMenu", "BlackBearBtn", "CommonGarter"},
        {"SnakeMenu", "RedFoxBtn", "EasternRacer"},
        {"SnakeMenu", "RedFoxBtn2", "RubberBoa"},
        {"SnakeMenu", "GrizzlyBearBtn", "Bullsnake"},
        {"SnakeMenu", "Rattlesnake", "Rattlesnake"},
        {"LizardMenu", "WesternSkinkBtn", "WesternSkink"},
        {"LizardMenu", "AlligatorLizardBtn", "NorthernAlligatorLizard"},
        {"LizardMenu", "FenceLizardBtn", "WesternFenceLizard"},
        {"TurtleMenu", "WPTurtBtn", "WesternPaintedTurtle"},
    };
    for (std::span<const SpeciesPageRow> table : kFishHerpPageTables.pages) {
        for (const SpeciesPageRow& row : table) {
            const auto c =
                std::find_if(pages.begin(), pages.end(), [&](const PageCase& p) { return p.screen == row.screen; });
            if (c != pages.end()) {
                c->row = &row;
            }
        }
    }
    return pages;
}();

const std::string kFishRtn(kCarnivRtn);
const std::string kHerpRtn(kAmphibRtn);

const std::vector<std::string> kTabs = {"Coyote", "CoyoteDesc", "CoyoteStatus", "CoyoteTrack"};
const std::string kPage = "SpeciesPage";

std::string frameLine(int frame)
{
    return "frame " + std::to_string(frame) + " " + kTabs[frame - 1] + "\n";
}

bool silent(App& app)
{
    return app.run("sounds\n") == "sounds 0\n";
}

// From the group menu, as a person would: the menu's choice opens the species screen.
void open(App& app, const PageCase& c)
{
    app.show(c.menu);
    app.click("//" + c.choice);
    ASSERT_EQ(app.screen(), c.screen);
}

void showTab(App& app, int frame)
{
    app.click(kPage + "/" + kTabs[frame - 1]);
    ASSERT_EQ(app.run("frame " + kPage + "\n"), frameLine(frame));
}

bool within(const DisplayObject* o, const DisplayObject& content)
{
    for (; o != nullptr; o = o->parent()) {
        if (o == &content) {
            return true;
        }
    }
    return false;
}

// A stage point where a press lands on the content (or on something inside it), nearest its visible middle.
std::optional<std::pair<double, double>> pointOn(App& app, const DisplayObject& content)
{
    const Rect r = app.stage().visibleHitArea(content);
    for (double d = 0; d < r.h / 2; d += 8) {
        for (const double y : {r.y + r.h / 2 - d, r.y + r.h / 2 + d}) {
            for (const double x : {r.x + r.w / 2, r.x + r.w / 4, r.x + 3 * r.w / 4}) {
                if (within(app.stage().hitTest(x, y).get(), content)) {
                    return std::make_pair(x, y);
                }
            }
        }
    }
    return std::nullopt;
}

// One stroke of a finger on the content towards the top (up) or the bottom of the stage. Between the hold and
// the release `held` sees the content; the content then settles.
void stroke(App& app, const DisplayObject& content, bool up, const std::function<void()>& held = {})
{
    const auto p = pointOn(app, content);
    ASSERT_TRUE(p) << content.name() << " offers no point to press on";
    const auto [x, fromY] = *p;
    const double toY = up ? 4 : app.stage().height() - 4;
    Stage& stage = app.stage();
    stage.pointerMove(x, fromY);
    stage.pointerDown(x, fromY);
    for (int i = 1; i <= 20; ++i) {
        stage.pointerMove(x, fromY + (toY - fromY) * i / 20);
        stage.tick();
    }
    for (int i = 0; i < 40; ++i) {
        stage.tick();
    }
    if (held) {
        held();
    }
    stage.pointerUp(x, toY);
}

// Strokes the content on until a held finger has taken it past the bound, then lets it go: it must ease back
// onto the bound.
void dragPast(App& app, const std::string& path, double bound, bool up)
{
    const DisplayObject* content = &app.object(path);
    bool past = false;
    for (int i = 0; i < 40 && !past; ++i) {
        stroke(app, *content, up, [&] { past = up ? content->y() < bound - 40 : content->y() > bound + 40; });
        app.run("tick 20\n");
    }
    ASSERT_TRUE(past) << path << " never followed the finger past " << bound;
    app.run("tick 300\n");
    EXPECT_NEAR(content->y(), bound, 0.5) << path << (up ? " dragged up" : " dragged down");
}

TEST(FishHerpPages, EachChoiceOpensItsPageOnItsOverviewAndSilencesWhatPlayed)
{
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.screen);
        ASSERT_NE(c.row, nullptr) << "no row for the screen";
        App app;
        app.show(c.menu);
        app.run("play\n");
        app.click("//" + c.choice);
        EXPECT_EQ(app.screen(), c.screen);
        EXPECT_EQ(app.run("frame " + kPage + "\n"), frameLine(1));
        EXPECT_TRUE(silent(app));

        // Left on its status, the page opens on its overview again at the next visit.
        showTab(app, 3);
        app.click(kPage + "/" + std::string(c.row->returnButton));
        EXPECT_EQ(app.screen(), c.row->returnLabel);
        open(app, c);
        EXPECT_EQ(app.run("frame " + kPage + "\n"), frameLine(1));
    }
}

TEST(FishHerpPages, EveryTabActsFromEveryFrameAndSilencesOnlyWhenItMovesThePage)
{
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.screen);
        ASSERT_NE(c.row, nullptr) << "no row for the screen";
        App app;
        open(app, c);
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
                EXPECT_EQ(silent(app), from != to);
                EXPECT_EQ(app.screen(), c.screen);
            }
        }
    }
}

TEST(FishHerpPages, TheReturnLeadsToItsMenuFromEveryFrame)
{
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.screen);
        ASSERT_NE(c.row, nullptr) << "no row for the screen";
        const std::string other = std::string(c.row->returnButton) == kFishRtn ? kHerpRtn : kFishRtn;
        for (int frame = 1; frame <= c.row->frames; ++frame) {
            App app;
            open(app, c);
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
    EXPECT_EQ(app.run("frame " + kPage + "\n"), frameLine(1));
}

TEST(FishHerpPages, DescriptionsAndStatusesSettleWithinTheirBoundsAfterDraggingPastThem)
{
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.screen);
        ASSERT_NE(c.row, nullptr) << "no row for the screen";
        App app;
        open(app, c);
        showTab(app, 2);
        dragPast(app, kPage + "/CoyoteDescDrag", c.row->descLower, true);
        dragPast(app, kPage + "/CoyoteDescDrag", c.row->descUpper, false);

        showTab(app, 3);
        const PageStatus& s = c.row->status;
        const std::string status = kPage + "/" + std::string(s.content);
        if (s.scrolls()) {
            dragPast(app, status, s.lower, true);
            dragPast(app, status, s.upper, false);
            continue;
        }
        // A status that no scroller moves stays where it is placed, whatever the finger does.
        const DisplayObject& placed = app.object(status);
        const double authored = placed.y();
        stroke(app, placed, true);
        app.run("tick 60\n");
        EXPECT_EQ(placed.y(), authored);
    }
}

DisplayObject* findClass(const Clip& clip, const std::string& className)
{
    for (const auto& child : clip.children()) {
        if (child->symbol().className == className && child->shown()) {
            return child.get();
        }
        if (const auto* inner = dynamic_cast<const Clip*>(child.get())) {
            if (DisplayObject* found = findClass(*inner, className)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The page frame that shows the panel: where it stands is the content's choice, so look on each in turn. The
// move that brings the panel is made with a sound playing, which the showing must silence.
DisplayObject* showPanel(App& app, const PageCase& page, const CulturalPanelRow& p)
{
    app.show(page.menu);
    app.run("play\n");
    app.click("//" + page.choice);
    for (int frame = 1; frame <= 3; ++frame) {
        if (frame > 1) {
            app.run("play\n");
            app.click(kPage + "/" + kTabs[frame - 1]);
        }
        if (DisplayObject* panel = findClass(app.stage().root(), std::string(p.panelClass))) {
            return panel;
        }
    }
    return nullptr;
}

TEST(FishHerpPages, FishPanelsSilenceWhenShownAndTheirListsSettleWithinTheirBounds)
{
    for (const CulturalPanelRow& p : kFishHerpPageTables.panels) {
        SCOPED_TRACE(std::string(p.panelClass));
        const auto page =
            std::find_if(kPages.begin(), kPages.end(), [&](const PageCase& c) { return c.screen == p.screen; });
        ASSERT_NE(page, kPages.end()) << "no page for the panel's screen " << p.screen;
        App app;
        DisplayObject* panel = showPanel(app, *page, p);
        ASSERT_NE(panel, nullptr) << p.screen << " shows no " << p.panelClass;
        EXPECT_TRUE(silent(app));

        // A call started once the panel shows plays on: the panel only silences when it is shown.
        app.run("play\ntick 10\n");
        EXPECT_FALSE(silent(app));

        const std::string path = "//SalamCult";
        ASSERT_EQ(app.object(path).parent(), panel) << "the list shown is the panel's";
        dragPast(app, path, p.lower, true);
        dragPast(app, path, -250, false);
    }
}

} // namespace
} // namespace fg::testing
