// The app's own content in the window: screens a person reaches by clicking, dragging and the
// menu key, judged by what the window shows.
#include "app/app.hpp"
#include "platform/content/library.hpp"
#include "run_app.hpp"
#include "screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fg::test {
namespace {

// The script takes the key as decimal text: std::to_string turns this value into 16777234 in the
// `key` command.
constexpr int kMenuKey = 0x01000012;

class RealContentTest : public ::testing::Test {
protected:
    // Missing content skips the test, while a missing display or content that loads with problems
    // fails it. Each of these returns early and leaves library_ null, which is harmless because
    // GoogleTest does not run the test body after a skip or a fatal failure here.
    void SetUp() override
    {
        if (!std::filesystem::exists(std::string(FG_CONTENT_DIR) + "/stage.json")) {
            GTEST_SKIP() << "the app's content is not there yet";
        }
        if (!haveDisplay()) {
            FAIL() << "the window tests need a display: run them under xvfb-run";
        }
        Registry registry;
        registerApp(registry);
        auto loaded = loadContent(FG_CONTENT_DIR, registry.needs());
        ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().line();
        library_ = loaded.library;
    }

    // Runs the app with a script; the screenshot is saved under the name given.
    AppRun run(const std::string& script, const std::string& shot)
    {
        AppOptions o;
        o.script = script;
        o.screenshot = dir_.file(shot).string();
        return runApp(o, dir_);
    }

    // Needs library_, since the stage size is what lets a Screenshot turn stage points into pixels
    // of the saved picture.
    Screenshot shot(const std::string& name) const
    {
        return Screenshot(dir_.file(name).string(), library_->stage().width, library_->stage().height);
    }

    // The fill of the first shape that a `tree` listing shows right under the clip of this name.
    Colour firstShapeFill(const std::string& treeOut, const std::string& clipName) const
    {
        // Reads the listing line by line: the clip's own line switches the search on, and the
        // first later shape line whose symbol the library knows gives the fill. Indentation is not
        // looked at. When nothing matches, the test is marked failed and a default colour comes
        // back, so callers carry on.
        std::istringstream in(treeOut);
        std::string line;
        bool inClip = false;
        while (std::getline(in, line)) {
            // The space after the name keeps a search for "TitleBar" from stopping at a clip whose
            // name merely begins that way.
            if (line.find("clip " + clipName + " ") != std::string::npos) {
                inClip = true;
            } else if (inClip && line.find("shape - ") != std::string::npos) {
                // "shape - " is 8 characters long, so the rest starts at the symbol's name and >>
                // reads it up to the next blank.
                std::istringstream words(line.substr(line.find("shape - ") + 8));
                std::string symbol;
                words >> symbol;
                const Symbol* s = library_->find(symbol);
                if (s != nullptr) {
                    return s->shape().fill;
                }
            }
        }
        ADD_FAILURE() << "no shape under " << clipName << " in:\n" << treeOut;
        return {};
    }

    // The rectangle that a `pos` line of the output gives, the index-th such line.
    static Rect posLine(const std::string& out, int index)
    {
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            // The && lets index count down on `pos` lines only. With index 1, the first such line
            // compares 1 and leaves 0, and the second matches.
            if (line.rfind("pos ", 0) == 0 && index-- == 0) {
                Rect r;
                std::istringstream(line.substr(4)) >> r.x >> r.y >> r.w >> r.h;
                return r;
            }
        }
        ADD_FAILURE() << "no pos line in:\n" << out;
        return {};
    }

    TempDir dir_;
    std::shared_ptr<const Library> library_;
};

TEST_F(RealContentTest, AClickOnTheStartScreenShowsTheNextScreen)
{
    // Each run starts the app afresh and saves one picture, so the screens before and after the
    // click need two runs. Both wait the same 30 ticks first.
    const AppRun start = run("tick 30\ntree\n", "start.png");
    ASSERT_EQ(start.code, 0) << start.err;
    const AppRun next = run("tick 30\nclick //GoToID\nscreen\ntree\n", "next.png");
    ASSERT_EQ(next.code, 0) << next.err << next.out;
    EXPECT_NE(next.out.find("screen FieldGuideMenu "), std::string::npos) << next.out;

    const Screenshot before = shot("start.png");
    const Screenshot after = shot("next.png");
    ASSERT_TRUE(before.ok()) << before.error();
    ASSERT_TRUE(after.ok()) << after.error();
    // The top right corner of the stage shows each screen's title box.
    const Colour titleBar = firstShapeFill(next.out, "TitleBar");
    EXPECT_TRUE(near(after.at(465, 30), titleBar, 12))
        << describe(after.at(465, 30)) << ", the title bar is " << describe(titleBar);
    // Without this the check above would prove nothing: it could pass on a click that changed no
    // screen.
    EXPECT_FALSE(near(before.at(465, 30), titleBar, 12)) << "the start screen looked the same already";
    EXPECT_TRUE(near(after.at(240, 790), library_->stage().background, 12)) << describe(after.at(240, 790));
}

TEST_F(RealContentTest, DraggingAListMovesItsRowsOnTheScreen)
{
    // Both runs take this same path to the list, so a difference between their pictures comes from
    // the drag alone.
    const std::string toList = "tick 30\nclick //GoToID\nclick //GoToMammal\nclick //GTCarnivoreMnu\n";
    const std::string row = "pos carnivoreMenu/GTMinkBtn\n";
    const AppRun still = run(toList + row, "still.png");
    ASSERT_EQ(still.code, 0) << still.err << still.out;
    const AppRun dragged = run(toList + row +
            "press 240 600\nmove 240 550\nmove 240 500\nmove 240 450\nmove 240 400\nmove 240 350\n"
            "release 240 350\ntick 48\n" +
            row,
        "dragged.png");
    ASSERT_EQ(dragged.code, 0) << dragged.err << dragged.out;

    const Rect from = posLine(dragged.out, 0);
    const Rect to = posLine(dragged.out, 1);
    // Asks for more than 100 of the 250 units dragged. It is fatal because the comparisons below
    // would hold trivially for a row that stayed where it was.
    ASSERT_LT(to.y, from.y - 100) << "the drag did not move the list";
    const Screenshot a = shot("still.png");
    const Screenshot b = shot("dragged.png");
    ASSERT_TRUE(a.ok()) << a.error();
    ASSERT_TRUE(b.ok()) << b.error();
    // The same row, and the gap above it, are drawn where the list now puts them.
    const double inside = 5;
    // `from` was measured in the dragged run but is looked up in the still picture. That works
    // because the row stands at the same place in both runs until the press.
    EXPECT_TRUE(near(b.at(to.x + inside, to.y + to.h / 2), a.at(from.x + inside, from.y + from.h / 2), 8));
    EXPECT_TRUE(near(b.at(to.x + inside, to.y - 6), a.at(from.x + inside, from.y - 6), 8));
    // Its caption moved with it.
    const Colour rowColour = a.at(from.x + inside, from.y + from.h / 2);
    // The area is inset by 20 at the sides and 10 at the top and bottom to keep the row's edges
    // out of the count. What differs from the plain row colour inside it is taken as the caption.
    EXPECT_GT(b.countDiffering({to.x + 20, to.y + 10, to.w - 40, to.h - 20}, rowColour), 100);
    // The title bar stays over the list, where the rows scrolled under it.
    EXPECT_TRUE(near(b.at(465, 30), a.at(465, 30), 8));
}

TEST_F(RealContentTest, TheMenuKeyShowsTheOptionsPanelOnTopAndItsExitEndsTheApp)
{
    // Ends with `visible`, so both runs below start by opening the panel and printing its state.
    const std::string menu = "tick 30\nkey " + std::to_string(kMenuKey) + "\nvisible options_mc\n";
    const AppRun shown = run(menu + "pos options_mc\ntree options_mc\n", "options.png");
    ASSERT_EQ(shown.code, 0) << shown.err << shown.out;
    EXPECT_NE(shown.out.find("visible true"), std::string::npos) << shown.out;
    const Screenshot s = shot("options.png");
    ASSERT_TRUE(s.ok()) << s.error();
    const Rect panel = posLine(shown.out, 0);
    const Colour fill = firstShapeFill(shown.out, "options_mc");
    // Samples 8 units in from the panel's top right corner, where its own fill should show if
    // nothing is drawn over it.
    EXPECT_TRUE(near(s.at(panel.x + panel.w - 8, panel.y + 8), fill, 12))
        << describe(s.at(panel.x + panel.w - 8, panel.y + 8));

    // The `screen` command is there to be ignored: its output, or a saved picture, would show that
    // the app outlived the click on its exit.
    const AppRun ended = run(menu + "click options_mc/Exit_btn\nscreen\n", "never.png");
    EXPECT_EQ(ended.code, 0) << ended.err;
    EXPECT_NE(ended.out.find("exit 0\n"), std::string::npos) << ended.out;
    EXPECT_EQ(ended.out.find("screen "), std::string::npos) << "commands ran after the app ended: " << ended.out;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("never.png"))) << "the window went on after the app ended";
}

} // namespace
} // namespace fg::test
