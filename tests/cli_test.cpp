// The program as a person starts it: its options, its exit codes and what it prints.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

TEST(CommandLine, ABrokenContentIsOneLineAProblemAndExitCodeTwo)
{
    const Outcome check = run("--check-content '" + kBroken + "'");
    EXPECT_EQ(check.code, 2);
    EXPECT_EQ(check.out, kBrokenLines);

    // The app itself refuses to start on it, with the same lines and nothing half-built.
    const Outcome app = run("--headless --content '" + kBroken + "'", "screen\n");
    EXPECT_EQ(app.code, 2);
    EXPECT_EQ(app.err, kBrokenLines);
    EXPECT_EQ(app.out, "");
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
    for (const char* option : {"--content", "--headless", "--script", "--screenshot", "--check-content"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const Outcome bad = run("--frobnicate");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("unknown option --frobnicate"), std::string::npos);
}

} // namespace
