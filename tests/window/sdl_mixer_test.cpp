// The mixer on its own: the tone it makes, and its account of what plays with no device and with SDL's dummy one.
#include "mixer_fixture.hpp"
#include "platform/content/media_check.hpp"
#include "platform/diag/report.hpp"
#include "platform/sdl/sdl_mixer.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fg {
namespace {

using namespace test;

// Reads four bytes, lowest first. The top byte is made unsigned before its shift, as a set high
// bit would otherwise land in the sign bit of an int.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The samples follow the 44-byte header, two bytes each with the low one first: sample 0 is bytes
// 44 and 45.
std::int16_t sample(const std::vector<unsigned char>& b, std::size_t i)
{
    return static_cast<std::int16_t>(b[44 + 2 * i] | b[45 + 2 * i] << 8);
}

TEST(ToneWav, IsAMonoWaveOfTheLengthAskedForThatStartsAndEndsQuietly)
{
    const auto wav = toneWav(440, 0.5, 8000);
    // Half a second at 8000 Hz is 4000 samples of two bytes. The data is therefore 8000 bytes
    // long, the same number as the sample rate by coincidence.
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
        // Counts sign changes between neighbouring samples, with 0 counted as positive. Half a
        // second of 440 Hz is 220 cycles, so 440 changes.
        crossings += (sample(wav, i - 1) < 0) != (sample(wav, i) < 0) ? 1 : 0;
    }
    EXPECT_GT(peak, 5000);
    EXPECT_LT(peak, 32767) << "never clips";
    EXPECT_NEAR(crossings, 440, 4) << "440 Hz crosses zero twice a cycle over half a second";
}

// A mono 16-bit FLAC at 44.1 kHz of `frames` frames of silence, in blocks of 4096, whose stream
// information says it has `claimed` frames.
std::string silentFlac(std::uint64_t claimed, std::uint64_t frames)
{
    constexpr std::uint32_t kBlock = 4096;
    std::string out = "fLaC";
    // Writes a number in the given count of bytes, highest first, as FLAC wants: put(34, 3) gives
    // 00 00 22.
    const auto put = [&out](std::uint64_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) {
            // Bytes past the eighth are zero: a 64-bit value has none to give.
            out.push_back(static_cast<char>(i < 8 ? v >> (8 * i) : 0));
        }
    };
    put(0x80, 1); // the last block of metadata: the stream information
    put(34, 3);
    put(kBlock, 2);
    put(kBlock, 2);
    put(0, 6); // frame sizes not known
    // The rate sits from bit 44 up, the channel count less one in the three bits from 41 (0 here),
    // the sample size less one from bit 36, and the frame count below that. `claimed` must
    // therefore stay under 2^36.
    put(std::uint64_t{44100} << 44 | std::uint64_t{15} << 36 | claimed, 8); // rate, 1 channel, 16 bits
    put(0, 8); // no signature
    put(0, 8);
    // A bitwise checksum, highest bit first and starting from 0, over everything from `from` to
    // the end of the string. `bits` sets its width and must be at least 8, since each byte is
    // lined up with the top of the register.
    const auto crc = [](const std::string& bytes, std::size_t from, int bits, unsigned poly) {
        unsigned c = 0;
        const unsigned top = 1U << (bits - 1);
        const unsigned mask = (1U << bits) - 1;
        for (std::size_t i = from; i < bytes.size(); ++i) {
            c ^= static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << (bits - 8);
            for (int k = 0; k < 8; ++k) {
                c = (c & top) != 0 ? ((c << 1) ^ poly) & mask : (c << 1) & mask;
            }
        }
        return c;
    };
    // Only whole blocks are written, so the length rounds up: 60 seconds, 2646000 frames, become
    // 646 blocks or 2646016 frames.
    for (std::uint64_t n = 0; n * kBlock < frames; ++n) {
        const std::size_t start = out.size();
        put(0xfff8, 2); // fixed block sizes
        put(0xc9, 1); // 4096 frames, 44.1 kHz
        put(0x08, 1); // one channel, 16 bits
        // Block 200, for example, is coded as c3 88. Four hours need 155040 blocks, which reaches
        // the four-byte form.
        if (n < 0x80) { // the frame's number, coded as UTF-8 codes
            put(n, 1);
        } else if (n < 0x800) {
            put(0xc0 | n >> 6, 1);
            put(0x80 | (n & 0x3f), 1);
        } else if (n < 0x10000) {
            put(0xe0 | n >> 12, 1);
            put(0x80 | ((n >> 6) & 0x3f), 1);
            put(0x80 | (n & 0x3f), 1);
        } else {
            put(0xf0 | n >> 18, 1);
            put(0x80 | ((n >> 12) & 0x3f), 1);
            put(0x80 | ((n >> 6) & 0x3f), 1);
            put(0x80 | (n & 0x3f), 1);
        }
        // Covers the block's header so far. It has to be in place before the 16-bit checksum
        // below, which runs over the whole block, this byte included.
        put(crc(out, start, 8, 0x07), 1);
        // One byte of subframe header and one 16-bit value stand for all 4096 samples, so a block
        // takes at most 14 bytes and hours of silence stay a small file.
        put(0, 3); // a constant subframe of 0
        put(crc(out, start, 16, 0x8005), 2);
    }
    return out;
}

// The highest memory use of the whole process so far, in kB on Linux. It never falls, so only its
// growth across a step says something about that step.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// With no audio device the mixer is silent but keeps the same account of what plays.
class SilentMixerTest : public ::testing::Test {
protected:
    // SDL_Init(0) starts no subsystem, so the unknown driver is first met in open(). The reports
    // are captured before that call, which must fail with a single line and leave the mixer
    // usable.
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        ASSERT_EQ(SDL_Init(0), 0);
        mixer_ = std::make_unique<SdlMixer>(".");
        const CapturedReports reports;
        const bool opened = mixer_->open(kPatience);
        const std::string err = reports.text();
        ASSERT_FALSE(opened);
        EXPECT_EQ(err.rfind("no sound: ", 0), 0U) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    void TearDown() override
    {
        // The mixer goes before SDL_Quit, so that it is not left to clean up after SDL has shut
        // down.
        mixer_.reset();
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }
    std::unique_ptr<SdlMixer> mixer_;
};

// Song lasts 1 s and Call 0.5 s, so the nearest end is 0.5, then 0.25 after a quarter second. A
// further quarter ends Call and leaves Song 0.5. The list follows the order of starting, not of
// ending.
TEST_F(SilentMixerTest, TimesEachSoundByItsLength)
{
    const Symbol call = tone("Call", 880, 0.5);
    const Symbol song = tone("Song", 440, 1.0);
    EXPECT_FALSE(mixer_->nextEnd());
    mixer_->play(song);
    mixer_->play(call);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Song", "Call"}));
    EXPECT_DOUBLE_EQ(mixer_->nextEnd().value_or(-1), 0.5);
    mixer_->advance(0.25);
    EXPECT_DOUBLE_EQ(mixer_->nextEnd().value_or(-1), 0.25);
    mixer_->advance(0.25);
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Song"}));
    EXPECT_DOUBLE_EQ(mixer_->nextEnd().value_or(-1), 0.5);
    mixer_->advance(0.5);
    EXPECT_TRUE(mixer_->playing().empty());
    EXPECT_FALSE(mixer_->nextEnd());
}

// No time is advanced here, so the two five-second sounds can leave the list only through
// stopAll().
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
        ASSERT_TRUE(mixer_->open(kPatience));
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
    // The declared 60 seconds keep the file in the list after the 24th of a second advanced below.
    file.def = SoundDef{"chirp.wav", 0, 60};
    std::ifstream in(std::string(FG_WINDOW_FIXTURES) + "/sounds/chirp.wav", std::ios::binary);
    file.bytes.assign(std::istreambuf_iterator<char>(in), {});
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
    // `bytes` stays empty, so there is nothing to decode. The report names the file from this
    // definition, not the symbol.
    broken.def = SoundDef{"not_a_sound.wav", 0, 0.5};
    const CapturedReports reports;
    mixer_->play(broken);
    mixer_->play(broken);
    const std::string err = reports.text();
    EXPECT_EQ(err.rfind("cannot play sound not_a_sound.wav: ", 0), 0U) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    // The failure is reported once, yet each play has its own entry and runs out after the
    // declared 0.5 s.
    EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Broken", "Broken"}));
    mixer_->advance(0.5);
    EXPECT_TRUE(mixer_->playing().empty());
}

// What a recording decodes to is held to the budget while it decodes, whatever its header says.
TEST_F(AudibleMixerTest, ARecordingThatDecodesPastItsBudgetFailsWithOneLineAndCostsNoMore)
{
    struct Case {
        const char* about;
        std::uint64_t claimed, frames;
        bool plays;
    };
    constexpr std::uint64_t kSecond = 44100;
    // Stereo 16-bit sound at 44.1 kHz takes 176400 bytes a second, so 370 seconds come to
    // 65268000, just under the 67108864 allowed. Four hours pass it many times over, even in mono.
    const Case cases[] = {
        {"four hours of silence that say they are one second", kSecond, 4 * 3600 * kSecond, false},
        {"a minute that says it is a second: within the budget", kSecond, 60 * kSecond, true},
        {"370 seconds, near the budget once made stereo", 370 * kSecond, 370 * kSecond, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        Symbol lying;
        lying.name = "Lying";
        lying.def = SoundDef{"lying.flac", 0, 1};
        lying.bytes = silentFlac(c.claimed, c.frames);
        // Read after the recording is built, so that building it is not counted. As the peak never
        // falls, a later case shows only what it adds above the earlier ones.
        const long before = peakKb();
        const CapturedReports reports;
        mixer_->play(lying);
        const std::string err = reports.text();
        EXPECT_LT(peakKb() - before, 3 * (kMaxSoundBytes >> 10)) << "kB more at the peak";
        if (c.plays) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(
                err, "cannot play sound lying.flac: decodes to more than the 67108864 bytes a recording may take\n");
        }
        EXPECT_EQ(mixer_->playing(), (std::vector<std::string>{"Lying"})) << "timed by its length all the same";
        // One second is the declared length, so this ends the sound however long its recording is,
        // and the next case starts with an empty mixer.
        mixer_->advance(1);
        EXPECT_TRUE(mixer_->playing().empty());
    }
}

} // namespace
} // namespace fg
