/*
 * Maps the stage to window pixels with one scale and a centring offset, and picks the window's
 * first size.
 */
#include "platform/sdl/viewport.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

Viewport Viewport::fit(int stageW, int stageH, int outputW, int outputH)
{
    Viewport v;
    // Sizes are raised to 1 so that an empty stage or output neither divides by zero nor gives a
    // scale of 0.
    v.stageW = std::max(stageW, 1);
    v.stageH = std::max(stageH, 1);
    v.outputW = std::max(outputW, 1);
    v.outputH = std::max(outputH, 1);
    // A 400x300 stage in 1000x600 gets min(2.5, 2) = 2, leaving a bar of 100 pixels on the left.
    v.scale = std::min(static_cast<double>(v.outputW) / v.stageW, static_cast<double>(v.outputH) / v.stageH);
    v.offsetX = static_cast<int>(std::floor((v.outputW - v.stageW * v.scale) / 2));
    v.offsetY = static_cast<int>(std::floor((v.outputH - v.stageH * v.scale) / 2));
    return v;
}

PixelRect Viewport::toPixels(const Rect& r) const
{
    const auto x0 = wholePixel(toPixelX(r.x));
    const auto y0 = wholePixel(toPixelY(r.y));
    const auto x1 = wholePixel(toPixelX(r.x + r.w));
    const auto y1 = wholePixel(toPixelY(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Viewport::stageArea() const
{
    return toPixels(Rect{0, 0, static_cast<double>(stageW), static_cast<double>(stageH)});
}

PixelRect initialWindowSize(int stageW, int stageH, int usableW, int usableH)
{
    // A tenth of the screen is left for the window's frame and the desktop's panels.
    constexpr double kShare = 0.9;
    const double scale = std::min(usableW * kShare / stageW, usableH * kShare / stageH);
    // Written as a negation so that NaN also falls back to the stage's own size.
    if (!(scale > 0)) {
        return {0, 0, stageW, stageH};
    }
    // A 400x800 stage on a usable 1920x1080 has scale 1.215 and opens at 486x972.
    return {0, 0, std::max(1, static_cast<int>(std::lround(stageW * scale))),
        std::max(1, static_cast<int>(std::lround(stageH * scale)))};
}

} // namespace fg
