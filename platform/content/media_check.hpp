#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fg {

// What the window may be asked to hold of one picture once decoded: the shipped content has none, and an
// authored photograph for a phone screen is well under both.
constexpr std::uint32_t kMaxPictureSide = 4096;
constexpr std::uint64_t kMaxPicturePixels = 16'000'000;

// What one recording may take once decoded to the mixer's output format.
constexpr double kMaxSoundSeconds = 600;
constexpr std::uint64_t kMaxSoundBytes = std::uint64_t{64} << 20;

// The format the mixer plays everything in: every recording is converted to it when it is decoded.
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerSampleBytes = 2;

enum class MediaFormat { Png, Jpeg, Wav, OggVorbis, Flac };

struct PictureHeader {
    MediaFormat format = MediaFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct SoundHeader {
    MediaFormat format = MediaFormat::Wav;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0; // frames a second
    std::uint64_t frames = 0; // the whole recording's
};

// Reads a picture's size from its header (PNG or JPEG). Returns why the bytes cannot be shown, as the rest of a
// problem line ("is a GIF picture, ..."), or an empty string when `header` was filled in.
std::string readPictureHeader(std::string_view bytes, PictureHeader& header);

// Reads a recording's format and length from its header (WAV, Ogg Vorbis or FLAC), as readPictureHeader does.
std::string readSoundHeader(std::string_view bytes, SoundHeader& header);

// The bytes a recording of that header takes once decoded to the mixer's output format.
std::uint64_t decodedSoundBytes(const SoundHeader& header);

// Reads the header and holds it to the budgets above: the rest of a problem line, or empty when the bytes may be
// decoded. The loader checks every file with these, and the window again before it decodes.
std::string checkPicture(std::string_view bytes);
std::string checkSound(std::string_view bytes);

} // namespace fg
