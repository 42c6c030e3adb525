// The fish, amphibian and reptile pages and the fish cultural panels, driven through the shipped app: every
// choice opens its page in silence on its overview, the tabs and the return act from every frame, and each
// scrolled content comes to rest within its own bounds.
#include "app_harness.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fg::testing {
namespace {

struct Bounds {
    double upper, lower;
};

struct PageCase {
    std::string menu; // the group menu that offers the page
    std::string choice; // the choice there that opens it
    std::string screen;
    int frames;
    std::string returnButton;
    std::string returnLabel;
    Bounds desc;
    std::optional<Bounds> status; // none: the status content stays where it is placed
};

const std::string kFishRtn = "CarnivRtn_btn";
const std::string kHerpRtn = "AmphibRtn_btn";
constexpr std::optional<Bounds> kStill = std::nullopt;

const std::vector<PageCase> kPages = {
    {"SalmonMenu", "CoyoteChoiceBtn", "BullTrout", 3, kFishRtn, "SalmonMenu", {-250, -3700}, Bounds{-300, -1300}},
    {"SalmonMenu", "RedFoxBtn", "WCT", 3, kFishRtn, "SalmonMenu", {-150, -3000}, Bounds{-300, -2200}},
    {"SalmonMenu", "BlackBearBtn", "MountainWF", 3, kFishRtn, "SalmonMenu", {-250, -2500}, Bounds{-300, -700}},
    {"SalmonMenu", "GrizzlyBearBtn", "BrookTrout", 3, kFishRtn, "SalmonMenu", {-250, -1800}, Bounds{-300, -500}},
    {"SalmonMenu", "STWeaselBtn", "BrownTrout", 3, kFishRtn, "SalmonMenu", {-250, -1800}, Bounds{-300, -700}},
    {"SalmonMenu", "GTLTWeaselBtn", "Rainbow", 3, kFishRtn, "SalmonMenu", {-250, -2500}, Bounds{-300, -700}},
    {"MinnowMenu", "CoyoteChoiceBtn", "NorthernPikeminnow", 3, kFishRtn, "MinnowMenu", {-250, -2300},
        Bounds{-300, -700}},
    {"MinnowMenu", "RedFoxBtn", "LongnoseDace", 3, kFishRtn, "MinnowMenu", {-250, -2300}, kStill},
    {"MinnowMenu", "BlackBearBtn", "RedsideShiner", 3, kFishRtn, "MinnowMenu", {-250, -2100}, kStill},
    {"SuckerMenu", "CoyoteChoiceBtn", "LongnoseSucker", 3, kFishRtn, "SuckerMenu", {-250, -2300}, kStill},
    {"SuckerMenu", "RedFoxBtn", "LargescaleSucker", 3, kFishRtn, "SuckerMenu", {-250, -2100}, kStill},
    {"SculpinMenu", "CoyoteChoiceBtn", "SlimySculpin", 3, kFishRtn, "SculpinMenu", {-250, -2500}, kStill},
    {"PikeBassMenu", "PikeChoiceBtn", "Pike", 3, kFishRtn, "PikeBassMenu", {-150, -2000}, kStill},
    {"PikeBassMenu", "BassChoiceBtn", "Bass", 3, kFishRtn, "PikeBassMenu", {-150, -2000}, kStill},
    {"SalamanderMenu", "LTSalBtn", "SalamanderPages", 3, kHerpRtn, "AmphibianMenu", {-150, -2900}, Bounds{-300, -1300}},
    {"FrogMenu", "GTLTWeaselBtn", "WesternToad", 4, kHerpRtn, "FrogMenu", {-250, -3400}, Bounds{-300, -1500}},
    {"FrogMenu", "CoyoteChoiceBtn", "LeopardFrog", 4, kHerpRtn, "FrogMenu", {-250, -4200}, Bounds{-300, -1300}},
    {"FrogMenu", "RedFoxBtn", "SpottedFrog", 4, kHerpRtn, "FrogMenu", {-250, -4000}, Bounds{-300, -1000}},
    {"FrogMenu", "BlackBearBtn", "ChorusFrog", 4, kHerpRtn, "FrogMenu", {-250, -3700}, Bounds{-300, -800}},
    {"FrogMenu", "GrizzlyBearBtn", "TailedFrog", 4, kHerpRtn, "FrogMenu", {-250, -3600}, Bounds{-300, -800}},
    {"FrogMenu", "STWeaselBtn", "BullFrog", 4, kHerpRtn, "FrogMenu", {-100, -3500}, kStill},
    {"SnakeMenu", "CoyoteChoiceBtn", "WesternGarter", 3, kHerpRtn, "SnakeMenu", {-250, -2700}, Bounds{-300, -600}},
    {"SnakeMenu", "BlackBearBtn", "CommonGarter", 3, kHerpRtn, "SnakeMenu", {-200, -3000}, Bounds{-300, -900}},
    {"SnakeMenu", "RedFoxBtn", "EasternRacer", 3, kHerpRtn, "SnakeMenu", {-250, -3000}, kStill},
    {"SnakeMenu", "RedFoxBtn2", "RubberBoa", 3, kHerpRtn, "SnakeMenu", {-250, -2800}, Bounds{-300, -800}},
    {"SnakeMenu", "GrizzlyBearBtn", "Bullsnake", 4, kHerpRtn, "SnakeMenu", {-250, -2800}, Bounds{-300, -300}},
    {"SnakeMenu", "Rattlesnake", "Rattlesnake", 4, kHerpRtn, "SnakeMenu", {-250, -2800}, Bounds{-300, -800}},
    {"LizardMenu", "WesternSkinkBtn", "WesternSkink", 3, kHerpRtn, "LizardMenu", {-250, -2800}, Bounds{-300, -1300}},
    {"LizardMenu", "AlligatorLizardBtn", "NorthernAlligatorLizard", 3, kHerpRtn, "LizardMenu", {-250, -2100},
        Bounds{-300, -1300}},
    {"LizardMenu", "FenceLizardBtn", "WesternFenceLizard", 3, kHerpRtn, "LizardMenu", {-250, -2500},
        Bounds{-300, -1300}},
    {"TurtleMenu", "WPTurtBtn", "WesternPaintedTurtle", 3, kHerpRtn, "TurtleMenu", {-250, -2800}, Bounds{-300, -1700}},
};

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
        App app;
        app.show(c.menu);
        app.run("play\n");
        app.click("//" + c.choice);
        EXPECT_EQ(app.screen(), c.screen);
        EXPECT_EQ(app.run("frame " + kPage + "\n"), frameLine(1));
        EXPECT_TRUE(silent(app));

        // Left on its status, the page opens on its overview again at the next visit.
        showTab(app, 3);
        app.click(kPage + "/" + c.returnButton);
        EXPECT_EQ(app.screen(), c.returnLabel);
        open(app, c);
        EXPECT_EQ(app.run("frame " + kPage + "\n"), frameLine(1));
    }
}

TEST(FishHerpPages, EveryTabActsFromEveryFrameAndSilencesOnlyWhenItMovesThePage)
{
    for (const auto& c : kPages) {
        SCOPED_TRACE(c.screen);
        App app;
        open(app, c);
        EXPECT_EQ(app.find(kPage + "/CoyoteTrack") != nullptr, c.frames == 4);
        EXPECT_EQ(app.object<Clip>(kPage).totalFrames(), c.frames);
        for (int from = 1; from <= c.frames; ++from) {
            for (int to = 1; to <= c.frames; ++to) {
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
        const std::string other = c.returnButton == kFishRtn ? kHerpRtn : kFishRtn;
        for (int frame = 1; frame <= c.frames; ++frame) {
            App app;
            open(app, c);
            if (frame > 1) {
                showTab(app, frame);
            }
            EXPECT_EQ(app.find(kPage + "/" + other), nullptr);
            app.click(kPage + "/" + c.returnButton);
            EXPECT_EQ(app.screen(), c.returnLabel) << "from " << kTabs[frame - 1];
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
        App app;
        open(app, c);
        showTab(app, 2);
        dragPast(app, kPage + "/CoyoteDescDrag", c.desc.lower, true);
        dragPast(app, kPage + "/CoyoteDescDrag", c.desc.upper, false);

        showTab(app, 3);
        const std::string status = kPage + "/GrizzlyBearStatus";
        if (c.status) {
            dragPast(app, status, c.status->lower, true);
            dragPast(app, status, c.status->upper, false);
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

struct PanelCase {
    std::string panelClass;
    std::string menu, choice, screen;
    double lower;
};

const std::vector<PanelCase> kPanels = {
    {"BullTrout_1183", "SalmonMenu", "CoyoteChoiceBtn", "BullTrout", -2200},
    {"WCT_1193", "SalmonMenu", "RedFoxBtn", "WCT", -2700},
    {"LNS_1261", "SuckerMenu", "CoyoteChoiceBtn", "LongnoseSucker", -2000},
};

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
DisplayObject* showPanel(App& app, const PanelCase& p)
{
    app.show(p.menu);
    app.run("play\n");
    app.click("//" + p.choice);
    for (int frame = 1; frame <= 3; ++frame) {
        if (frame > 1) {
            app.run("play\n");
            app.click(kPage + "/" + kTabs[frame - 1]);
        }
        if (DisplayObject* panel = findClass(app.stage().root(), p.panelClass)) {
            return panel;
        }
    }
    return nullptr;
}

TEST(FishHerpPages, FishPanelsSilenceWhenShownAndTheirListsSettleWithinTheirBounds)
{
    for (const auto& p : kPanels) {
        SCOPED_TRACE(p.panelClass);
        App app;
        DisplayObject* panel = showPanel(app, p);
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
