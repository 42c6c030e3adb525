#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace fg {

// Whether the renderer draws straight into the window's own pixels, which then last from one
// present to the next: only SDL's software renderer does.
bool drawsIntoWindowPixels(SDL_Renderer* renderer);

// Fills rectangles with an opaque colour. With SDL's software renderer the window's own pixels are
// written straight, whole cache lines streamed to memory: SDL's fill streams from a row's first
// 16-byte boundary, so most boxes of a screen leave lines written in part, and the tour's median
// frame at 1440 x 2400 took 4.9 ms with it against 3.7 ms. Other renderers fill as SDL does.
class OpaqueFill {
public:
    // With `target`, the surface a software renderer draws on, its pixels are written straight.
    explicit OpaqueFill(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    // Takes the window's pixels for the frame about to be drawn, as they stand after a resize.
    void startFrame();
    // True when the pixels are written straight.
    [[nodiscard]] bool direct() const { return surface_ != nullptr; }
    // Fills a rectangle that lies within the renderer's clip.
    void fill(const PixelRect& r, Colour c);
    // Writes one row of opaque pixels, given as ARGB, to every row of a rectangle that lies within
    // the renderer's clip; only when direct().
    void rows(const PixelRect& r, const std::uint32_t* argb);

private:
    SDL_Renderer* renderer_;
    SDL_Window* window_ = nullptr; // the window whose pixels the software renderer draws into
    SDL_Surface* target_;
    std::vector<Uint32> row_; // the row being written, in the surface's format
    SDL_Surface* surface_ = nullptr;
};

} // namespace fg
