#include "platform/sdl/window_loop.hpp"

#include "platform/sdl/frame_clock.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

namespace fg {

namespace {

// How long a resize asked by a script may take to come back as the window's event.
constexpr std::uint64_t kResizeWaitNs = 2'000'000'000ULL;
// While an outside link's opener runs, the loop wakes this often to tell whether it failed.
constexpr int kOpenerPollMs = 250;

// The window's own script commands: the answer ("ok" or "error: ..."), or empty for a line that is
// the driver's. `closed` is set when the window was closed while a command waited on it.
std::string windowCommand(WindowApp& app, const std::string& line, bool& closed)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != "window" && word != "window-click") {
        return {};
    }
    long a = 0, b = 0;
    std::string rest;
    if (!(in >> a >> b) || (in >> rest) || a < 1 || b < 1 || a > 16384 || b > 16384) {
        return "error: " + word + " needs two whole numbers from 1 to 16384";
    }
    const int x = static_cast<int>(a), y = static_cast<int>(b);
    if (word == "window-click") {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            app.handle(e, true);
        }
        return "ok";
    }
    // The new size reaches the app as the window's own event, as a person's resize does.
    SDL_SetWindowSize(app.window(), x, y);
    const std::uint64_t until = steadyNowNs() + kResizeWaitNs;
    bool resized = false;
    while (!resized && steadyNowNs() < until) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 50) == 0) {
            continue;
        }
        resized = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        if (!app.handle(e, false)) {
            closed = true;
            return "ok";
        }
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(app.window(), &w, &h);
    if (w != x || h != y) {
        return "error: the window is " + std::to_string(w) + " x " + std::to_string(h) + ", not " + std::to_string(x) +
            " x " + std::to_string(y);
    }
    return "ok";
}

} // namespace

int runLoop(WindowApp& app, const std::vector<std::string>& script, LoopHooks& hooks)
{
    struct Ending {
        LoopHooks& hooks;
        ~Ending() { hooks.ended(); }
    } ending{hooks};
    app.start();
    if (app.exitRequested()) {
        return app.exitCode();
    }
    const char* exitAfter = std::getenv("FG_EXIT_AFTER_FIRST_FRAME");
    const bool exitAfterFirstFrame = exitAfter != nullptr && std::strcmp(exitAfter, "1") == 0;
    const int fps = app.stage().fps();
    FrameClock clock(fps, steadyNowNs());
    std::size_t next = 0;
    bool failed = false;
    bool openers = false;
    bool announced = false; // the hooks have heard that the script has run
    auto closedCode = [&] { return script.empty() ? 0 : (failed ? 1 : app.driverExitCode()); };
    for (;;) {
        const bool scriptDone = next >= script.size();
        SDL_Event event;
        int got = 0;
        if (scriptDone && app.still()) {
            // Nothing moves: sleep until something happens, then start the frame schedule afresh.
            got = openers ? SDL_WaitEventTimeout(&event, kOpenerPollMs) : SDL_WaitEvent(&event);
            clock = FrameClock(fps, steadyNowNs());
        } else {
            const int wait = clock.waitMs(steadyNowNs());
            got = wait > 0 ? SDL_WaitEventTimeout(&event, wait) : SDL_PollEvent(&event);
        }
        while (got != 0) {
            if (!app.handle(event, scriptDone)) {
                return closedCode();
            }
            if (app.exitRequested()) {
                return app.exitCode();
            }
            got = SDL_PollEvent(&event);
        }
        const int steps = clock.due(steadyNowNs());
        if (steps == 0) {
            openers = app.pollBrowser();
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            app.tick();
            if (app.exitRequested()) {
                return app.exitCode();
            }
        }
        if (!scriptDone) {
            const std::string& line = script[next++];
            bool closed = false;
            const std::string answer = windowCommand(app, line, closed);
            if (closed) {
                return closedCode();
            }
            if (!answer.empty()) {
                std::cout << answer << std::endl;
                failed = failed || answer.rfind("error:", 0) == 0;
            } else if (!app.execute(line)) {
                return app.driverExitCode();
            }
        }
        std::uint64_t ns = 0;
        if (app.present(ns)) {
            const Viewport& v = app.renderer().viewport();
            hooks.frameDrawn(
                ns, static_cast<double>(app.renderer().pixelsDrawn()) / (static_cast<double>(v.outputW) * v.outputH));
        }
        if (!announced && next >= script.size()) {
            announced = true;
            if (const std::optional<int> code = hooks.scriptDone(app)) {
                return failed && *code == 0 ? 1 : *code;
            }
        }
        // An outside link's opener that has failed says so now, not at the next link or at exit.
        openers = app.pollBrowser();
        if (exitAfterFirstFrame) {
            return 0;
        }
        // The device opens once the first frame shows: finding out that there is none can take a while.
        app.openSound();
    }
}

} // namespace fg
