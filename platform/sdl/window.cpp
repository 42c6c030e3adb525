#include "platform/sdl/window.hpp"

#include "platform/diag/report.hpp"

#include "platform/display/stage.hpp"
#include "platform/headless/driver.hpp"
#include "platform/headless/script.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/frame_stats.hpp"
#include "platform/sdl/input.hpp"
#include "platform/sdl/quiet_stderr.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/services/services.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fg {

namespace {

std::uint64_t nowNs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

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

// The app in its window: one run from the first frame to the end.
class WindowRun {
public:
    WindowRun(SDL_Window* window, SDL_Renderer* renderer, const std::shared_ptr<const Library>& library,
        const Registry& registry, const WindowOptions& options, std::vector<std::string> script)
        : window_(window)
        , sdl_(renderer)
        , options_(options)
        , script_(std::move(script))
        , mixer_(library->dir())
        , recording_(&desktop_)
        , stage_(
              library, registry, {mixer_, options.script.empty() ? static_cast<Browser&>(desktop_) : recording_, exit_})
        , driver_(stage_, mixer_, recording_, exit_)
        , renderer_(renderer, library->dir())
        , background_(library->stage().background)
    {
        renderer_.recordTexts(!options.textBoxes.empty());
    }

    int run();

private:
    [[nodiscard]] bool scriptDone() const { return next_ >= script_.size(); }
    // Input from the window reaches the app once no script is driving it.
    [[nodiscard]] bool inputLive() const
    {
        return scriptDone() && options_.screenshot.empty() && options_.benchFrames == 0;
    }
    void updateViewport();
    // Applies one window event; false when the window was closed.
    bool handle(const SDL_Event& event);
    void present();
    int loop();
    // Prints the frame times once, when the script has run or the run ends within it.
    void reportFrames();
    int bench();
    int screenshot();
    bool writeTextBoxes() const;

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    const WindowOptions& options_;
    std::vector<std::string> script_;
    std::size_t next_ = 0;
    SdlMixer mixer_;
    DesktopBrowser desktop_;
    RecordingBrowser recording_;
    Exit exit_;
    Stage stage_;
    Driver driver_;
    SdlRenderer renderer_;
    Colour background_;
    InputMapper input_;
    int windowW_ = 0, windowH_ = 0;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> shown_;
    bool dirty_ = true;
    FrameStats frames_;
    bool reported_ = false;
};

void WindowRun::updateViewport()
{
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    renderer_.setViewport(Viewport::fit(stage_.width(), stage_.height(), outW, outH));
    dirty_ = true;
}

bool WindowRun::handle(const SDL_Event& event)
{
    using Kind = InputAction::Kind;
    const InputAction a = input_.translate(event, renderer_.viewport(), windowW_, windowH_);
    const bool live = inputLive();
    switch (a.kind) {
    case Kind::None: break;
    case Kind::Quit: return false;
    case Kind::Resized: updateViewport(); break;
    case Kind::Redraw: dirty_ = true; break;
    case Kind::Reset:
        renderer_.dropTextures();
        dirty_ = true;
        break;
    case Kind::PointerDown:
        if (live) {
            stage_.pointerMove(a.x, a.y);
            stage_.pointerDown(a.x, a.y);
        }
        break;
    case Kind::PointerMove:
        if (live) {
            stage_.pointerMove(a.x, a.y);
        }
        break;
    case Kind::PointerUp:
        if (live) {
            stage_.pointerUp(a.x, a.y);
            if (a.leaves) {
                stage_.pointerMove(-1, -1);
            }
        }
        break;
    case Kind::KeyDown:
        if (live) {
            stage_.keyDown(a.code);
        }
        break;
    case Kind::KeyUp:
        if (live) {
            stage_.keyUp(a.code);
        }
        break;
    case Kind::KeyPress:
        if (live) {
            stage_.keyDown(a.code);
            stage_.keyUp(a.code);
        }
        break;
    }
    return true;
}

void WindowRun::present()
{
    collectDrawList(stage_, items_);
    if (!dirty_ && items_ == shown_) {
        return;
    }
    const std::uint64_t start = nowNs();
    renderer_.draw(items_, background_);
    SDL_RenderPresent(sdl_);
    if (!reported_) {
        frames_.add(nowNs() - start);
    }
    shown_.swap(items_);
    dirty_ = false;
}

// One line for each line of text the screenshot shows: the text, the bytes of it on the line and
// the window pixels its glyphs cover.
bool WindowRun::writeTextBoxes() const
{
    std::ofstream out(options_.textBoxes);
    for (const DrawnLine& l : renderer_.drawnLines()) {
        out << l.symbol->name << ' ' << l.begin << ' ' << l.end << ' ' << l.ink.x << ' ' << l.ink.y << ' ' << l.ink.w
            << ' ' << l.ink.h << '\n';
    }
    return static_cast<bool>(out);
}

void WindowRun::reportFrames()
{
    if (options_.frameStats && !reported_) {
        std::cout << frames_.line() << std::endl;
    }
    reported_ = true;
}

int WindowRun::screenshot()
{
    collectDrawList(stage_, items_);
    renderer_.draw(items_, background_);
    std::string error;
    if (!renderer_.saveScreenshot(options_.screenshot, error)) {
        reportError("cannot save " + options_.screenshot + ": " + error);
        return 1;
    }
    if (!options_.textBoxes.empty() && !writeTextBoxes()) {
        reportError("cannot write " + options_.textBoxes);
        return 1;
    }
    SDL_RenderPresent(sdl_);
    return driver_.exitCode();
}

int WindowRun::bench()
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(options_.benchFrames));
    for (long i = 0; i < options_.benchFrames; ++i) {
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) {
            return 0;
        }
        const std::uint64_t start = nowNs();
        collectDrawList(stage_, items_);
        renderer_.draw(items_, background_);
        SDL_RenderPresent(sdl_);
        micros.push_back(static_cast<double>(nowNs() - start) / 1000.0);
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    std::cout << "frame median: " << static_cast<long>(micros[micros.size() / 2]) << " us" << std::endl;
    return driver_.exitCode();
}

int WindowRun::run()
{
    const int code = loop();
    reportFrames();
    return code;
}

int WindowRun::loop()
{
    stage_.start();
    if (exit_.requested()) {
        return exit_.code();
    }
    updateViewport();
    const bool exitAfterFirstFrame = envIs("FG_EXIT_AFTER_FIRST_FRAME", "1");
    const bool endsAfterScript = !options_.screenshot.empty() || options_.benchFrames > 0;
    FrameClock clock(stage_.fps(), nowNs());
    for (;;) {
        SDL_Event event;
        const int wait = clock.waitMs(nowNs());
        int got = wait > 0 ? SDL_WaitEventTimeout(&event, wait) : SDL_PollEvent(&event);
        while (got != 0) {
            if (!handle(event)) {
                return script_.empty() ? 0 : driver_.exitCode();
            }
            if (exit_.requested()) {
                return exit_.code();
            }
            got = SDL_PollEvent(&event);
        }
        const int steps = clock.due(nowNs());
        if (steps == 0) {
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            stage_.tick();
            if (exit_.requested()) {
                return exit_.code();
            }
        }
        if (!scriptDone() && !driver_.execute(script_[next_++], std::cout)) {
            return driver_.exitCode();
        }
        if (scriptDone() && endsAfterScript) {
            reportFrames();
            if (!options_.screenshot.empty()) {
                const int code = screenshot();
                if (code != 0 || options_.benchFrames == 0) {
                    return code;
                }
            }
            return bench();
        }
        present();
        if (scriptDone()) {
            reportFrames();
        }
        // An outside link's opener that has failed says so now, not at the next link or at exit.
        desktop_.poll();
        if (exitAfterFirstFrame) {
            return 0;
        }
        // The device opens once the first frame shows: finding out that there is none can take a while.
        mixer_.open();
    }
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
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow("Field guide", SDL_WINDOWPOS_CENTERED,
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
    WindowRun run(window.get(), renderer.get(), library, registry, options, std::move(script));
    return run.run();
}

} // namespace fg
