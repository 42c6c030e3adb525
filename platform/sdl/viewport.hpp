#pragma once

#include "platform/content/symbol.hpp"

#include <cmath>

namespace fg {

// A rectangle of whole pixels on the window's output.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A position or length in pixels, rounded to the nearest whole pixel.
inline int wholePixel(double v)
{
    return static_cast<int>(std::lround(v));
}

// The pixels two rectangles share; empty (w or h 0) where they do not meet.
inline PixelRect intersect(const PixelRect& a, const PixelRect& b)
{
    const int l = a.x > b.x ? a.x : b.x;
    const int t = a.y > b.y ? a.y : b.y;
    const int r = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const int d = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {l, t, r > l ? r - l : 0, d > t ? d - t : 0};
}

inline bool overlaps(const PixelRect& a, const PixelRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where the stage sits on the window's output: scaled to fit with its aspect kept, centred,
// with bars on the sides that are left over.
struct Viewport {
    int outputW = 0, outputH = 0; // output size in pixels
    double scale = 1;
    int offsetX = 0, offsetY = 0; // the stage's top-left corner in pixels
    int stageW = 0, stageH = 0;

    static Viewport fit(int stageW, int stageH, int outputW, int outputH);

    [[nodiscard]] double toStageX(double px) const { return (px - offsetX) / scale; }
    [[nodiscard]] double toStageY(double py) const { return (py - offsetY) / scale; }
    [[nodiscard]] double toPixelX(double x) const { return offsetX + x * scale; }
    [[nodiscard]] double toPixelY(double y) const { return offsetY + y * scale; }
    // A stage rectangle in pixels, each edge rounded on its own so that rectangles that touch on
    // the stage touch on the screen.
    [[nodiscard]] PixelRect toPixels(const Rect& r) const;
    // The stage's own area in pixels.
    [[nodiscard]] PixelRect stageArea() const;
};

// The window's first size: the stage scaled to fit within most of the usable screen, aspect kept.
PixelRect initialWindowSize(int stageW, int stageH, int usableW, int usableH);

} // namespace fg
