#pragma once

#include "platform/content/library.hpp"
#include "platform/display/registry.hpp"

#include <functional>
#include <memory>
#include <string>

namespace fg {

struct WindowOptions {
    std::string title; // the window's title, the app's name
    std::string script; // driver commands to run between frames, one a frame
    std::string screenshot; // with a script: the PNG to save once it has run, then end
    std::string textBoxes; // with a screenshot: where to list the lines of text it shows
    long benchFrames = 0; // draw this many frames as fast as possible, print the median, end
    bool frameStats = false; // with a script: once it has run, print how long its frames took to draw
};

// Waits for the content to be loaded and checked: the library, or null when it has problems, which
// it has printed.
using ContentWait = std::function<std::shared_ptr<const Library>()>;

// Runs the app in a desktop window until the window is closed (0) or the app ends itself (its exit
// code). SDL starts while the content is still loading; the window opens only once the content has
// passed its checks, and with content problems the run ends with 2 and shows nothing. Returns 1 when
// there is no display, or when a script command failed.
int runWindow(const ContentWait& content, const Registry& registry, const WindowOptions& options);

} // namespace fg
