#include "platform/sound/mixer.hpp"

#include <algorithm>

namespace fg {

void RecordingMixer::play(const Symbol& sound)
{
    voices_.push_back({sound.name, sound.sound().length});
}

void RecordingMixer::stopAll()
{
    ++stopAlls_;
    voices_.clear();
}

std::vector<std::string> RecordingMixer::playing() const
{
    std::vector<std::string> names;
    names.reserve(voices_.size());
    for (const auto& v : voices_) {
        names.push_back(v.name);
    }
    return names;
}

void RecordingMixer::advance(double seconds)
{
    for (auto& v : voices_) {
        v.left -= seconds;
    }
    // A small tolerance keeps a sound of exactly N frames from lasting one frame more.
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.left <= 1e-9; }), voices_.end());
}

} // namespace fg
