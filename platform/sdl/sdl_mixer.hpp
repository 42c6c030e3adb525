#pragma once

#include "platform/sound/mixer.hpp"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace fg {

struct MixerLibrary;

// Plays the content's sounds through SDL_mixer: a sound's file, or a tone made for it. Without
// an audio device, or without SDL_mixer, it says so once and goes on silently, timing each sound
// by its length.
class SdlMixer final : public Mixer {
public:
    explicit SdlMixer(std::filesystem::path contentDir);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Opens the audio device; returns false, having said why on stderr, when there is none.
    // Sounds asked for before are timed from when they were asked for, and those not yet
    // over start once the device is open.
    bool open();
    [[nodiscard]] bool audible() const { return open_; }

    void play(const Symbol& sound) override;
    void stopAll() override;
    [[nodiscard]] std::vector<std::string> playing() const override;
    void advance(double seconds) override;

private:
    struct Voice {
        std::string name;
        const Symbol* sound = nullptr;
        int channel = -1; // a mixer channel, or -1 for a sound timed by its length alone
        double left = 0;
        bool waiting = false; // asked for before the device was opened
    };
    int start(const Symbol& sound);
    Mix_Chunk* chunk(const Symbol& sound);
    [[nodiscard]] bool sounding(const Voice& v) const;

    std::filesystem::path contentDir_;
    const MixerLibrary* mix_ = nullptr; // loaded when the device is first opened
    bool open_ = false;
    bool tried_ = false;
    bool subsystem_ = false;
    std::vector<Voice> voices_;
    std::unordered_map<const Symbol*, Mix_Chunk*> chunks_; // null for a sound that cannot be played
};

// A tone as a 16-bit mono WAV file in memory, softened at both ends so that it does not click.
std::vector<unsigned char> toneWav(double hz, double seconds, int rate);

} // namespace fg
