#include "platform/diag/report.hpp"
#include "platform/sdl/sdl_mixer.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace fg {
namespace {

Symbol tone(const char* name, double hz, double seconds)
{
    Symbol s;
    s.name = name;
    s.def = SoundDef{"", hz, seconds};
    return s;
}

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::int16_t sample(const std::vector<unsigned char>& b, std::size_t i)
{
    return static_cast<std::int16_t>(b[44 + 2 * i] | b[45 + 2 * i] << 8);
}

TEST(ToneWav, IsAMonoWaveOfTheLengthAskedForThatStartsAndEndsQuietly)
{
    const auto wav = toneWav(440, 0.5, 8000);
    ASSERT_EQ(wav.size(), 44U + 2 * 4000);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le32(wav, 24), 8000U) << "sample rate";
    EXPECT_EQ(le32(wav, 40), 8000U) << "data bytes";
    EXPECT_EQ(sample(wav, 0), 0);
    EXPECT_LT(std::abs(sample(wav, 3999)), 200);
    int peak = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < 4000; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sample(wav, i))));
        crossings += (sample(wav, i - 1) < 0) != (sample(wav, i) < 0) ? 1 : 0;
    }
    EXPECT_GT(peak, 5000);
    EXPECT_LT(peak, 32767) << "never clips";
    EXPECT_NEAR(crossings, 440, 4) << "440 Hz crosses zero twice a cycle over half a second";
}

// With no audio device the mixer is silent but keeps the same account of what plays.
class SilentMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        ASSERT_EQ(SDL_Init(0), 0);
        mixer_ = std::make_unique<SdlMixer>(".");
        const CapturedReports reports;
        const bool opened = mixer_->open();
        const std::string err = reports.text();
        ASSERT_FALSE(opened);
        EXPECT_EQ(err.rfind("no sound: ", 0), 0U) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    void TearDown() override
    {
        mixer_.reset();
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
    std::unique_ptr<SdlMixer> mixer_;
};

TEST_F(SilentMixerTest, TimesEachSoundByItsLength)
{
    const Symbol call = tone("Call", 880, 0.5);
    const Symbol song = tone("Song", 440, 1.0);
    mixer_->play(call);
    mixer_->play(song);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Call", "Song"}));
    mixer_->advance(0.5);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Song"}));
    mixer_->advance(0.5);
    EXPECT_TRUE(mixer_->playing().empty());
}

TEST_F(SilentMixerTest, StopAllSilencesEverySoundAtOnceAndLaterSoundsPlay)
{
    const Symbol call = tone("Call", 880, 5);
    mixer_->play(call);
    mixer_->play(call);
    mixer_->stopAll();
    EXPECT_TRUE(mixer_->playing().empty());
    mixer_->play(call);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Call"}));
}

// The dummy driver of SDL stands in for a sound card: sounds really go through the mixer.
class AudibleMixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(0), 0);
        mixer_ = std::make_unique<SdlMixer>(std::string(FG_WINDOW_FIXTURES) + "/sounds");
        ASSERT_TRUE(mixer_->open());
    }
    void TearDown() override
    {
        mixer_.reset();
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
    std::unique_ptr<SdlMixer> mixer_;
};

TEST_F(AudibleMixerTest, PlaysTonesAndFilesAndStopsThemAllAtOnce)
{
    ASSERT_TRUE(mixer_->audible());
    const Symbol probe = tone("probe", 440, 60);
    Symbol file;
    file.name = "Chirp";
    file.def = SoundDef{"chirp.wav", 0, 60};
    mixer_->play(probe);
    mixer_->play(file);
    mixer_->advance(1.0 / 24);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"probe", "Chirp"}));
    mixer_->stopAll();
    EXPECT_TRUE(mixer_->playing().empty());
}

TEST_F(AudibleMixerTest, ASoundThatCannotBeReadIsTimedByItsLength)
{
    Symbol broken;
    broken.name = "Broken";
    broken.def = SoundDef{"not_a_sound.wav", 0, 0.5};
    const CapturedReports reports;
    mixer_->play(broken);
    mixer_->play(broken);
    const std::string err = reports.text();
    EXPECT_EQ(err.rfind("cannot play sound not_a_sound.wav: ", 0), 0U) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Broken", "Broken"}));
    mixer_->advance(0.5);
    EXPECT_TRUE(mixer_->playing().empty());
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
        ASSERT_TRUE(mixer.open());
        EXPECT_EQ(mixer.playing(), (std::vector<std::string>{"Early"}));
        mixer.stopAll();
        EXPECT_TRUE(mixer.playing().empty());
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
        EXPECT_FALSE(mixer.open());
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
