#pragma once

#include "platform/sdl/window_app.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fg {

// What a way of running the window adds to the loop: it hears of each frame drawn, and once the
// script has run it may end the run with a code.
class LoopHooks {
public:
    virtual ~LoopHooks() = default;
    // A frame took `ns` to draw and present, and painted `windows` times the window's area.
    virtual void frameDrawn(std::uint64_t /*ns*/, double /*windows*/) { }
    virtual std::optional<int> scriptDone(WindowApp& /*app*/) { return std::nullopt; }
    // The run ends, however it ends.
    virtual void ended() { }
};

// Runs the app at the content's frame rate: one script command a frame, then the window's own
// input. A frame is drawn only when it would paint other pixels, and while nothing can change
// without input (see WindowApp::still) the loop sleeps until an event comes. Besides the driver's
// commands a script may resize the window (`window W H`) and press and release at a window pixel
// (`window-click X Y`), both through the window's own events. Returns the run's exit code.
int runLoop(WindowApp& app, const std::vector<std::string>& script, LoopHooks& hooks);

} // namespace fg
