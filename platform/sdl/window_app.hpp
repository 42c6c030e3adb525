#pragma once

#include "platform/content/library.hpp"
#include "platform/display/registry.hpp"
#include "platform/display/stage.hpp"
#include "platform/headless/driver.hpp"
#include "platform/sdl/damage.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/input.hpp"
#include "platform/sdl/pixel_frame.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/services/services.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fg {

// The app in a window: its stage and services, the driver that scripts it, and the drawing of its
// frames. Each way of running the window (live, a screenshot, a bench) is built on it.
class WindowApp {
public:
    // With `scripted`, outside addresses are only recorded, as the driver's `opened` lists them.
    WindowApp(SDL_Window* window, SDL_Renderer* renderer, const std::shared_ptr<const Library>& library,
        const Registry& registry, bool scripted);

    void start();
    // Applies one window event; false when the window was closed. Input reaches the stage only when
    // `live`: while a script drives the app, a person's pointer does not.
    bool handle(const SDL_Event& event, bool live);
    void tick() { stage_.tick(); }
    // Runs one driver command, its answer written to standard output; false once the app has ended.
    bool execute(const std::string& command);

    // Draws a frame when it would paint other pixels than the one shown, or the window needs it
    // painted again; true when it drew. `ns` gets how long the drawing and presenting took.
    bool present(std::uint64_t& ns);
    // Draws the frame as it stands, without presenting it: whole, or only where it differs from
    // the one shown.
    void drawNow(bool whole);
    void show() { SDL_RenderPresent(sdl_); }

    // True when nothing would change without input: no clip playing, no tick listener away from
    // rest, no sound, and a frame shown that is up to date.
    [[nodiscard]] bool still();

    [[nodiscard]] bool exitRequested() const { return exit_.requested(); }
    [[nodiscard]] int exitCode() const { return exit_.code(); }
    [[nodiscard]] int driverExitCode() const { return driver_.exitCode(); }
    // Reports outside-link openers that have failed; true while some are still running.
    bool pollBrowser();
    void openSound() { mixer_.open(); }

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SdlRenderer& renderer() { return renderer_; }
    [[nodiscard]] const Stage& stage() const { return stage_; }

private:
    void updateViewport();
    // Paints what the frame as it stands would change; false when it would change nothing.
    bool paint(bool whole);

    SDL_Window* window_;
    SDL_Renderer* sdl_;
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
    PixelFrame placed_;
    PixelFrame shown_;
    bool dirty_ = true;
    // The window's pixels last from one present to the next, so only what changed is painted.
    bool partial_ = false;
    Damage damage_;
};

} // namespace fg
