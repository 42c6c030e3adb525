// The platform services: the recording mixer and the desktop browser.
#include "platform/diag/report.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"
#include "temp_dir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fg {
namespace {

namespace fs = std::filesystem;

Symbol sound(const char* name, double length)
{
    Symbol s;
    s.name = name;
    s.def = SoundDef{"", 440, length};
    return s;
}

TEST(RecordingMixer, SoundsEndAfterTheirLength)
{
    const Symbol shortOne = sound("short", 0.5);
    const Symbol longOne = sound("long", 2);
    RecordingMixer mixer;
    mixer.play(shortOne);
    mixer.play(longOne);
    mixer.play(shortOne);
    EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"short", "long", "short"}));

    // Frames of 1/24 s add up to a little less or more than half a second: the sound ends on frame 12.
    for (int frame = 1; frame <= 11; ++frame) {
        mixer.advance(1.0 / 24);
    }
    EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"short", "long", "short"}));
    mixer.advance(1.0 / 24);
    EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"long"}));
    mixer.advance(1.5);
    EXPECT_TRUE(mixer.playing().empty());
}

TEST(RecordingMixer, StopAllSilencesEverySoundAndLaterOnesPlay)
{
    const Symbol a = sound("a", 10);
    const Symbol b = sound("b", 10);
    RecordingMixer mixer;
    mixer.play(a);
    mixer.play(b);
    mixer.stopAll();
    EXPECT_TRUE(mixer.playing().empty());
    EXPECT_EQ(mixer.stopAllCount(), 1);
    mixer.play(b);
    EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"b"}));
}

// Waits for every child of this process to end: the browser starts its program and does not wait.
void waitForChildren()
{
    int status = 0;
    while (waitpid(-1, &status, 0) > 0) { }
}

TEST(DesktopBrowser, MissingProgramReportsOneLineAndReturns)
{
    DesktopBrowser browser("/nonexistent/fg-no-such-opener");
    const CapturedReports reports;
    browser.open("https://example.org/", "_blank");
    const std::string err = reports.text();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("/nonexistent/fg-no-such-opener"), std::string::npos) << err;
    EXPECT_NE(err.find("https://example.org/"), std::string::npos) << err;
}

TEST(DesktopBrowser, AddressArrivesAsOneArgumentUnchanged)
{
    const std::vector<std::string> addresses{
        "https://example.org/Submit/index.php",
        "https://maps.example.org/?z=11&t=k&ll=0.0,0.0",
        "https://example.org/a b?q=\"quoted\"&r='single';rm -rf /tmp/nothing $(id) `id` | cat",
    };
    for (const auto& address : addresses) {
        test::TempDir dir;
        const fs::path script = dir.file("opener");
        const fs::path out = dir.file("argv");
        {
            std::ofstream s(script);
            s << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out.string() << "'\n"
              << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string() << "'; done\n";
        }
        fs::permissions(script, fs::perms::owner_all);
        {
            DesktopBrowser browser(script.string());
            browser.open(address, "_blank");
            waitForChildren();
        }
        std::ifstream in(out);
        std::stringstream got;
        got << in.rdbuf();
        EXPECT_EQ(got.str(), "1\n" + address + "\n");
    }
}

// With no browser installed the opener complains at length and fails: none of it reaches the terminal, and the
// app's one line about it comes as soon as the opener has ended, from a poll that never waits for it.
TEST(DesktopBrowser, AFailingOpenerIsSilencedAndReportedInOneLineOnceItEnds)
{
    test::TempDir dir;
    const fs::path script = dir.file("xdg-open");
    const fs::path go = dir.file("go"); // the opener waits on it until the test has polled once
    const fs::path streams = dir.file("streams"); // where the opener's standard streams lead
    ASSERT_EQ(mkfifo(go.c_str(), 0600), 0);
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nled=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
          << "printf '%s\\n' \"$led\" > '" << streams.string() << "'\n"
          << "read line < '" << go.string() << "'\n";
        for (int i = 1; i <= 17; ++i) {
            s << "echo 'opener: line " << i << "'\necho 'opener: error " << i << "' >&2\n";
        }
        s << "exit 3\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string saved = path != nullptr ? path : "";
    setenv("PATH", (dir.path().string() + ":" + saved).c_str(), 1);

    DesktopBrowser browser; // finds the opener by its name on PATH, as it finds xdg-open
    const CapturedReports reports;
    browser.open("https://example.org/form", "_blank");
    const int atOnce = browser.poll();
    std::ofstream(go) << "go\n";
    // Waits for the opener to end and leaves it for the browser's poll to collect.
    siginfo_t info{};
    const int waited = waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
    const int ended = browser.poll();
    setenv("PATH", saved.c_str(), 1);
    std::ifstream in(streams);
    std::stringstream led;
    led << in.rdbuf();

    EXPECT_EQ(atOnce, 0) << "the poll does not wait for an opener that is still running";
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(led.str(), "/dev/null\n/dev/null\n/dev/null\n") << "its input, output and error";
    EXPECT_EQ(reports.text(), "cannot open https://example.org/form: xdg-open ended with code 3\n");
}

} // namespace
} // namespace fg
