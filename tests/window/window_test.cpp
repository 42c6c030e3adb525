// The app in a real window, run as a person starts it, judged by what the window shows.
#include "run_app.hpp"
#include "screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace fg::test {
namespace {

constexpr int kStageW = 480;
constexpr int kStageH = 800;

const Colour kBackground = rgb(0x204060);
const Colour kButtonUp = rgb(0x3060c0);
const Colour kButtonOver = rgb(0x50a0e0);
const Colour kButtonDown = rgb(0xc03030);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!haveDisplay()) {
            FAIL() << "the window tests need a display: run them under xvfb-run";
        }
    }

    // Runs the basic fixture with a script and returns what the window showed at its end.
    Screenshot shoot(const std::string& script, AppRun* runOut = nullptr)
    {
        AppOptions o;
        o.args = {"--content", fixture("basic")};
        o.script = script;
        o.screenshot = dir_.file("shot.png").string();
        const AppRun run = runApp(o, dir_);
        EXPECT_EQ(run.code, 0) << run.err;
        if (runOut != nullptr) {
            *runOut = run;
        }
        return Screenshot(o.screenshot, kStageW, kStageH);
    }

    TempDir dir_;
};

// The first screen of the basic fixture, point by point.
TEST_F(WindowTest, DrawsTheDisplayTreeWhereItIs)
{
    const Screenshot shot = shoot("# first frame\n");
    ASSERT_TRUE(shot.ok()) << shot.error();

    struct Probe {
        const char* what;
        double x, y;
        Colour colour;
    };
    const Probe probes[] = {
        {"the stage background", 10, 790, kBackground},
        {"a filled rectangle", 120, 70, rgb(0xe0c040)},
        {"beside the rectangle", 240, 70, kBackground},
        {"a rounded shape's fill", 360, 70, rgb(0x40a040)},
        {"a rounded shape's outline", 360, 23, rgb(0xffffff)},
        {"a rounded shape's cut corner", 262, 22, kBackground},
        {"a button in its up look", 160, 218, kButtonUp},
        {"a clip's content within its mask", 420, 400, rgb(0xc02020)},
        {"a clip's content cut off by its mask", 420, 430, kBackground},
        {"a shape two clips deep", 100, 490, rgb(0xff8000)},
        {"beside the nested shape", 140, 490, kBackground},
        {"an image's top left", 332, 472, rgb(0x00ffff)},
        {"an image's top right", 396, 472, rgb(0xffff00)},
        {"an image's bottom left", 332, 536, rgb(0xffffff)},
        {"an image's bottom right", 396, 536, rgb(0x000000)},
        // An invisible shape lies over the whole stage in magenta.
        {"where only an invisible object lies", 240, 580, kBackground},
    };
    for (const Probe& p : probes) {
        const Colour c = shot.at(p.x, p.y);
        EXPECT_TRUE(near(c, p.colour)) << p.what << " at " << p.x << "," << p.y << ": " << describe(c) << ", expected "
                                       << describe(p.colour);
    }
}

TEST_F(WindowTest, TextIsDrawnWrappedAndAligned)
{
    const Screenshot shot = shoot("# first frame\n");
    ASSERT_TRUE(shot.ok()) << shot.error();

    // The centred title: ink on both sides of the middle, balanced, nothing at the box's ends.
    const Rect title = shot.inkBounds({20, 140, 440, 40}, kBackground);
    ASSERT_FALSE(title.empty()) << "the title is blank";
    EXPECT_NEAR(title.x + title.w / 2, 240, 6) << "title ink from " << title.x << " to " << title.x + title.w;
    EXPECT_GT(title.x, 30);
    EXPECT_LT(title.x + title.w, 450);

    // The caption of the button, on the button's own colour.
    EXPECT_GT(shot.countDiffering({150, 224, 180, 32}, kButtonUp), 100) << "the button's caption is blank";

    // The story wraps within its width of 400 and runs on for several lines.
    const Rect story = shot.inkBounds({0, 600, 480, 200}, kBackground);
    ASSERT_FALSE(story.empty()) << "the story is blank";
    EXPECT_LE(story.x + story.w, 441) << "the story runs past its width";
    EXPECT_GT(story.h, 3 * 18) << "the story does not wrap onto more lines";
}

// The pointer as a finger moves it: the button's look follows what the pointer does.
TEST_F(WindowTest, ButtonsShowTheLookOfThePointer)
{
    struct Case {
        const char* script;
        Colour look;
    };
    const Case cases[] = {
        {"move 240 240\n", kButtonOver},
        {"press 240 240\n", kButtonDown},
        {"press 240 240\nmove 20 700\n", kButtonUp},
        {"press 240 240\nrelease 240 240\n", kButtonOver},
        {"move 240 240\nmove 20 700\n", kButtonUp},
        // A click is a finger's: once it lifts, nothing is hovered.
        {"click go_btn\n", kButtonUp},
    };
    for (const Case& c : cases) {
        const Screenshot shot = shoot(c.script);
        ASSERT_TRUE(shot.ok()) << shot.error();
        const Colour seen = shot.at(160, 218);
        EXPECT_TRUE(near(seen, c.look)) << c.script << "shows " << describe(seen) << ", expected " << describe(c.look);
    }
}

TEST_F(WindowTest, ScriptRunsTheDriverInTheLiveWindow)
{
    AppRun run;
    shoot("screen\npos go_btn\nvisible hidden\nclick go_btn\nsounds\nopened\n", &run);
    EXPECT_EQ(run.out, "screen - 1\npos 140 210 200 60\nvisible false\nok\nsounds 0\nopened 0\n");
}

TEST_F(WindowTest, AFailedCommandEndsWithCodeOneAndStillSavesTheScreen)
{
    const std::string badNumbers = " needs two whole numbers from 1 to 16384\n";
    struct Case {
        const char* script;
        std::string answers; // the commands after a failure still run
    };
    const Case cases[] = {
        {"click no_such_thing\nscreen\n", "error: no object 'no_such_thing' on frame 1\nscreen - 1\n"},
        {"window 0 100\nwindow-click 10\nwindow 100 100 7\nscreen\n",
            "error: window" + badNumbers + "error: window-click" + badNumbers + "error: window" + badNumbers +
                "screen - 1\n"},
    };
    for (const Case& c : cases) {
        AppOptions o;
        o.args = {"--content", fixture("basic")};
        o.script = c.script;
        o.screenshot = dir_.file("shot.png").string();
        const AppRun run = runApp(o, dir_);
        EXPECT_EQ(run.code, 1) << run.err;
        EXPECT_EQ(run.out, c.answers);
        const Screenshot shot(o.screenshot, kStageW, kStageH);
        ASSERT_TRUE(shot.ok()) << shot.error();
        EXPECT_TRUE(near(shot.at(10, 790), kBackground));
    }
}

TEST_F(WindowTest, ScreenshotFillsTheWindowWithTheStageScaledToFit)
{
    const Screenshot shot = shoot("");
    ASSERT_TRUE(shot.ok()) << shot.error();
    // The window keeps the stage's shape, so at most a pixel of bar is left over on either side.
    EXPECT_NEAR(static_cast<double>(shot.width()) / shot.height(), 480.0 / 800.0, 0.01);
    EXPECT_TRUE(near(shot.pixel(0, shot.height() / 2), kBackground));
    EXPECT_TRUE(near(shot.pixel(shot.width() - 1, shot.height() - 1), kBackground));
}

// A window resized (as a person drags its edge; Xvfb has no window manager, so the script asks) draws
// the stage at its new size, with bars of the stage's colour, and takes clicks at its new pixels.
TEST_F(WindowTest, AResizedWindowDrawsAndTakesClicksAtItsNewSize)
{
    struct Case {
        int w, h;
        int offsetX, offsetY; // where the stage, at scale 1, sits in the window
        int barX, barY; // a pixel of a bar beside the stage
    };
    const Case cases[] = {
        {1000, 800, 260, 0, 5, 400},
        {480, 1200, 0, 200, 240, 5},
    };
    for (const Case& c : cases) {
        const std::string size = "window " + std::to_string(c.w) + " " + std::to_string(c.h) + "\n";
        // The start screen's button to the field guide, pos 40 200 400 68, clicked at its centre.
        AppOptions o;
        o.args = {"--content", FG_CONTENT_DIR};
        o.script = size + "window-click " + std::to_string(240 + c.offsetX) + " " + std::to_string(234 + c.offsetY) +
            "\nscreen\n";
        o.env = {{"SDL_AUDIODRIVER", "dummy"}};
        o.screenshot = dir_.file("guide.png").string();
        AppRun run = runApp(o, dir_);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "ok\nok\nscreen FieldGuideMenu 9\n") << size;

        // The basic fixture's button, clicked at stage 240 240, shows the look of the pointer over it.
        o.args = {"--content", fixture("basic")};
        o.script =
            size + "window-click " + std::to_string(240 + c.offsetX) + " " + std::to_string(240 + c.offsetY) + "\n";
        o.screenshot = dir_.file("basic.png").string();
        run = runApp(o, dir_);
        EXPECT_EQ(run.code, 0) << run.err;
        const Screenshot shot(o.screenshot, kStageW, kStageH);
        ASSERT_TRUE(shot.ok()) << shot.error();
        EXPECT_EQ(shot.width(), c.w);
        EXPECT_EQ(shot.height(), c.h);
        const Colour button = shot.at(160, 218);
        EXPECT_TRUE(near(button, kButtonOver)) << size << "the button shows " << describe(button);
        const Colour bar = shot.pixel(c.barX, c.barY);
        EXPECT_TRUE(near(bar, kBackground)) << size << "the bar is " << describe(bar);
    }
}

// The shipped content's way to the coyote's description, whose description card scrolls.
constexpr const char* kToCoyoteDescription = "click StartPage/GoToID\nclick GroupMenu/GoToMammal\n"
                                             "click //GTCarnivoreMnu\nclick //CoyoteChoiceBtn\n"
                                             "click SpeciesPage/CoyoteDesc\n";

// A figure of the --frame-stats line of a run of the shipped content with a script.
double frameFigure(const std::string& script, const char* pattern, const TempDir& dir)
{
    AppOptions o;
    o.args = {"--content", FG_CONTENT_DIR, "--frame-stats"};
    o.script = script;
    o.screenshot = dir.file("shot.png").string();
    o.env = {{"SDL_AUDIODRIVER", "dummy"}};
    const AppRun run = runApp(o, dir);
    EXPECT_EQ(run.code, 0) << run.err;
    std::smatch figure;
    if (!std::regex_search(run.out, figure, std::regex(pattern))) {
        ADD_FAILURE() << "no " << pattern << " in " << run.out;
        return -1;
    }
    return std::stod(figure[1]);
}

// A flicked description eases towards its target by ever smaller steps; once they are under half a
// pixel the window draws no more frames. The flick is over in about 25 frames at this scale, and 150
// frames of nothing follow it.
TEST_F(WindowTest, AFlickDrawsFramesOnlyWhileItVisiblyMoves)
{
    std::string script =
        std::string(kToCoyoteDescription) + "press 240 560\nmove 240 460\nmove 240 360\nrelease 240 360\n";
    for (int i = 0; i < 150; ++i) {
        script += "# a frame of nothing\n";
    }
    const double frames = frameFigure(script, "frames ([0-9]+),", dir_);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 60);
}

// Screens are cards and bars over a full-stage box: painting what they hide as well would cover the
// window two to three times a frame (the background, the box, then what lies on it). A rounded box
// hides all but its corners: on the start screen, a list of rounded buttons, the rows of their
// corners alone would add a sixth of the window.
TEST_F(WindowTest, OpaqueGraphicsHideWhatLiesUnderThem)
{
    struct Case {
        const char* screen;
        std::string script;
        double most; // window areas
    };
    const Case cases[] = {
        {"the start screen", "screen\ntick\n", 1.15},
        {"the coyote's description", std::string("screen\n") + kToCoyoteDescription, 1.5},
        // The help's card covers the rounded panel under it but for the panel's edges.
        {"the observation help",
            "screen\nclick StartPage/GoToObserve\ntick 24\nclick HowToMapObsSlider/GTAbtRprn\ntick 24\n", 1.5},
    };
    for (const Case& c : cases) {
        const double painted = frameFigure(c.script, "worst ([0-9.]+) windows", dir_);
        EXPECT_GT(painted, 0) << c.screen;
        EXPECT_LT(painted, c.most) << "the most a frame of " << c.screen << " painted, in window areas";
    }
}

// Output files are written whole or not at all: a folder that is not there, or a disk that fills
// (a file size limit stands in for it), ends the run with one line naming the file, and leaves
// neither the file nor a part of it behind.
TEST_F(WindowTest, AnOutputThatCannotBeWrittenEndsTheRunWithOneLineAndLeavesNoFile)
{
    struct Case {
        const char* what;
        std::string screenshot;
        std::string textBoxes;
        bool full;
        std::string named;
    };
    const std::string shot = dir_.file("shot.png").string();
    const std::string boxes = dir_.file("boxes.txt").string();
    const std::string missing = dir_.file("no/such/folder/shot.png").string();
    const Case cases[] = {
        {"a screenshot in a missing folder", missing, "", false, missing},
        {"a screenshot on a full disk", shot, "", true, shot},
        {"text boxes in a missing folder", shot, dir_.file("none/boxes.txt").string(), false,
            dir_.file("none/boxes.txt").string()},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(shot);
        BinaryOptions b;
        b.argv = {"/bin/sh", "-c", c.full ? "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"" : "exec \"$0\" \"$@\"",
            FG_FIELDGUIDE, "--content", fixture("basic"), "--screenshot", c.screenshot};
        if (!c.textBoxes.empty()) {
            b.argv.insert(b.argv.end(), {"--text-boxes", c.textBoxes});
        }
        b.env = {{"SDL_AUDIODRIVER", "dummy"}};
        const BinaryRun run = runBinary(b);
        EXPECT_EQ(run.code, 1) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.what << ": " << run.err;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.file(""))) {
            EXPECT_NE(entry.path().extension(), ".partial") << c.what << ": " << entry.path();
        }
        EXPECT_FALSE(std::filesystem::exists(c.full ? shot : c.named)) << c.what;
    }
}

TEST(WindowStart, WithoutADisplayItSaysSoInOneLineAndEndsWithOne)
{
    TempDir dir;
    AppOptions o;
    o.args = {"--content", fixture("basic")};
    o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const AppRun run = runApp(o, dir);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.rfind("fieldguide: no display: ", 0), 0U) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(WindowStart, BrokenContentEndsWithTwoAndTheCheckLinesWithOrWithoutADisplay)
{
    TempDir dir;
    const std::string broken = std::string(FG_WINDOW_FIXTURES) + "/../broken";
    AppOptions check;
    check.args = {"--check-content", broken};
    const AppRun checked = runApp(check, dir);
    ASSERT_EQ(checked.code, 2);
    ASSERT_FALSE(checked.out.empty());
    // The same lines, each as one of the program's errors.
    std::string errors;
    std::istringstream lines(checked.out);
    for (std::string line; std::getline(lines, line);) {
        errors += "fieldguide: " + line + "\n";
    }

    struct Case {
        const char* what;
        std::vector<std::string> unset;
    };
    const Case cases[] = {
        {"with a display", {}},
        {"without a display", {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}},
    };
    for (const Case& c : cases) {
        AppOptions o;
        o.args = {"--content", broken, "--script", dir.file("missing.txt").string()};
        o.unset = c.unset;
        const AppRun run = runApp(o, dir);
        EXPECT_EQ(run.code, 2) << c.what;
        EXPECT_EQ(run.err, errors) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

TEST(WindowStart, AnUnreadableScriptIsNamed)
{
    TempDir dir;
    AppOptions o;
    o.args = {"--content", fixture("basic"), "--script", dir.file("missing.txt").string()};
    const AppRun run = runApp(o, dir);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("missing.txt"), std::string::npos) << run.err;
}

TEST_F(WindowTest, ExitsAfterTheFirstFrameWhenAskedAndPrintsNothing)
{
    AppOptions o;
    o.args = {"--content", fixture("basic")};
    o.env = {{"FG_EXIT_AFTER_FIRST_FRAME", "1"}, {"SDL_AUDIODRIVER", "dummy"}};
    const AppRun run = runApp(o, dir_);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(WindowTest, BenchFramesPrintsTheMedian)
{
    AppOptions o;
    o.args = {"--content", fixture("basic"), "--bench-frames", "5"};
    o.env = {{"FG_SOFTWARE_RENDERER", "1"}};
    const AppRun run = runApp(o, dir_);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("frame median: ", 0), 0U) << run.out;
    EXPECT_NE(run.out.find(" us\n"), std::string::npos) << run.out;
}

TEST_F(WindowTest, FrameStatsPrintOneLineOnceTheScriptHasRun)
{
    struct Case {
        std::string content;
        const char* script;
        bool screenshot;
        const char* answers;
    };
    // A script that ends on a screenshot, and one whose last command ends the app.
    const Case cases[] = {
        {fixture("basic"), "screen\nmove 240 240\n", true, "screen - 1\nok\n"},
        {FG_CONTENT_DIR, "key 95\nclick options_mc/Exit_btn\n", false, "ok\nok\nexit 0\n"},
    };
    for (const Case& c : cases) {
        AppOptions o;
        o.args = {"--content", c.content, "--frame-stats"};
        o.script = c.script;
        o.screenshot = c.screenshot ? dir_.file("shot.png").string() : "";
        o.env = {{"SDL_AUDIODRIVER", "dummy"}};
        const AppRun run = runApp(o, dir_);
        EXPECT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.out.rfind(c.answers, 0), 0U) << run.out;
        const std::string stats = run.out.substr(std::string(c.answers).size());
        EXPECT_TRUE(std::regex_match(stats,
            std::regex(
                R"(frames [1-9][0-9]*, median [0-9.]+ ms, p99 [0-9.]+ ms, worst [0-9.]+ ms, painted mean [0-9.]+, worst [0-9.]+ windows\n)")))
            << stats;
    }
}

} // namespace
} // namespace fg::test
