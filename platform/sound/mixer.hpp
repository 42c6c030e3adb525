#pragma once

#include "platform/content/symbol.hpp"

#include <string>
#include <vector>

namespace fg {

// Sound playback: every sound the content places in clips and buttons goes through it.
class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void play(const Symbol& sound) = 0;
    // Silences every sound playing anywhere at once; later sounds play as usual.
    virtual void stopAll() = 0;
    // Names of the sounds playing now, in the order they started.
    [[nodiscard]] virtual std::vector<std::string> playing() const = 0;
    // Time passes: sounds end after their length.
    virtual void advance(double seconds) = 0;
};

// Keeps the sounds in a list and ends each after its length; used by tests and the driver.
class RecordingMixer final : public Mixer {
public:
    void play(const Symbol& sound) override;
    void stopAll() override;
    [[nodiscard]] std::vector<std::string> playing() const override;
    void advance(double seconds) override;
    [[nodiscard]] int stopAllCount() const { return stopAlls_; }

private:
    struct Voice {
        std::string name;
        double left = 0;
    };
    std::vector<Voice> voices_;
    int stopAlls_ = 0;
};

} // namespace fg
