// The window paints again only where a frame differs from the one before it. What a person sees
// must be what a frame painted whole shows: each state is reached through many partial frames
// (drags, flicks, slides, looks that come and go) and its screenshot, the window's own pixels,
// is held against the same script's run with every frame painted whole.
#include "run_app.hpp"
#include "screenshot.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fg::test {
namespace {

// Frames in which nothing is asked, so that what moves is drawn as it moves.
std::string frames(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "# a frame\n";
    }
    return s;
}

// A drag at stage x 240 from one y to another, one move a frame, the pointer kept down.
std::string drag(int from, int to)
{
    std::string s = "press 240 " + std::to_string(from) + "\n";
    const int step = from < to ? 25 : -25;
    for (int y = from + step; from < to ? y <= to : y >= to; y += step) {
        s += "move 240 " + std::to_string(y) + "\n";
    }
    return s;
}

const std::string kToCarnivores = "tick 30\nclick //GoToID\nclick //GoToMammal\nclick //GTCarnivoreMnu\n";
const std::string kToCoyoteDescription = "tick 30\nclick StartPage/GoToID\nclick GroupMenu/GoToMammal\n"
                                         "click //GTCarnivoreMnu\nclick //CoyoteChoiceBtn\n"
                                         "click SpeciesPage/CoyoteDesc\n";

class PartialFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!haveDisplay()) {
            FAIL() << "the window tests need a display: run them under xvfb-run";
        }
    }

    // The screenshot of a run, its frames painted partly or whole.
    Screenshot shoot(const std::vector<std::string>& args, const std::string& script, bool whole, int stageW,
        int stageH, const std::string& name)
    {
        AppOptions o;
        o.args = args;
        o.script = script;
        o.screenshot = dir_.file(name + (whole ? "-whole.png" : "-partial.png")).string();
        o.env = {{"SDL_AUDIODRIVER", "dummy"}};
        if (whole) {
            o.env.emplace_back("FG_WHOLE_FRAMES", "1");
        } else {
            o.unset = {"FG_WHOLE_FRAMES"};
        }
        const AppRun run = runApp(o, dir_);
        EXPECT_EQ(run.code, 0) << name << ": " << run.err << run.out;
        return Screenshot(o.screenshot, stageW, stageH);
    }

    struct Case {
        const char* what;
        std::string script;
    };

    void expectAlike(const std::vector<std::string>& args, const Case& c, int stageW, int stageH)
    {
        const Screenshot partial = shoot(args, c.script, false, stageW, stageH, c.what);
        const Screenshot whole = shoot(args, c.script, true, stageW, stageH, c.what);
        ASSERT_TRUE(partial.ok()) << partial.error();
        ASSERT_TRUE(whole.ok()) << whole.error();
        ASSERT_EQ(partial.width(), whole.width()) << c.what;
        ASSERT_EQ(partial.height(), whole.height()) << c.what;
        int differing = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (!near(partial.pixel(x, y), whole.pixel(x, y), 0)) {
                    if (differing++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << c.what << ": first at pixel " << firstX << "," << firstY << ", "
                                << describe(partial.pixel(firstX, firstY)) << " where the whole frame shows "
                                << describe(whole.pixel(firstX, firstY));
    }

    TempDir dir_;
};

TEST_F(PartialFramesTest, TheAppsScreensShowWhatAWholeFrameShows)
{
    const std::vector<std::string> args = {"--content", FG_CONTENT_DIR};
    const Case cases[] = {
        {"a list dragged and held", kToCarnivores + drag(600, 350)},
        {"a list dragged up, then down, and let go",
            kToCarnivores + drag(600, 300) + drag(300, 500) + "release 240 500\n" + frames(40) + "tick 200\n"},
        {"a flicked description at rest",
            kToCoyoteDescription + drag(560, 360) + "release 240 360\n" + frames(40) + "tick 200\n"},
        {"the observation help slid in",
            "tick 30\nclick StartPage/GoToObserve\n" + frames(30) + "click HowToMapObsSlider/GTAbtRprn\n" + frames(40) +
                "tick 48\n"},
        {"a button hovered and left, then another hovered",
            "tick 30\nmove 240 234\n" + frames(3) + "move 240 300\n" + frames(3) + "move 240 400\n" + frames(3)},
        {"a description, its status, and back",
            kToCoyoteDescription + frames(10) + "click SpeciesPage/CoyoteStatus\n" + frames(10) +
                "click SpeciesPage/CoyoteDesc\n" + frames(10)},
        {"a list dragged in a resized window", "window 720 1200\n" + kToCarnivores + drag(600, 400)},
    };
    for (const Case& c : cases) {
        expectAlike(args, c, 480, 800);
    }
}

// The basic fixture: a button's looks over a rounded panel, and a picture drawn at another size.
TEST_F(PartialFramesTest, AButtonsLooksShowWhatAWholeFrameShows)
{
    const std::vector<std::string> args = {"--content", fixture("basic")};
    const Case cases[] = {
        {"a button pressed and dragged off", "move 240 240\n# a frame\npress 240 240\n# a frame\nmove 20 700\n"},
        {"a button hovered in a resized window", "window 720 1200\nmove 240 240\n# a frame\n"},
    };
    for (const Case& c : cases) {
        expectAlike(args, c, 480, 800);
    }
}

} // namespace
} // namespace fg::test
