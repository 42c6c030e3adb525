#pragma once

#include "platform/content/library.hpp"
#include "platform/display/registry.hpp"

#include <memory>
#include <string>

namespace fg {

struct WindowOptions {
    std::string script; // driver commands to run between frames, one a frame
    std::string screenshot; // with a script: the PNG to save once it has run, then end
    std::string textBoxes; // with a screenshot: where to list the lines of text it shows
    long benchFrames = 0; // draw this many frames as fast as possible, print the median, end
    bool frameStats = false; // with a script: once it has run, print how long its frames took to draw
};

// Runs the app in a desktop window until the window is closed (0) or the app ends itself
// (its exit code). Returns 1 when there is no display, or when a script command failed.
int runWindow(const std::shared_ptr<const Library>& library, const Registry& registry, const WindowOptions& options);

} // namespace fg
