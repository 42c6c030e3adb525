#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/opaque_fill.hpp"
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fg {

// How a rounded box looks on the window, in pixels: its outline lies inside its edge.
struct RoundedBoxLook {
    double radius = 0;
    double lineWidth = 0; // 0 for no outline
    Colour fill;
    Colour line;

    friend bool operator==(const RoundedBoxLook& a, const RoundedBoxLook& b)
    {
        auto same = [](Colour x, Colour y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
        return a.radius == b.radius && a.lineWidth == b.lineWidth && same(a.fill, b.fill) && same(a.line, b.line);
    }
};

// Pixel (i, j) of a w x h rounded box as ARGB, smoothed over one pixel; the radius is cut to half
// the box's smaller side.
std::uint32_t roundedBoxPixel(int i, int j, int w, int h, const RoundedBoxLook& look);

// Paints a whole w x h rounded box into a new ARGB surface; null when the surface cannot be made.
SDL_Surface* paintRoundedBox(int w, int h, RoundedBoxLook look);

// Draws rounded boxes as a nine-slice of one small texture for each look: the corners as painted,
// the edges laid from the rows or columns that repeat along them, the middle a plain fill. A
// texture is only as large as the corners, the outline and one tile of edge need, so a panel as
// tall as a long text costs what a button costs, and boxes of one look longer than a piece share it.
class RoundedBoxes {
public:
    // An opaque middle is filled through `fill` when one is given.
    explicit RoundedBoxes(SDL_Renderer* renderer, OpaqueFill* fill = nullptr)
        : renderer_(renderer)
        , fill_(fill)
    {
    }
    ~RoundedBoxes();
    RoundedBoxes(const RoundedBoxes&) = delete;
    RoundedBoxes& operator=(const RoundedBoxes&) = delete;

    // Draws the box within the clip area, which the renderer's own clip must not exceed. With
    // `shown` given, its plain middle is filled only within those rectangles: the parts of it that
    // opaque graphics above leave to be seen.
    void draw(const PixelRect& box, RoundedBoxLook look, const PixelRect& clip,
        const std::vector<PixelRect>* shown = nullptr, std::size_t first = 0, std::size_t count = 0);
    // Forgets every texture: after a change of scale, or when the renderer has lost them.
    void clear();
    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    // The pixels filled and copied since the last startFrame().
    void startFrame() { pixels_ = 0; }
    [[nodiscard]] std::uint64_t pixels() const { return pixels_; }
    [[nodiscard]] std::size_t textures() const { return pieces_.size(); }

private:
    struct Key {
        RoundedBoxLook look;
        int w = 0, h = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    // One run of pixels along an axis: where it comes from in the piece and where it goes on the box.
    struct Span {
        int src = 0;
        int dst = 0, len = 0;
        bool middle = false; // pure fill where both axes are in the middle
    };

    SDL_Texture* piece(const Key& key);
    // An opaque box's edges beside its corners, written straight.
    void drawBands(const RoundedBoxLook& look, int pieceW, int pieceH, int edge);
    static void spansOf(int size, int edge, int piece, int origin, int lo, int hi, std::vector<Span>& out);

    SDL_Renderer* renderer_;
    OpaqueFill* fill_;
    std::unordered_map<Key, SDL_Texture*, KeyHash> pieces_;
    std::vector<Span> xs_, ys_; // the spans of the box being drawn, kept to spare allocations
    std::vector<std::uint32_t> band_; // a row of a side of the box being drawn
    std::size_t bytes_ = 0;
    std::uint64_t pixels_ = 0;
};

} // namespace fg
