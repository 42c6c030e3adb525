/*
 * Loads a saved window picture into memory and answers questions about it in stage coordinates.
 * The constructor copies the pixels and works out one scale and two offsets, and the lookups,
 * counts and averages all map through these. A failed load leaves only an error text and no
 * pixels, so callers check ok() before they ask for colours. The free functions at the end
 * compare, print and build colours.
 */
#include "screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fg::test {

Screenshot::Screenshot(const std::string& file, int stageW, int stageH)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        error_ = "cannot load " + file + ": " + IMG_GetError();
        return;
    }
    // Whatever format the PNG had, RGBA32 puts red, green, blue and alpha in that byte order in
    // memory, which the copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error_ = "cannot read the pixels of " + file + ": " + SDL_GetError();
        return;
    }
    w_ = rgba->w;
    h_ = rgba->h;
    pixels_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by pitch, not by 4 * w_, because a surface may pad its rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < w_; ++x) {
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(4) * x;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] =
                Colour{p[0], p[1], p[2], p[3]};
        }
    }
    SDL_FreeSurface(rgba);
    // The smaller ratio makes the whole stage fit, and the rest is split evenly. A 480x800 stage
    // in a 960x1700 picture gives min(2, 2.125) = 2, offsetX_ 0 and offsetY_ 50.
    scale_ = std::min(static_cast<double>(w_) / stageW, static_cast<double>(h_) / stageH);
    offsetX_ = std::floor((w_ - stageW * scale_) / 2);
    offsetY_ = std::floor((h_ - stageH * scale_) / 2);
}

Colour Screenshot::pixel(int px, int py) const
{
    // Points outside take the nearest edge pixel. This needs a loaded picture: with no pixels the
    // range 0 to -1 is not valid for clamp.
    px = std::clamp(px, 0, w_ - 1);
    py = std::clamp(py, 0, h_ - 1);
    return pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(px)];
}

Colour Screenshot::at(double x, double y) const
{
    return pixel(
        static_cast<int>(std::floor(offsetX_ + x * scale_)), static_cast<int>(std::floor(offsetY_ + y * scale_)));
}

int Screenshot::countDiffering(const Rect& area, Colour colour, int tolerance) const
{
    int n = 0;
    // Rounding the start up and the end down counts only pixels wholly inside the area, so blended
    // edge pixels stay out.
    const auto x0 = static_cast<int>(std::ceil(offsetX_ + area.x * scale_));
    const auto y0 = static_cast<int>(std::ceil(offsetY_ + area.y * scale_));
    const auto x1 = static_cast<int>(std::floor(offsetX_ + (area.x + area.w) * scale_));
    const auto y1 = static_cast<int>(std::floor(offsetY_ + (area.y + area.h) * scale_));
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
            if (!near(pixel(x, y), colour, tolerance)) {
                ++n;
            }
        }
    }
    return n;
}

Rect Screenshot::inkBounds(const Rect& area, Colour colour, int tolerance) const
{
    const auto x0 = static_cast<int>(std::ceil(offsetX_ + area.x * scale_));
    const auto y0 = static_cast<int>(std::ceil(offsetY_ + area.y * scale_));
    const auto x1 = static_cast<int>(std::floor(offsetX_ + (area.x + area.w) * scale_));
    const auto y1 = static_cast<int>(std::floor(offsetY_ + (area.y + area.h) * scale_));
    // The bounds start inside out, so r stays below l when no pixel differs.
    int l = x1, t = y1, r = x0 - 1, b = y0 - 1;
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
            if (!near(pixel(x, y), colour, tolerance)) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
        }
    }
    if (r < l) {
        return {};
    }
    // r and b are the last differing pixels, hence the + 1: l = 10 and r = 12 span 3 pixels.
    return {(l - offsetX_) / scale_, (t - offsetY_) / scale_, (r + 1 - l) / scale_, (b + 1 - t) / scale_};
}

Rect Screenshot::toStage(int px, int py, int pw, int ph) const
{
    return {(px - offsetX_) / scale_, (py - offsetY_) / scale_, pw / scale_, ph / scale_};
}

Colour Screenshot::mean(const Rect& area) const
{
    // A pixel belongs to the area when its centre, at +0.5, does. A left edge at 10.4 starts at
    // pixel 10, one at 10.6 at pixel 11. The end is rounded the same way and left out, so areas
    // that touch share no pixel.
    const auto x0 = static_cast<int>(std::ceil(offsetX_ + area.x * scale_ - 0.5));
    const auto y0 = static_cast<int>(std::ceil(offsetY_ + area.y * scale_ - 0.5));
    const auto x1 = static_cast<int>(std::ceil(offsetX_ + (area.x + area.w) * scale_ - 0.5));
    const auto y1 = static_cast<int>(std::ceil(offsetY_ + (area.y + area.h) * scale_ - 0.5));
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
            const Colour c = pixel(x, y);
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
            ++n;
        }
    }
    if (n == 0) {
        return {};
    }
    auto channel = [n](double v) { return static_cast<std::uint8_t>(std::lround(v / n)); };
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]), 255};
}

bool near(Colour a, Colour b, int tolerance)
{
    // Alpha is not compared.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Colour c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

Colour rgb(unsigned hex)
{
    // Each cast keeps the low 8 bits, so 0x123456 becomes 0x12, 0x34 and 0x56, fully opaque.
    return Colour{
        static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex), 255};
}

} // namespace fg::test
