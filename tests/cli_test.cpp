// The program as a person starts it: its options, its exit codes and what it prints.
#include "app/app.hpp"
#include "guide/guide.hpp"
#include "platform/content/json.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with its arguments and standard input; no shell sees the input.
Outcome run(const std::string& args, const std::string& input = "")
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("fieldguide-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in") << input;
    const std::string cmd = std::string("'") + FG_FIELDGUIDE + "' " + args + " <'" + (dir / "in").string() + "' >'" +
        (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    fs::remove_all(dir);
    return r;
}

const std::string kBroken = std::string(FG_FIXTURES_DIR) + "/broken";
const std::string kBrokenLines = "library/Broken.json: file: bad JSON at line 2, column 1: unexpected end of input\n"
                                 "library/Root.json: placement 1 'go': frames 1..3 out of range 1..2\n";

TEST(CommandLine, CheckContentPassesOnTheShippedContent)
{
    const Outcome r = run("--check-content");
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
        const Outcome check = run("--check-content '" + dir + "'");
        EXPECT_EQ(check.code, 2);
        EXPECT_EQ(check.out, lines);

        // The app itself refuses to start on it, with the same lines and nothing half-built.
        const Outcome app = run("--headless --content '" + dir + "'", "screen\n");
        EXPECT_EQ(app.code, 2);
        EXPECT_EQ(app.err, lines);
        EXPECT_EQ(app.out, "");
    }
}

TEST(CommandLine, TheDriverGoesOnAfterAnErrorAndEndsWithTheAppsCode)
{
    const Outcome failed = run("--headless", "frobnicate\nscreen\n");
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, "error: unknown command 'frobnicate'\nscreen - 1\n");

    const Outcome exited = run("--headless", "key 95\nclick options_mc/Exit_btn\nscreen\n");
    EXPECT_EQ(exited.code, 0);
    EXPECT_EQ(exited.out, "ok\nok\nexit 0\n");
}

TEST(CommandLine, HelpListsTheOptionsAndAnUnknownOptionIsRefused)
{
    const Outcome help = run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option :
        {"--content", "--headless", "--script", "--screenshot", "--frame-stats", "--check-content"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const Outcome stats = run("--frame-stats");
    EXPECT_EQ(stats.code, 1);
    EXPECT_EQ(stats.err, "fieldguide: --frame-stats needs the window and --script\n");
    const Outcome bad = run("--frobnicate");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("unknown option --frobnicate"), std::string::npos);
}

fg::json::Value dumpedRows()
{
    const Outcome r = run("--dump-rows");
    EXPECT_EQ(r.code, 0) << r.err;
    fg::json::Value dump;
    fg::json::Error error;
    EXPECT_TRUE(fg::json::parse(r.out, dump, error)) << error.line << ":" << error.column << " " << error.message;
    return dump;
}

// Every class the app binds is the class of one dumped row, but the root and the bird ID clip, which have none.
TEST(CommandLine, DumpRowsGivesEveryBoundClassItsRowOnce)
{
    const fg::json::Value dump = dumpedRows();
    ASSERT_TRUE(dump.isObject());
    std::multiset<std::string> dumped = {"AppRoot", "BirdIDSlider_39"};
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

// The generator builds the content from these rows: each row of the code once, with its values.
TEST(CommandLine, DumpRowsPrintsEveryPageAndPanelRowAsJson)
{
    const fg::json::Value dump = dumpedRows();
    auto rowsOf = [&](std::string_view family, std::string_view key) {
        std::map<std::string, const fg::json::Value*> rows;
        const fg::json::Value* list = dump.find(family);
        if (list == nullptr || !list->isArray()) {
            ADD_FAILURE() << "no family " << family;
            return rows;
        }
        for (const fg::json::Value& row : list->array()) {
            const fg::json::Value* name = row.find(key);
            EXPECT_TRUE(name != nullptr && rows.emplace(name->string(), &row).second)
                << family << " row " << row.dump();
        }
        return rows;
    };
    auto integer = [](const fg::json::Value& row, std::string_view key, std::size_t at = 0) {
        const fg::json::Value* v = row.find(key);
        return v == nullptr ? -1 : v->isArray() ? v->array().at(at).integer() : v->integer();
    };
    auto text = [](const fg::json::Value& row, std::string_view key) {
        const fg::json::Value* v = row.find(key);
        return v == nullptr || v->type() == fg::json::Type::Null ? std::string() : v->string();
    };

    const auto pages = rowsOf("species_pages", "page_class");
    const auto panels = rowsOf("cultural_panels", "panel_class");
    std::size_t pageRows = 0;
    std::size_t panelRows = 0;
    for (const fg::PageTables* tables : fg::kEveryClassPageTables) {
        for (auto table : tables->pages) {
            for (const fg::SpeciesPageRow& row : table) {
                SCOPED_TRACE(std::string(row.pageClass));
                ++pageRows;
                ASSERT_EQ(pages.count(std::string(row.pageClass)), 1U);
                const fg::json::Value& dumped = *pages.at(std::string(row.pageClass));
                EXPECT_EQ(text(dumped, "screen"), row.screen);
                EXPECT_EQ(integer(dumped, "frames"), row.frames);
                EXPECT_EQ(text(dumped, "return_button"), row.returnButton);
                EXPECT_EQ(text(dumped, "return_label"), row.returnLabel);
                EXPECT_EQ(integer(dumped, "desc", 0), row.descUpper);
                EXPECT_EQ(integer(dumped, "desc", 1), row.descLower);
                EXPECT_EQ(text(dumped, "song"), row.songButton);
                EXPECT_EQ(text(dumped, "track_label"), row.trackLabel);
                const fg::PageStatus& s = row.status;
                EXPECT_EQ(text(dumped, "still_status"), s.scrolls() ? "" : s.content);
                EXPECT_EQ(dumped.find("status_button")->boolean(), s.button);
                if (s.scrolls()) {
                    const auto& status = dumped.find("status")->array();
                    ASSERT_EQ(status.size(), 4U);
                    EXPECT_EQ(status[0].string(), s.content);
                    EXPECT_EQ(status[1].string(), fg::statusSuffix(s.state));
                    EXPECT_EQ(status[2].integer(), s.upper);
                    EXPECT_EQ(status[3].integer(), s.lower);
                } else {
                    EXPECT_EQ(dumped.find("status")->type(), fg::json::Type::Null);
                }
            }
        }
        for (const fg::CulturalPanelRow& panel : tables->panels) {
            ++panelRows;
            ASSERT_EQ(panels.count(std::string(panel.panelClass)), 1U) << panel.panelClass;
            EXPECT_EQ(text(*panels.at(std::string(panel.panelClass)), "screen"), panel.screen);
            EXPECT_EQ(integer(*panels.at(std::string(panel.panelClass)), "lower"), panel.lower);
        }
    }
    EXPECT_EQ(pages.size(), pageRows) << "a dumped page row the code does not have";
    EXPECT_EQ(panels.size(), panelRows) << "a dumped panel row the code does not have";
}

} // namespace
