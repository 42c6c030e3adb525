#pragma once

#include "platform/sound/mixer.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace fg {

struct MixerLibrary;
struct MixerOpening;

// Plays the content's sounds through SDL_mixer: a sound's file, or a tone made for it. Every sound
// is timed by its length on the app's clock, whatever the device does; without an audio device, or
// without SDL_mixer, it says so once and goes on silently. While no sound plays the device is
// paused and its thread sleeps.
class SdlMixer final : public Mixer {
public:
    explicit SdlMixer(std::filesystem::path contentDir);
    // Closes the device, waiting for it half a second at most: a device that has stopped taking
    // samples is left to the end of the process.
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // The first call starts opening the audio device on a thread of its own, since a device can
    // take any time to open; later calls look whether it has, waiting at most `patience`. Returns
    // whether the device is open. When there is none it says why on stderr, once. Sounds asked
    // for before are timed from when they were asked for, and those not yet over start once the
    // device is open.
    bool open(std::chrono::milliseconds patience = {});
    [[nodiscard]] bool audible() const { return open_; }

    void play(const Symbol& sound) override;
    void stopAll() override;
    [[nodiscard]] std::vector<std::string> playing() const override;
    void advance(double seconds) override;
    // Seconds until the next sound ends by its length; empty while none plays. Cheap enough to ask
    // every frame.
    [[nodiscard]] std::optional<double> nextEnd() const;

private:
    struct Voice {
        std::string name;
        const Symbol* sound = nullptr;
        int channel = -1; // the mixer channel it sounds on, or -1 when it sounds on none
        double left = 0;
        bool waiting = false; // asked for before the device was open
    };
    void settle();
    int start(const Symbol& sound);
    Mix_Chunk* chunk(const Symbol& sound);
    void rest();
    void wake();

    std::filesystem::path contentDir_;
    std::shared_ptr<MixerOpening> opening_; // shared with the thread that opens the device
    std::chrono::steady_clock::time_point asked_;
    bool settled_ = false;
    const MixerLibrary* mix_ = nullptr;
    bool open_ = false;
    unsigned device_ = 0; // the SDL audio device the mixer plays on, or 0 when it cannot be told
    bool resting_ = false;
    std::vector<Voice> voices_;
    std::unordered_map<const Symbol*, Mix_Chunk*> chunks_; // null for a sound that cannot be played
};

// Decodes a recording's bytes as the mixer plays them: checked against the budgets first, then decoded with
// SDL's allocations held to them. Null, with the reason in `error`, when it cannot be played.
Mix_Chunk* decodeRecording(const MixerLibrary& mix, const std::string& bytes, std::string& error);

// Ends SDL as SDL_Quit does, but leaves its audio alone when a device would not open or close:
// ending the audio then would wait for that device for good.
void quitSdl();

// A tone as a 16-bit mono WAV file in memory, softened at both ends so that it does not click.
std::vector<unsigned char> toneWav(double hz, double seconds, int rate);

} // namespace fg
