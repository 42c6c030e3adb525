// The command driver's protocol, line by line, on a small fixture content.
#include "platform/headless/driver.hpp"
#include "platform/headless/script.hpp"

#include "fixture_stage.hpp"
#include "lookup.hpp"
#include "platform/display/keys.hpp"
#include "platform/display/stage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fg {
namespace {

using test::objectAt;

// Feeds scripts of text commands to a Driver on a fixture stage and compares the whole output and
// the exit code. DriverRoot gives the fixture's buttons and the menu key something to do, and
// DriverWorld joins the stage, the driver and string streams. Most of the protocol is checked by
// the table of scripts. The tests after it count the presses that reach the stage, put control
// characters into names, send lines around the length limit and watch when the output is flushed.
static_assert(kMenuKeyCode == 16777234, "docs/driver.md gives this code for the menu key");

// The fixture's root: frame 1's buttons move it, open two addresses and end the app with code 3;
// the menu key shows and hides the panel.
class DriverRoot final : public Behaviour {
public:
    explicit DriverRoot(Clip& root)
    {
        // The scripts run on entry to their frames, so the buttons are looked up once the frame
        // that holds them is shown.
        root.addFrameScript(1, [this, &root] {
            root.stop();
            on(root, "go_btn", [&root] { root.gotoAndStop("Away"); });
            // The address holds a space, quotes and a semicolon to show that the driver prints it
            // unchanged. The empty target of the next button is printed as "-".
            on(root, "link_btn",
                [&root] { root.stage().browser().open("https://example.org/report form?a=1&b='x';c", "_blank"); });
            on(root, "map_btn", [&root] { root.stage().browser().open("https://maps.example.org/?z=11&t=k", ""); });
            on(root, "exit_btn", [&root] { root.stage().exitService().request(3); });
        });
        root.addFrameScript(2, [this, &root] {
            root.stop();
            on(root, "back_btn", [&root] { root.gotoAndStop("Home"); });
        });
        // Registered on the stage and not on a button, so the key works on whichever frame the
        // root stands. Other codes are ignored, which the script with key 95 relies on.
        root.stage().addListener(EventType::KeyUp, {this, 0}, [&root](const Event& e) {
            if (e.keyCode == kMenuKeyCode) {
                auto& panel = objectAt(root.stage(), "panel");
                panel.setVisible(!panel.visible());
            }
        });
    }

private:
    // Wires a click to an action without arguments. The same key serves several buttons because
    // each listener sits on an object of its own. The action is moved into the listener and must
    // capture only what outlives it, here the root.
    void on(Clip& root, const char* name, std::function<void()> act)
    {
        objectAt(root.stage(), name).addListener(EventType::Click, {this, 1}, [act = std::move(act)](const Event&) {
            act();
        });
    }
};

// Adds a driver to the fixture stage. The order in the constructor matters: the class is
// registered, startOn makes the stage, and only then can the driver be given it.
struct DriverWorld : test::FixtureStage {
    explicit DriverWorld(const std::string& fixture = "driver")
    {
        registry.add<DriverRoot>("DriverRoot");
        startOn(fixture);
        driver = std::make_unique<Driver>(*stage, mixer, browser, exit);
    }

    // Runs a script of lines; returns the whole output and sets the run's exit code.
    std::string run(const std::string& script, int& code)
    {
        std::istringstream in(script);
        std::ostringstream out;
        // A driver can run several scripts in turn; the stage keeps its state between them.
        code = driver->run(in, out);
        return out.str();
    }

    // A member of the derived struct, so it is destroyed before the stage, mixer and browser of
    // the base that it was given.
    std::unique_ptr<Driver> driver;
};

// The output is compared as a whole, so a missing, extra or reordered line fails. The code is 0
// when each command worked, 1 when one or more failed, and the app's own code once it has ended
// itself.
struct Script {
    const char* what;
    const char* in;
    const char* out;
    int code;
};

// Positions can be traced from the first scripts. go_btn covers 10 10 100 40, so its centre is 60
// 30, the point the press script uses. half_btn covers stage y 280 to 320, but the list's mask
// ends at 300, so click aims at the middle of the part that shows, y 290. lost_btn starts at 200 +
// 300 = 500, wholly outside the mask, and is refused. Where the app ends itself, the click still
// answers ok before the exit line, and the commands after it do not run.
const Script kScripts[] = {
    {"screen, and clicks that move the root", "screen\nclick go_btn\nscreen\nclick back_btn\nscreen\n",
        "screen Home 1\nok\nscreen Away 2\nok\nscreen Home 1\n", 0},
    {"blank lines and comments print nothing", "\n   \n# a comment\n  # another\nscreen\n", "screen Home 1\n", 0},
    {"pos gives the hit area in stage coordinates, a clip's within its own mask",
        "pos go_btn\npos list\npos list/half_btn\n", "pos 10 10 100 40\npos 0 220 100 80\npos 0 280 100 40\n", 0},
    {"y gives the y in the parent's coordinates", "y list\ny list/row_btn\n", "y 200\ny 20\n", 0},
    {"press and release are real pointer events: together on a button they click it",
        "press 60 30\nmove 61 31\nrelease 61 31\nscreen\n", "ok\nok\nok\nscreen Away 2\n", 0},
    {"tick and frame", "frame spinner\ntick\nframe spinner\ntick 3\nframe spinner\ntick 0\nframe spinner\n",
        "frame 1 Spin\nok\nframe 2 -\nok\nframe 2 -\nok\nframe 2 -\n", 0},
    {"key sends a press and a release of the code; 16777234 is the menu key",
        "visible panel\nkey 16777234\nvisible panel\nkey 95\nvisible panel\nkey 16777234\nvisible panel\n",
        "visible false\nok\nvisible true\nok\nvisible true\nok\nvisible false\n", 0},
    {"visible looks at every ancestor", "visible hidden_btn\nvisible panel/solo_btn\nvisible go_btn\n",
        "visible false\nvisible false\nvisible true\n", 0},
    {"sounds and play: sounds end after their length",
        "sounds\nplay Chirp\nplay\nsounds\ntick 11\nsounds\ntick\nsounds\n",
        "sounds 0\nok\nok\nsounds 2 Chirp probe\nok\nsounds 2 Chirp probe\nok\nsounds 1 probe\n", 0},
    {"opened lists each address once, unchanged", "opened\nclick link_btn\nclick map_btn\nopened\nopened\n",
        "opened 0\nok\nok\nopen _blank https://example.org/report form?a=1&b='x';c\n"
        "open - https://maps.example.org/?z=11&t=k\nopened 2\nopened 0\n",
        0},
    {"tree lists the objects below a path, one a line", "tree list\ntree cover\ntree panel\ntree spinner\n",
        "clip list List x=0 y=200 frame=1\n  button row_btn Btn x=0 y=20\n  button half_btn Btn x=0 y=80\n"
        "  button lost_btn Btn x=0 y=300\nend\n"
        "clip cover Cover x=0 y=90 frame=1\n  shape - Shade x=0 y=0\nend\n"
        "clip panel Panel x=0 y=500 frame=1 hidden\n  button solo_btn Btn x=0 y=0\nend\n"
        "clip spinner Spinner x=400 y=700 frame=1 label=Spin\nend\n",
        0},
    {"#N is the Nth child in depth order", "y #1\ny list/#2\ny list/#3\n", "y 10\ny 80\ny 300\n", 0},
    {"//NAME finds the one shown object of that name",
        "y //solo_btn\nkey 16777234\ny //solo_btn\ny //row_btn\ny //twin\n",
        "error: no shown object is named 'solo_btn'\nok\ny 0\ny 20\nerror: 2 shown objects are named 'twin'\n", 1},
    {"click clicks the centre of the visible part of the hit area", "click list/half_btn\nclick list/row_btn\n",
        "ok\nok\n", 0},
    {"click refuses what something else covers", "click under_btn\n",
        "error: 'cover' takes a press at 60 120, not 'under_btn'\n", 1},
    {"click refuses what lies off the stage", "click far_btn\n",
        "error: 'far_btn' lies off the stage or outside its mask\n", 1},
    {"click refuses what lies outside a mask", "click list/lost_btn\n",
        "error: 'list/lost_btn' lies off the stage or outside its mask\n", 1},
    {"click refuses what is hidden", "click hidden_btn\n", "error: 'hidden_btn' is hidden\n", 1},
    {"bad paths are errors and the driver goes on",
        "y nosuch\ny go_btn/x\ny #0\ny #x\ny #99\ny //nosuch\ny cover/\ny /go_btn\ny list//row_btn\ny //\nclick //\n"
        "y ///cover\ny //cover/\nscreen\n",
        "error: no object 'nosuch' on frame 1\n"
        "error: 'go_btn/x': 'go_btn' is not a clip\n"
        "error: '#0': #N needs a child number from 1\n"
        "error: '#x': #N needs a child number from 1\n"
        "error: no object '#99' on frame 1\n"
        "error: no shown object is named 'nosuch'\n"
        "error: 'cover/': empty name in the path\n"
        "error: '/go_btn': empty name in the path\n"
        "error: 'list//row_btn': empty name in the path\n"
        "error: '//': empty name in the path\n"
        "error: '//': empty name in the path\n"
        "error: '///cover': empty name in the path\n"
        "error: '//cover/': empty name in the path\n"
        "screen Home 1\n",
        1},
    {"unknown commands and wrong arguments are errors and the driver goes on",
        "jump\nscreen now\ntick -1\ntick x\ntick 1 2\npress 1\npress a b\nkey x\nkey -5\nplay Face\nplay a b\n"
        "frame go_btn\nscreen\n",
        "error: unknown command 'jump'\n"
        "error: usage: screen\n"
        "error: usage: tick [N], N from 0 to 1000000\n"
        "error: usage: tick [N], N from 0 to 1000000\n"
        "error: usage: tick [N], N from 0 to 1000000\n"
        "error: usage: press|move|release X Y\n"
        "error: X and Y must be numbers\n"
        "error: CODE must be a whole number from 0\n"
        "error: CODE must be a whole number from 0\n"
        "error: no sound 'Face' in the content\n"
        "error: usage: play [SOUND]\n"
        "error: 'go_btn' is not a clip\n"
        "screen Home 1\n",
        1},
    {"what an error line echoes cannot end it or start another",
        "jump\x1b[2J\a\u202e\nplay a\x7f\xc2\x9b\xff\ny go_btn/\x01\u2066x\nscreen\n",
        "error: unknown command 'jump\\u001b[2J\\u0007\\u202e'\n"
        "error: no sound 'a\\u007f\\u009b\\xff' in the content\n"
        "error: 'go_btn/\\u0001\\u2066x': 'go_btn' is not a clip\n"
        "screen Home 1\n",
        1},
    {"the app ending itself ends the run with its code", "screen\nclick exit_btn\nscreen\n",
        "screen Home 1\nok\nexit 3\n", 3},
    {"the app's code wins over earlier failures", "jump\nclick exit_btn\n",
        "error: unknown command 'jump'\nok\nexit 3\n", 3},
};

TEST(Driver, Scripts)
{
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.what);
        // Each script gets a new world, since clicks, sounds and opened addresses would otherwise
        // show in the next one's output.
        DriverWorld w;
        // Starts at a value no script expects, so a run that left the code unset would fail.
        int code = -1;
        EXPECT_EQ(w.run(s.in, code), s.out);
        EXPECT_EQ(code, s.code);
    }
}

TEST(Driver, ClickThatFailsPressesNothing)
{
    DriverWorld w;
    int pressed = 0;
    // Listening on the stage counts presses wherever they land, so a refused click that pressed
    // the covering object would show as well.
    w.stage->addListener(EventType::Press, {&pressed, 0}, [&pressed](const Event&) { ++pressed; });
    int code = 0;
    w.run("click under_btn\nclick far_btn\nclick list/lost_btn\nclick hidden_btn\nclick nosuch\n", code);
    EXPECT_EQ(pressed, 0);
    // Proves that the counter works: without a click that succeeds, a listener that never fired
    // would pass the check above.
    w.run("click go_btn\n", code);
    EXPECT_EQ(pressed, 1);
}

// Lines come from the app's own content and code too: a label or a sound's name holding a newline or a control
// cannot forge a line of an answer.
TEST(Driver, ANameCannotForgeALine)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    const fs::path dir = fs::temp_directory_path() / ("fg-driver-forged-" + std::to_string(::getpid()));
    // Clears what a process with the same id may have left, because the copy fails on files that
    // already exist.
    fs::remove_all(dir);
    fs::copy(std::string(FG_FIXTURES_DIR) + "/driver", dir, fs::copy_options::recursive);
    // The raw string keeps the backslashes, so the file holds JSON escapes and the newline and
    // controls appear only when the content is read. The temporary stream closes at the end of the
    // statement, before the world opens the directory.
    std::ofstream(dir / "library" / "Spinner.json")
        << R"({"kind": "clip", "frames": 3, "labels": {"Spin\u000aend\u001b[8m\u202e": 1}})";
    {
        // The inner scope ends the world before its directory is removed.
        DriverWorld w(dir.string());
        Symbol forged;
        // This name holds the real characters and reaches the driver through the mixer, while the
        // label comes through the fixture's file, so both ways in are covered.
        forged.name = "Chirp\nend\x1b[8m";
        forged.def = SoundDef{"", 440, 60};
        w.stage->playSound(forged);
        int code = -1;
        // In the expected text a doubled backslash is one printed backslash. The one real "end"
        // line closes the tree; the one inside the label stays on its line as text. EXPECT rather
        // than ASSERT lets a failure still reach the clean-up.
        EXPECT_EQ(w.run("sounds\ntree spinner\nframe spinner\n", code),
            "sounds 1 Chirp\\u000aend\\u001b[8m\n"
            "clip spinner Spinner x=400 y=700 frame=1 label=Spin\\u000aend\\u001b[8m\\u202e\nend\n"
            "frame 1 Spin\\u000aend\\u001b[8m\\u202e\n");
    }
    fs::remove_all(dir);
}

// A line too long is refused with one error, without holding it, and the lines after it run.
TEST(Driver, ALineOverOneMebibyteIsRefusedAndTheDriverReadsOn)
{
    // Made of '#', so a line that fits is a comment and prints nothing. The newline does not count
    // towards the limit: with kMaxLineBytes at 1048576, this line fits and one more '#' is too
    // many.
    const std::string fits(kMaxLineBytes, '#');
    const struct {
        const char* what;
        std::string in;
        std::string out;
        int code;
    } cases[] = {
        {"a line of 1 MiB runs", "screen\n" + fits + "\nscreen\n", "screen Home 1\nscreen Home 1\n", 0},
        {"one byte more is refused", "screen\n" + fits + "#\nscreen\n",
            "screen Home 1\nerror: line longer than 1048576 bytes\nscreen Home 1\n", 1},
        {"so is a last line with no end", "screen\n" + fits + "screen",
            "screen Home 1\nerror: line longer than 1048576 bytes\n", 1},
        {"and a command written past the limit is not run",
            "click go_btn" + std::string(kMaxLineBytes, ' ') + "\nscreen\n",
            "error: line longer than 1048576 bytes\nscreen Home 1\n", 1},
    };
    // The padded click is the case to watch: its command is complete within the limit, yet the
    // next screen must still answer Home, which shows that the line was dropped whole and not cut
    // short and run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DriverWorld w;
        int code = -1;
        EXPECT_EQ(w.run(c.in, code), c.out);
        EXPECT_EQ(code, c.code);
    }
}

// Records what had been written at each flush, to show that every answer leaves before the next command.
class FlushLog : public std::stringbuf {
public:
    std::vector<std::string> flushed;

protected:
    // Called when the stream over this buffer is flushed. str() returns everything written so far,
    // so each entry contains the ones before it. Returning 0 reports success; -1 would put the
    // stream in a bad state.
    int sync() override
    {
        flushed.push_back(str());
        return 0;
    }
};

TEST(Driver, FlushesAfterEveryCommand)
{
    DriverWorld w;
    FlushLog log;
    std::ostream out(&log);
    // The comment line answers nothing, so three answers are expected from four lines.
    std::istringstream in("screen\n# quiet\nclick go_btn\nsounds\n");
    w.driver->run(in, out);
    // Cumulative, like the log: each entry is the output up to and including one more answer. A
    // driver that flushed only at the end would leave just the last of them.
    const std::vector<std::string> want{"screen Home 1\n", "screen Home 1\nok\n", "screen Home 1\nok\nsounds 0\n"};
    for (const auto& line : want) {
        // Looks for each text anywhere in the log, so extra flushes, such as one after the
        // comment, do no harm.
        EXPECT_NE(std::find(log.flushed.begin(), log.flushed.end(), line), log.flushed.end()) << line;
    }
}

} // namespace
} // namespace fg
