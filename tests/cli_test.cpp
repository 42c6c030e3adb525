// The program as a person starts it: its options, its exit codes and what it prints.
#include "app/app.hpp"
#include "guide/guide.hpp"
#include "lookup.hpp"
#include "platform/content/json.hpp"
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using fg::test::BinaryRun;

// Runs the program with its arguments and standard input; no shell sees either. Standard output goes to outTo
// when one is given, and is then not kept.
BinaryRun run(const std::vector<std::string>& args, const std::string& input = "", const std::string& outTo = "")
{
    fg::test::BinaryOptions options;
    options.argv = {FG_FIELDGUIDE};
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.input = input;
    options.outTo = outTo;
    return fg::test::runBinary(options);
}

// The lines as the program's errors: each starts with its name.
std::string prefixed(const std::string& lines)
{
    std::string out;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        out += "fieldguide: " + line + "\n";
    }
    return out;
}

const std::string kBroken = std::string(FG_FIXTURES_DIR) + "/broken";
const std::string kBrokenLines = "library/Broken.json: file: bad JSON at line 2, column 1: unexpected end of input\n"
                                 "library/Root.json: placement 1 'go': frames 1..3 out of range 1..2\n";

TEST(CommandLine, CheckContentPassesOnTheShippedContent)
{
    const BinaryRun r = run({"--check-content"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("content ok: ", 0), 0U) << r.out;
}

// Texts are measured with the window's font and layout, over their own box and over the shape they
// are written on; a text that fits says nothing.
const std::string kTextFit = std::string(FG_FIXTURES_DIR) + "/text_fit";
const std::string kTextFitLines =
    "library/TagCaption.json: text: \"Western Terrestrial Garter Snake of the...\" runs over its box: 2 lines 46.6 "
    "high in a box 26 high\n"
    "library/Word.json: text: \"Pneumonoultramicroscopicsilicovolcanocon...\" runs over its box: a line 479.7 wide "
    "in a box 200 wide\n"
    "library/Sheet.json: placement 3: text 'SheetEnd' runs over shape 'SheetBox': its lines reach y 106.6, the "
    "shape's inside ends at 98\n";

TEST(CommandLine, ABrokenContentIsOneLineAProblemAndExitCodeTwo)
{
    for (const auto& [dir, lines] : {std::pair{kBroken, kBrokenLines}, std::pair{kTextFit, kTextFitLines}}) {
        const BinaryRun check = run({"--check-content", dir});
        EXPECT_EQ(check.code, 2);
        EXPECT_EQ(check.out, lines);

        // The app itself refuses to start on it, with the same lines as its errors and nothing half-built.
        const BinaryRun app = run({"--headless", "--content", dir}, "screen\n");
        EXPECT_EQ(app.code, 2);
        EXPECT_EQ(app.err, prefixed(lines));
        EXPECT_EQ(app.out, "");
    }
}

TEST(CommandLine, TheDriverGoesOnAfterAnErrorAndEndsWithTheAppsCode)
{
    const BinaryRun failed = run({"--headless"}, "frobnicate\nscreen\n");
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, "error: unknown command 'frobnicate'\nscreen - 1\n");

    const BinaryRun exited = run({"--headless"}, "key 95\nclick options_mc/Exit_btn\nscreen\n");
    EXPECT_EQ(exited.code, 0);
    EXPECT_EQ(exited.out, "ok\nok\nexit 0\n");
}

// A folder of the test's own, removed with everything in it.
struct Scratch {
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() { std::filesystem::remove_all(dir); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    [[nodiscard]] std::string file(const std::string& name, const std::string& text) const
    {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fieldguide-cli-" + std::to_string(::getpid()));
};

TEST(CommandLine, HelpListsTheOptionsAndOptionsAreReadWholeAndInRange)
{
    const BinaryRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--content", "--headless", "--script", "--screenshot", "--text-boxes", "--bench-frames",
             "--frame-stats", "--check-content", "--dump-rows"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const std::string range = "fieldguide: --bench-frames needs a whole number from 1 to 100000, not ";
    const struct {
        std::vector<std::string> args;
        std::string err; // empty: accepted, and the driver answers
    } cases[] = {
        {{"--frame-stats"}, "fieldguide: --frame-stats needs the window and --script\n"},
        {{"--frobnicate"}, "fieldguide: unknown option --frobnicate; --help lists the options\n"},
        {{"--x\x1b[2J\nfieldguide: ok"},
            "fieldguide: unknown option --x\\u001b[2J\\u000afieldguide: ok; --help lists the options\n"},
        {{"--headless", "--content"}, "fieldguide: --content needs DIR; --help lists the options\n"},
        {{"--bench-frames", "99999999999999999999"}, range + "'99999999999999999999'\n"},
        {{"--bench-frames", "12abc"}, range + "'12abc'\n"},
        {{"--bench-frames", "1e9"}, range + "'1e9'\n"},
        {{"--bench-frames", "0"}, range + "'0'\n"},
        {{"--bench-frames", "100001"}, range + "'100001'\n"},
        {{"--bench-frames", "-3"}, range + "'-3'\n"},
        {{"--bench-frames", ""}, range + "''\n"},
        {{"--bench-frames", " 5"}, range + "' 5'\n"},
        {{"--headless", "--bench-frames", "1"}, ""},
        {{"--headless", "--bench-frames", "100000"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const BinaryRun r = run(c.args, "screen\n");
        EXPECT_EQ(r.code, c.err.empty() ? 0 : 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.err.empty() ? "screen - 1\n" : "");
    }
}

// The window and the driver read a script file the same way, before anything runs: a file that is no readable
// regular file, or is too large, or holds a line too long, is refused whole with one line.
TEST(CommandLine, AScriptIsARegularFileOfBoundedSizeAndLines)
{
    const Scratch scratch;
    const std::string longLine(std::size_t{1} << 20, '#');
    const std::string fifo = (scratch.dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = scratch.file("big", std::string((std::size_t{16} << 20) - 7, '\n') + "screen\n");
    const struct {
        std::string what;
        std::string script;
        std::string err; // empty: it runs
        std::string out;
    } cases[] = {
        {"a folder", scratch.dir.string(), "not a regular file", ""},
        {"a missing file", (scratch.dir / "nothing").string(), "No such file or directory", ""},
        {"a FIFO, with no writer to wait for", fifo, "not a regular file", ""},
        {"a device that never ends", "/dev/zero", "not a regular file", ""},
        {"a file one byte over 16 MiB", scratch.file("huge", std::string((std::size_t{16} << 20) + 1, '\n')),
            "larger than 16777216 bytes", ""},
        {"a file of 16 MiB", big, "", "screen - 1\n"},
        {"a line one byte over 1 MiB", scratch.file("long", "screen\n" + longLine + "#\nscreen\n"),
            "line 2 is longer than 1048576 bytes", ""},
        {"a line of 1 MiB", scratch.file("fits", "screen\n" + longLine + "\nscreen"), "", "screen - 1\nscreen - 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string err =
            c.err.empty() ? "" : "fieldguide: cannot read the script " + c.script + ": " + c.err + "\n";
        const BinaryRun headless = run({"--headless", "--script", c.script});
        EXPECT_EQ(headless.err, err);
        EXPECT_EQ(headless.code, c.err.empty() ? 0 : 1);
        EXPECT_EQ(headless.out, c.out);
        if (!c.err.empty()) {
            // The window reads its script before it looks for a display.
            fg::test::BinaryOptions window;
            window.argv = {FG_FIELDGUIDE, "--script", c.script};
            window.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
            const BinaryRun windowed = fg::test::runBinary(window);
            EXPECT_EQ(windowed.err, err);
            EXPECT_EQ(windowed.code, 1);
        }
    }
}

fg::json::Value dumpedRows()
{
    const BinaryRun r = run({"--dump-rows"});
    EXPECT_EQ(r.code, 0) << r.err;
    fg::json::Value dump;
    fg::json::Error error;
    EXPECT_TRUE(fg::json::parse(r.out, dump, error)) << error.line << ":" << error.column << " " << error.message;
    return dump;
}

// Output that cannot be written ends the run with one line and code 1, whatever wrote it.
TEST(CommandLine, OutputThatCannotBeWrittenSaysSoAndFails)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const Scratch scratch;
    const std::string script = scratch.file("script", "screen\n");
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"--dump-rows"}, ""},
        {{"--help"}, ""},
        {{"--check-content"}, ""},
        {{"--check-content", kBroken}, ""},
        {{"--headless"}, "screen\n"},
        {{"--headless"}, "key 95\nclick options_mc/Exit_btn\n"},
        {{"--headless", "--script", script}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back() + " " + c.input);
        const BinaryRun r = run(c.args, c.input, "/dev/full");
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "fieldguide: cannot write to standard output\n");
    }
}

// With SIGPIPE ignored, a driver whose reader has gone stops at the first answer it cannot write, and reads no
// more of its input: what it left unread is left in the file it shares with the shell.
TEST(CommandLine, ADriverWhoseReaderHasGoneStopsAtOnce)
{
    std::string input;
    for (int i = 0; i < 1000000; ++i) {
        input += "screen\n";
    }
    fg::test::BinaryOptions o;
    o.argv = {
        "/bin/sh", "-c", "trap '' PIPE; { \"$0\" --headless; echo \"code $?\" >&2; } | true; wc -c", FG_FIELDGUIDE};
    o.input = input;
    const BinaryRun r = fg::test::runBinary(o);
    EXPECT_EQ(r.err, "fieldguide: cannot write to standard output\ncode 1\n");
    EXPECT_GT(std::stoul(r.out.empty() ? "0" : r.out), input.size() / 2) << "bytes left unread";
}

// Every class the app binds is the class of one dumped row, but the bird ID clip, which has none.
TEST(CommandLine, DumpRowsGivesEveryBoundClassItsRowOnce)
{
    const fg::json::Value dump = dumpedRows();
    ASSERT_TRUE(dump.isObject());
    std::multiset<std::string> dumped = {"BirdIDSlider_39"};
    for (const auto& [family, rows] : dump.object()) {
        ASSERT_TRUE(rows.isArray()) << family;
        for (const fg::json::Value& row : rows.array()) {
            for (const char* key : {"class", "page_class", "panel_class"}) {
                if (const fg::json::Value* name = row.find(key)) {
                    dumped.insert(name->string());
                }
            }
        }
    }
    fg::Registry registry;
    fg::registerApp(registry);
    std::multiset<std::string> registered;
    for (const auto& [className, needs] : registry.needs()) {
        registered.insert(className);
    }
    EXPECT_EQ(dumped, registered);
}

// A key of a dumped row; a row without it fails the test rather than crashing it.
const fg::json::Value& field(
    const fg::json::Value& row, std::string_view key, fg::test::Where where = fg::test::Where::current())
{
    const fg::json::Value* v = row.find(key);
    if (v == nullptr) {
        fg::test::failTest("no '" + std::string(key) + "' in " + row.dump(), where);
    }
    return *v;
}

// The generator lays the content out from the dumped rows, and its check fails when one of them changes; here one
// page row shows that a row of the code arrives with its values.
TEST(CommandLine, DumpRowsPrintsAPageRowWithItsValues)
{
    const fg::json::Value dump = dumpedRows();
    const fg::SpeciesPageRow& row = fg::kEveryClassPageTables[0]->pages.front().front();
    const fg::json::Value* dumped = nullptr;
    for (const fg::json::Value& candidate : field(dump, "species_pages").array()) {
        if (field(candidate, "page_class").string() == row.pageClass) {
            dumped = &candidate;
        }
    }
    ASSERT_NE(dumped, nullptr) << "no dumped row of " << row.pageClass;
    EXPECT_EQ(field(*dumped, "screen").string(), row.screen);
    EXPECT_EQ(field(*dumped, "frames").integer(), row.frames);
    EXPECT_EQ(field(*dumped, "return_button").string(), row.returnButton);
    EXPECT_EQ(field(*dumped, "return_label").string(), row.returnLabel);
    const auto& desc = field(*dumped, "desc").array();
    ASSERT_EQ(desc.size(), 2U);
    EXPECT_EQ(desc[0].integer(), row.descUpper);
    EXPECT_EQ(desc[1].integer(), row.descLower);
}

} // namespace
