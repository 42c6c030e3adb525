#pragma once

#include "platform/sdl/frame_stats.hpp"
#include "platform/sdl/window_loop.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Writes a file whole or not at all: the bytes go to a new file beside it, which takes the name
// only once every byte is on the disk. False, with the reason, when any step fails; nothing is
// left behind then.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

// With --frame-stats: how long the frames took to draw while the script ran, and how many window
// areas of pixels each painted, printed once the script has run or the run ends.
class FrameStatsHook final : public LoopHooks {
public:
    explicit FrameStatsHook(bool on)
        : on_(on)
    {
    }
    void frameDrawn(std::uint64_t ns, double windows) override;
    std::optional<int> scriptDone(WindowApp& /*app*/) override
    {
        report();
        return std::nullopt;
    }
    void ended() override { report(); }

private:
    void report();

    bool on_;
    bool reported_ = false;
    FrameStats frames_;
    std::vector<double> painted_; // window areas painted by each frame
};

// With --screenshot or --bench-frames, what ends the run once the script has run: the screenshot
// saved (and its text boxes written), then the frames drawn as fast as they go.
class ScriptEndHook final : public LoopHooks {
public:
    ScriptEndHook(std::string screenshot, std::string textBoxes, long benchFrames)
        : screenshot_(std::move(screenshot))
        , textBoxes_(std::move(textBoxes))
        , benchFrames_(benchFrames)
    {
    }
    std::optional<int> scriptDone(WindowApp& app) override;

private:
    int bench(WindowApp& app) const;

    std::string screenshot_;
    std::string textBoxes_;
    long benchFrames_;
};

// Calls two hooks in turn; the first to end the run ends it.
class BothHooks final : public LoopHooks {
public:
    BothHooks(LoopHooks& first, LoopHooks& second)
        : first_(first)
        , second_(second)
    {
    }
    void frameDrawn(std::uint64_t ns, double windows) override
    {
        first_.frameDrawn(ns, windows);
        second_.frameDrawn(ns, windows);
    }
    std::optional<int> scriptDone(WindowApp& app) override
    {
        if (std::optional<int> code = first_.scriptDone(app)) {
            return code;
        }
        return second_.scriptDone(app);
    }
    void ended() override
    {
        first_.ended();
        second_.ended();
    }

private:
    LoopHooks& first_;
    LoopHooks& second_;
};

} // namespace fg
