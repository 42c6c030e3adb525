#include "platform/sdl/window.hpp"

#include "platform/diag/report.hpp"

#include "platform/headless/script.hpp"
#include "platform/sdl/quiet_stderr.hpp"
#include "platform/sdl/viewport.hpp"
#include "platform/sdl/window_app.hpp"
#include "platform/sdl/window_loop.hpp"
#include "platform/sdl/window_outputs.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fg {

namespace {

bool envIs(const char* name, const char* value)
{
    const char* v = std::getenv(name);
    return v != nullptr && std::strcmp(v, value) == 0;
}

// Ends SDL however the run ends.
struct SdlSession {
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() { quitSdl(); }
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A phone-sized screen of cached textures draws in about a millisecond on the CPU, so the app
// draws with SDL's software renderer straight into the window unless SDL_RENDER_DRIVER names
// another: loading a GPU driver would cost more start-up time and memory than it could save.
// FG_SOFTWARE_RENDERER=1 insists on software whatever SDL_RENDER_DRIVER says.
void chooseRenderer()
{
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    if (envIs("FG_SOFTWARE_RENDERER", "1") || asked == nullptr || *asked == '\0' ||
        std::strcmp(asked, "software") == 0) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // The window's pixels go to the display as they are, not through a GPU texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// Starts SDL's video on a real display; returns why not where there is none. SDL falls back on
// drawing off the screen when it finds no display, which is no use to a person: that counts as
// none, unless SDL_VIDEODRIVER asked for it.
std::string openDisplay()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return SDL_GetError();
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_Quit();
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (x != nullptr && *x != '\0') {
            return std::string("cannot open the X display '") + x + "'";
        }
        if (wayland != nullptr && *wayland != '\0') {
            return std::string("cannot open the Wayland display '") + wayland + "'";
        }
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    return {};
}

} // namespace

int runWindow(const ContentWait& content, const Registry& registry, const WindowOptions& options)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    chooseRenderer();
    std::string noDisplay;
    {
        QuietStderr quiet;
        noDisplay = openDisplay();
    }
    // SDL is ended however the run ends from here, once it has started.
    std::optional<SdlSession> session;
    if (noDisplay.empty()) {
        session.emplace();
    }
    // What is wrong is told in the order it always was: the content, the script, then the display.
    const std::shared_ptr<const Library> library = content();
    if (!library) {
        return 2;
    }
    std::vector<std::string> script;
    if (!options.script.empty()) {
        std::string error;
        auto lines = readScript(options.script, error);
        if (!lines) {
            reportError(error);
            return 1;
        }
        script = std::move(*lines);
    }
    if (!noDisplay.empty()) {
        reportError("no display: " + noDisplay);
        return 1;
    }
    const StageInfo& info = library->stage();
    PixelRect size{0, 0, info.width, info.height};
    SDL_Rect usable;
    // Benchmarks draw the stage at its own size, so that their figures compare across screens.
    if (options.benchFrames == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = initialWindowSize(info.width, info.height, usable.w, usable.h);
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
        SDL_WINDOWPOS_CENTERED, size.w, size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        reportError(std::string("no display: ") + SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) {
        reportError(std::string("cannot draw in the window: ") + SDL_GetError());
        return 1;
    }
    // Text input is on so that a typed `_` reaches the app as key 95 whatever the keyboard's layout.
    SDL_StartTextInput();
    WindowApp app(window.get(), renderer.get(), library, registry, !options.script.empty());
    FrameStatsHook stats(options.frameStats);
    ScriptEndHook end(options.screenshot, options.textBoxes, options.benchFrames);
    BothHooks hooks(stats, end);
    return runLoop(app, script, hooks);
}

} // namespace fg
