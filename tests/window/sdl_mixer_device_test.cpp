// The mixer and the app on a device that SDL writes into a pipe, and sounds asked for before a device opens.
#include "mixer_fixture.hpp"
#include "platform/diag/report.hpp"
#include "platform/sdl/sdl_mixer.hpp"

#include "run_app.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fg {
namespace {

using namespace test;

constexpr std::size_t kBuffer = 1024; // frames the mixer gives the device at a time

// SDL's disk driver writes what the device is given into a pipe that the test reads: what a person
// would hear, and when.
class DiskMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string device = dir_.file("device").string();
        ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
        reader_ = ::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader_, 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
        ASSERT_EQ(SDL_Init(0), 0);
        mixer_ = std::make_unique<SdlMixer>(".");
        ASSERT_TRUE(mixer_->open(kPatience));
        listen(0.1); // the silence mixed before the device first comes to rest
    }
    void TearDown() override
    {
        mixer_.reset();
        close(reader_);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        SDL_Quit();
    }
    // The left channel of every frame the device is given over the next `seconds`.
    std::vector<std::int16_t> listen(double seconds)
    {
        std::vector<unsigned char> bytes;
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
            pollfd p{reader_, POLLIN, 0};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
            if (poll(&p, 1, static_cast<int>(ms) + 1) <= 0) {
                continue;
            }
            unsigned char buffer[4096];
            const ssize_t got = read(reader_, buffer, sizeof buffer);
            bytes.insert(bytes.end(), buffer, buffer + std::max<ssize_t>(got, 0));
        }
        std::vector<std::int16_t> left;
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            left.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
        }
        return left;
    }
    // The frames from the first sound to the last, or 0 for silence.
    static std::size_t heardSpan(const std::vector<std::int16_t>& frames)
    {
        const auto loud = [](std::int16_t s) { return s != 0; };
        const auto first = std::find_if(frames.begin(), frames.end(), loud);
        if (first == frames.end()) {
            return 0;
        }
        const auto last = std::find_if(frames.rbegin(), frames.rend(), loud);
        return static_cast<std::size_t>(last.base() - first);
    }
    test::TempDir dir_;
    int reader_ = -1;
    std::unique_ptr<SdlMixer> mixer_;
};

TEST_F(DiskMixerTest, TheDeviceIsGivenNothingWhileNoSoundPlaysAndASoundFromItsFirstSample)
{
    EXPECT_TRUE(listen(0.3).empty()) << "a device at rest";
    const Symbol call = tone("Call", 1000, 0.1);
    mixer_->play(call);
    const auto heard = listen(0.4);
    const auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, heard.end()) << "nothing heard of " << heard.size() << " frames";
    EXPECT_LT(std::abs(*first), 100) << "the tone's soft start is heard";
    EXPECT_NEAR(static_cast<double>(heardSpan(heard)), 4410, 2) << "a tenth of a second at 44.1 kHz";
    mixer_->advance(0.1);
    listen(0.1);
    EXPECT_TRUE(listen(0.3).empty()) << "at rest again once the sound has ended";
}

TEST_F(DiskMixerTest, StopAllSilencesTheDeviceAndTheNextSoundIsHeardAlone)
{
    const Symbol probe = tone("probe", 440, 60);
    const Symbol click = tone("Click", 1000, 0.05);
    mixer_->play(probe);
    mixer_->play(probe);
    ASSERT_GT(heardSpan(listen(0.2)), 0U);
    mixer_->stopAll();
    listen(0.1);
    EXPECT_TRUE(listen(0.3).empty()) << "nothing is mixed once every sound is stopped";
    mixer_->play(click);
    // The disk driver holds back the last buffer it was given, a probe's, until it is given the next.
    const std::size_t span = heardSpan(listen(0.5));
    EXPECT_GE(span + 4, 2205U) << "the tone's softest samples round to 0";
    EXPECT_LE(span, 2205U + kBuffer) << "the click alone, not the probes again";
}

// The app in its window with SDL's disk driver writing into a pipe the test holds: a device that
// blocks on open while the pipe has no reader, and that stops taking samples once the pipe is full.
class StuckDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::haveDisplay()) << "no display: run the window tests under Xvfb";
        ASSERT_EQ(mkfifo(device_.c_str(), 0600), 0);
    }
    void TearDown() override
    {
        if (reader_ >= 0) {
            close(reader_);
        }
    }
    // Plays the first sound for the frames given, saying each frame which sounds play, then ends.
    test::AppRun run(const std::vector<std::string>& sounds, int frames)
    {
        std::string script;
        for (const std::string& s : sounds) {
            script += "play " + s + "\n";
        }
        for (int i = 0; i < frames; ++i) {
            script += "sounds\n";
        }
        std::ofstream(dir_.file("script.txt")) << script;
        test::BinaryOptions o;
        o.argv = {FG_FIELDGUIDE, "--script", dir_.file("script.txt").string(), "--screenshot",
            dir_.file("shot.png").string()};
        o.env = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", device_}};
        o.timeout = std::chrono::seconds(20);
        return test::runBinary(o);
    }
    static std::string lastLine(const std::string& out)
    {
        const auto end = out.find_last_not_of('\n');
        return end == std::string::npos ? "" : out.substr(out.rfind('\n', end) + 1, end - out.rfind('\n', end));
    }
    test::TempDir dir_;
    std::string device_ = dir_.file("device").string();
    int reader_ = -1;
};

TEST_F(StuckDeviceTest, ADeviceThatDoesNotOpenHoldsNeitherTheFramesNorTheSoundsNorTheExit)
{
    // 40 frames at 24 a second: the app waits more than a second for the device.
    const test::AppRun app = run({"Tone550Hz"}, 40);
    ASSERT_FALSE(app.timedOut) << "the app hung";
    EXPECT_EQ(app.code, 0) << app.err;
    EXPECT_TRUE(std::filesystem::exists(dir_.file("shot.png")));
    EXPECT_NE(app.out.find("sounds 1 Tone550Hz\n"), std::string::npos) << app.out;
    EXPECT_EQ(lastLine(app.out), "sounds 0") << "a sound of 0.8 s ends by its length";
    EXPECT_EQ(app.err, "fieldguide: no sound yet: the audio device has not opened within a second\n");
}

TEST_F(StuckDeviceTest, ADeviceThatStopsTakingSamplesHoldsNeitherTheSoundsNorTheExit)
{
    reader_ = ::open(device_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); // and never read
    ASSERT_GE(reader_, 0);
    // The pipe is full a third of a second into the sounds, before the tone has played out.
    const test::AppRun app = run({"", "Tone550Hz"}, 40);
    ASSERT_FALSE(app.timedOut) << "the app hung";
    EXPECT_EQ(app.code, 0) << app.err;
    EXPECT_NE(app.out.find("sounds 2 probe Tone550Hz\n"), std::string::npos) << app.out;
    EXPECT_EQ(lastLine(app.out), "sounds 1 probe") << "the tone ends by its length";
    EXPECT_EQ(app.err, "fieldguide: the audio device did not close; leaving it\n");
}

TEST(DeferredMixer, SoundsAskedForBeforeTheDeviceOpensStartOnceItDoes)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlMixer mixer(".");
        const Symbol early = tone("Early", 440, 60);
        const Symbol brief = tone("Brief", 440, 0.02);
        mixer.play(early);
        mixer.play(brief);
        mixer.advance(0.05);
        EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"Early"}));
        ASSERT_TRUE(mixer.open(kPatience));
        EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"Early"}));
        mixer.stopAll();
        EXPECT_TRUE(mixer.playing().empty());
    }
    unsetenv("SDL_AUDIODRIVER");
    SDL_Quit();
}

bool stderrShut()
{
    struct stat err { };
    struct stat null { };
    return fstat(STDERR_FILENO, &err) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(err.st_mode) &&
        err.st_rdev == null.st_rdev;
}

// The device's libraries are kept quiet while it opens, and only then: the main loop may not ask again for a while.
TEST(DeferredMixer, StandardErrorIsGivenBackOnceTheDeviceHasOpenedWithoutBeingAskedAgain)
{
    if (stderrShut()) {
        GTEST_SKIP() << "standard error is /dev/null already";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlMixer mixer(".");
        mixer.open();
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (stderrShut() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(stderrShut());
        EXPECT_TRUE(mixer.open(kPatience));
    }
    unsetenv("SDL_AUDIODRIVER");
    SDL_Quit();
}

TEST(DeferredMixer, WithoutADeviceSoundsAskedForBeforeStayTimedAndItIsSaidOnce)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlMixer mixer(".");
        const Symbol early = tone("Early", 440, 1.0);
        mixer.play(early);
        const CapturedReports reports;
        EXPECT_FALSE(mixer.open(kPatience));
        const std::string err = reports.text();
        EXPECT_EQ(err.rfind("no sound: ", 0), 0U) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"Early"}));
        mixer.advance(1.0);
        EXPECT_TRUE(mixer.playing().empty());
    }
    unsetenv("SDL_AUDIODRIVER");
    SDL_Quit();
}

} // namespace
} // namespace fg
