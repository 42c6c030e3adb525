// The app's own screens at three window sizes. Texts are laid out once on the stage and drawn
// scaled, so every line breaks where it breaks at the stage's own size and lies where that line
// lies there, scaled; and the picture is the stage-sized picture scaled, but for anti-aliasing.
#include "run_app.hpp"
#include "screenshot.hpp"
#include "xvfb_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace fg::test {
namespace {

constexpr int kStageW = 480;
constexpr int kStageH = 800;

// The first window takes nine tenths of the screen's height, the stage's shape kept.
struct WindowSize {
    const char* name;
    int screenW, screenH;
    int windowW, windowH;
};
constexpr WindowSize kStageSize{"480 x 800", 1024, 889, 480, 800};
constexpr WindowSize kOtherSizes[] = {{"324 x 540", 800, 600, 324, 540}, {"648 x 1080", 1024, 1200, 648, 1080}};

// A flick up of a scrolled list or text, as a finger makes it.
const std::string kFlick = "press 240 560\nmove 240 490\ntick\nmove 240 420\ntick\nmove 240 260\ntick\n"
                           "release 240 260\ntick 90\n";

struct Scene {
    const char* id; // names the test
    const char* name;
    std::string script;
};

const Scene kScenes[] = {
    {"FieldGuideMenu", "the field guide menu", "tick 30\nclick //GoToID\ntick 2\n"},
    {"BirdMenu", "the bird menu", "tick 30\nclick //GoToID\nclick //GoToBird\ntick 2\n"},
    {"SnakeMenu", "the snake menu", "tick 30\nclick //GoToID\nclick //GoToReptile\nclick //GTSnakeMenu\ntick 2\n"},
    {"RiparianPanel", "the riparian panel",
        "tick 30\nclick //GoToID\nclick //GoToRiparian\nclick //AboutRiparianPull\ntick 30\n"},
    {"WidgeonOverview", "the widgeon's overview",
        "tick 30\nclick //GoToID\nclick //GoToBird\nclick //GTDuckMenu\n" + kFlick + kFlick +
            "click //GTMinkBtn\ntick 2\n"},
    {"TroutDescription", "a trout's description",
        "tick 30\nclick //GoToID\nclick //GoToFish\nclick //GTSalmonid\nclick //CoyoteChoiceBtn\nclick //CoyoteDesc\n"
        "tick 2\n"},
    {"ObservationHelpEnd", "the observation help at its end",
        "tick 30\nclick //GoToObserve\nclick //GTAbtRprn\ntick 40\n" + kFlick + kFlick + kFlick},
};

void PrintTo(const Scene& scene, std::ostream* os)
{
    *os << scene.name;
}

// A line of text as the window drew it, with the pixels its glyphs cover in stage coordinates.
struct Line {
    std::string text;
    unsigned begin = 0, end = 0;
    Rect ink;
};

struct Shot {
    std::unique_ptr<Screenshot> picture;
    std::vector<Line> lines;
    std::string failure;
};

std::string describe(const Line& l)
{
    std::ostringstream s;
    s << l.text << " bytes " << l.begin << ".." << l.end << " at " << l.ink.x << "," << l.ink.y << " " << l.ink.w << "x"
      << l.ink.h;
    return s.str();
}

class TextAtEverySize : public ::testing::TestWithParam<Scene> {
protected:
    void SetUp() override
    {
        if (!haveDisplay()) {
            FAIL() << "the window tests need a display: run them under xvfb-run";
        }
    }

    // Runs the app on a screen of its own size, so that its window opens at the size wanted.
    Shot shoot(const Scene& scene, const WindowSize& size)
    {
        Shot shot;
        const XvfbScreen server(size.screenW, size.screenH);
        if (!server.ok()) {
            shot.failure = server.error();
            return shot;
        }
        TempDir dir;
        AppOptions o;
        o.script = scene.script;
        o.screenshot = dir.file("shot.png").string();
        o.args = {"--text-boxes", dir.file("boxes.txt").string()};
        o.env = {{"DISPLAY", server.display()}};
        const AppRun run = runApp(o, dir);
        if (run.code != 0) {
            shot.failure = "the run ended with " + std::to_string(run.code) + ": " + run.err + run.out;
            return shot;
        }
        shot.picture = std::make_unique<Screenshot>(o.screenshot, kStageW, kStageH);
        if (!shot.picture->ok()) {
            shot.failure = shot.picture->error();
            return shot;
        }
        if (shot.picture->width() != size.windowW || shot.picture->height() != size.windowH) {
            shot.failure = "the window opened at " + std::to_string(shot.picture->width()) + " x " +
                std::to_string(shot.picture->height());
            return shot;
        }
        std::ifstream in(dir.file("boxes.txt"));
        Line l;
        int x = 0, y = 0, w = 0, h = 0;
        while (in >> l.text >> l.begin >> l.end >> x >> y >> w >> h) {
            l.ink = shot.picture->toStage(x, y, w, h);
            shot.lines.push_back(l);
        }
        return shot;
    }
};

TEST_P(TextAtEverySize, EveryLineBreaksAndLiesWhereItDoesOnTheStage)
{
    const Scene& scene = GetParam();
    const Shot stage = shoot(scene, kStageSize);
    ASSERT_TRUE(stage.failure.empty()) << kStageSize.name << ": " << stage.failure;
    ASSERT_GT(stage.lines.size(), 3U) << "too few lines of text on " << scene.name;

    for (const WindowSize& size : kOtherSizes) {
        SCOPED_TRACE(size.name);
        const Shot shot = shoot(scene, size);
        ASSERT_TRUE(shot.failure.empty()) << shot.failure;
        const double scale = shot.picture->scale();
        // Glyphs are rasterised at each size on their own: their edges may land a pixel or two
        // either way. A word that moves to another line moves ten stage units or more.
        const double slack = 1.5 + 1.5 / scale;
        const std::size_t n = std::min(stage.lines.size(), shot.lines.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Line& a = stage.lines[i];
            const Line& b = shot.lines[i];
            ASSERT_TRUE(a.text == b.text && a.begin == b.begin && a.end == b.end)
                << "line " << i << " breaks elsewhere: " << describe(b) << ", on the stage " << describe(a);
            const double off = std::max({std::abs(a.ink.x - b.ink.x), std::abs(a.ink.y - b.ink.y),
                std::abs(a.ink.x + a.ink.w - b.ink.x - b.ink.w), std::abs(a.ink.y + a.ink.h - b.ink.y - b.ink.h)});
            EXPECT_LE(off, slack) << "line " << i << " is drawn elsewhere: " << describe(b) << ", on the stage "
                                  << describe(a);
        }
        EXPECT_EQ(shot.lines.size(), stage.lines.size()) << "lines drawn at this size and on the stage";

        // The picture, in blocks of 16 stage units: a word on another line or a text out of place
        // changes a block's average by far more than anti-aliasing does (up to about 25).
        constexpr double kBlock = 16;
        constexpr int kMostChange = 36;
        for (double by = 0; by < kStageH; by += kBlock) {
            for (double bx = 0; bx < kStageW; bx += kBlock) {
                const Rect block{bx, by, kBlock, kBlock};
                const Colour p = shot.picture->mean(block);
                const Colour q = stage.picture->mean(block);
                const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                EXPECT_LE(d, kMostChange) << "the block at " << bx << "," << by << " shows " << test::describe(p)
                                          << " on average, on the stage " << test::describe(q);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextAtEverySize, ::testing::ValuesIn(kScenes),
    [](const ::testing::TestParamInfo<Scene>& param) { return std::string(param.param.id); });

} // namespace
} // namespace fg::test
