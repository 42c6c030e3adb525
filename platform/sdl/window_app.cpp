/*
 * Joins a stage to an SDL window: events go in through handle, and frames come out through paint,
 * which present and drawNow share. A paint places the stage's current draw list in pixels and
 * compares it with the frame last painted, so an unchanged stage costs no drawing. A new viewport
 * or dropped textures make that comparison worthless and set dirty_, which has the next frame
 * painted whole. start has to come first, as it starts the stage and fits the first viewport.
 */
#include "platform/sdl/window_app.hpp"

#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/opaque_fill.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace fg {

// The class declares the services before the stage and the driver, so they are built before those
// two receive them and destroyed after them.
WindowApp::WindowApp(SDL_Window* window, SDL_Renderer* renderer, const std::shared_ptr<const Library>& library,
    const Registry& registry, bool scripted)
    : window_(window)
    , sdl_(renderer)
    , mixer_(library->dir())
    , recording_(&desktop_)
    , stage_(library, registry, {mixer_, scripted ? static_cast<Browser&>(recording_) : desktop_, exit_})
    , driver_(stage_, mixer_, recording_, exit_)
    , renderer_(renderer)
    , background_(library->stage().background)
{
    // Other renderers' back buffers are not kept from one present to the next. FG_WHOLE_FRAMES=1
    // paints every frame whole, as a reference for what the partial frames must show.
    const char* whole = std::getenv("FG_WHOLE_FRAMES");
    partial_ = drawsIntoWindowPixels(renderer) && (whole == nullptr || std::strcmp(whole, "1") != 0);
}

void WindowApp::start()
{
    // The first touch of every page of the window's pixels, here and in the display's copy of them,
    // takes some 30 ms at 1440 x 2400: the window shows its background colour once before the stage
    // starts, so that its first frame does not pay for it.
    SDL_SetRenderDrawColor(sdl_, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
    stage_.start();
    updateViewport();
}

// The output size is in pixels and the window size in window units, which can differ on a
// high-density display; the first fits the stage, the second serves to translate events.
void WindowApp::updateViewport()
{
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    renderer_.setViewport(Viewport::fit(stage_.width(), stage_.height(), outW, outH));
    dirty_ = true;
}

bool WindowApp::handle(const SDL_Event& event, bool live)
{
    using Kind = InputAction::Kind;
    const InputAction a = input_.translate(event, renderer_.viewport(), windowW_, windowH_);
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
            // Moving first puts the pointer at the press even when no motion event came before, as
            // with a script's window-click, which sends only a press and a release.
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

bool WindowApp::execute(const std::string& command)
{
    return driver_.execute(command, std::cout);
}

bool WindowApp::present(std::uint64_t& ns)
{
    const std::uint64_t start = steadyNowNs();
    if (!paint(false)) {
        return false;
    }
    SDL_RenderPresent(sdl_);
    ns = steadyNowNs() - start;
    return true;
}

// shown_ becomes this frame although nothing is presented, so a later present of an unchanged
// stage would find nothing to do: the caller has to follow with show.
void WindowApp::drawNow(bool whole)
{
    paint(whole);
}

bool WindowApp::paint(bool whole)
{
    collectDrawList(stage_, items_);
    renderer_.place(items_, placed_);
    if (!whole && !dirty_ && placed_ == shown_) {
        return false;
    }
    if (whole || dirty_ || !partial_) {
        renderer_.draw(placed_, background_);
    } else {
        damage_.between(shown_, placed_, renderer_.viewport().stageArea());
        // The placed frames can differ without any damage to paint; shown_ still takes the new
        // one, so that the next comparison starts from it.
        if (damage_.rects().empty()) {
            std::swap(shown_, placed_);
            return false;
        }
        renderer_.draw(placed_, background_, &damage_.rects());
    }
    std::swap(shown_, placed_);
    dirty_ = false;
    return true;
}

bool WindowApp::still()
{
    // A dirty frame counts as movement, or the loop could go to sleep before painting it.
    return !dirty_ && stage_.atRest() && mixer_.playing().empty();
}

bool WindowApp::pollBrowser()
{
    desktop_.poll();
    return desktop_.running();
}

} // namespace fg
