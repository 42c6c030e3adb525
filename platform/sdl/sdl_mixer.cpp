#include "platform/sdl/sdl_mixer.hpp"

#include "platform/diag/report.hpp"

#include "platform/sdl/mixer_library.hpp"
#include "platform/sdl/quiet_stderr.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace fg {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;
constexpr double kToneVolume = 0.3;
constexpr double kRamp = 0.01; // seconds of fade at each end of a tone

void putLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

} // namespace

std::vector<unsigned char> toneWav(double hz, double seconds, int rate)
{
    const auto samples = static_cast<std::uint32_t>(std::max(1L, std::lround(seconds * rate)));
    const std::uint32_t dataBytes = samples * 2;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, 16, 4); // format chunk size
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, static_cast<std::uint32_t>(rate), 4);
    putLe(out, static_cast<std::uint32_t>(rate) * 2, 4); // bytes a second
    putLe(out, 2, 2); // bytes a frame
    putLe(out, 16, 2); // bits a sample
    for (char c : std::string_view("data")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, dataBytes, 4);
    const double ramp = std::max(1.0, std::min(kRamp * rate, samples / 2.0));
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, i / ramp, (samples - 1 - i) / ramp});
        const double v = std::sin(2 * std::numbers::pi * hz * i / rate) * envelope * kToneVolume;
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        putLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

SdlMixer::SdlMixer(std::filesystem::path contentDir)
    : contentDir_(std::move(contentDir))
{
}

SdlMixer::~SdlMixer()
{
    if (open_) {
        mix_->haltChannel(-1);
    }
    for (auto& [symbol, c] : chunks_) {
        if (c != nullptr) {
            mix_->freeChunk(c);
        }
    }
    if (open_) {
        mix_->closeAudio();
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixer::open()
{
    if (tried_) {
        return open_;
    }
    tried_ = true;
    std::string error;
    {
        QuietStderr quiet;
        mix_ = MixerLibrary::load(error);
        if (mix_ == nullptr) {
            error = "cannot load SDL_mixer: " + error;
        } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
        } else if (mix_->openAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            subsystem_ = true;
        }
    }
    if (subsystem_ && mix_ != nullptr) {
        mix_->allocateChannels(kChannels);
        open_ = true;
    } else {
        reportError("no sound: " + error);
    }
    // Without a device the waiting sounds stay timed by their length alone.
    for (Voice& v : voices_) {
        if (open_ && v.waiting && v.left > 0) {
            if (const Symbol* sound = v.sound) {
                v.channel = start(*sound);
            }
        }
        v.waiting = false;
    }
    return open_;
}

Mix_Chunk* SdlMixer::chunk(const Symbol& sound)
{
    auto it = chunks_.find(&sound);
    if (it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* c = nullptr;
    const SoundDef& d = sound.sound();
    if (!d.path.empty()) {
        const std::string file = (contentDir_ / d.path).string();
        c = mix_->loadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (c == nullptr) {
            reportError("cannot play sound " + d.path + ": " + SDL_GetError());
        }
    } else if (d.tone > 0) {
        const auto wav = toneWav(d.tone, d.length, kRate);
        c = mix_->loadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (c == nullptr) {
            reportError("cannot make the tone of sound " + sound.name + ": " + SDL_GetError());
        }
    }
    chunks_.emplace(&sound, c);
    return c;
}

bool SdlMixer::sounding(const Voice& v) const
{
    return v.channel >= 0 ? mix_->playing(v.channel) != 0 : v.left > 1e-9;
}

int SdlMixer::start(const Symbol& sound)
{
    Mix_Chunk* c = chunk(sound);
    return c != nullptr ? mix_->playChannelTimed(-1, c, 0, -1) : -1;
}

void SdlMixer::play(const Symbol& sound)
{
    Voice v{sound.name, &sound, -1, sound.sound().length, !tried_};
    if (open_) {
        v.channel = start(sound);
        if (v.channel >= 0) {
            // The channel was free, so whatever it played before has ended.
            std::erase_if(voices_, [&](const Voice& old) { return old.channel == v.channel; });
        }
    }
    voices_.push_back(std::move(v));
}

void SdlMixer::stopAll()
{
    if (open_) {
        mix_->haltChannel(-1);
    }
    voices_.clear();
}

std::vector<std::string> SdlMixer::playing() const
{
    std::vector<std::string> names;
    for (const Voice& v : voices_) {
        if (sounding(v)) {
            names.push_back(v.name);
        }
    }
    return names;
}

void SdlMixer::advance(double seconds)
{
    for (Voice& v : voices_) {
        if (v.channel < 0) {
            v.left -= seconds;
        }
    }
    std::erase_if(voices_, [&](const Voice& v) { return !sounding(v); });
}

} // namespace fg
