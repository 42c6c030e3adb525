// The program as a person starts it: its options, its exit codes and what it prints.
#include "app/app.hpp"
#include "guide/guide.hpp"
#include "lookup.hpp"
#include "platform/content/json.hpp"
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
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

TEST(CommandLine, HelpListsTheOptionsAndAnUnknownOptionIsRefused)
{
    const BinaryRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* option :
        {"--content", "--headless", "--script", "--screenshot", "--frame-stats", "--check-content"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const BinaryRun stats = run({"--frame-stats"});
    EXPECT_EQ(stats.code, 1);
    EXPECT_EQ(stats.err, "fieldguide: --frame-stats needs the window and --script\n");
    const BinaryRun bad = run({"--frobnicate"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("unknown option --frobnicate"), std::string::npos);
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

TEST(CommandLine, DumpRowsThatCannotBeWrittenSaysSoAndFails)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const BinaryRun r = run({"--dump-rows"}, "", "/dev/full");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "fieldguide: cannot write the rows to standard output\n");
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
