// Rounded boxes drawn from their small pieces, held pixel by pixel against the same box worked out
// whole, on SDL's software renderer drawing into a picture in memory.
#include "platform/sdl/shape_cache.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace fg {
namespace {

constexpr int kW = 200;
constexpr int kH = 160;
constexpr Colour kBackground{0x20, 0x40, 0x60, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// A picture in memory with a software renderer drawing into it, cleared to the background.
struct Canvas {
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)};
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer{SDL_CreateSoftwareRenderer(surface.get())};

    Canvas()
    {
        SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderClear(renderer.get());
    }
    void clipTo(const PixelRect& clip)
    {
        const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(renderer.get(), &r);
    }
    [[nodiscard]] std::uint32_t at(int x, int y) const
    {
        SDL_RenderFlush(renderer.get());
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }
};

int channelGap(std::uint32_t a, std::uint32_t b)
{
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return worst;
}

struct Case {
    const char* what;
    PixelRect box;
    RoundedBoxLook look;
    PixelRect clip;
};

const PixelRect kAll{0, 0, kW, kH};
const Colour kFill{0x40, 0xa0, 0x40, 255};
const Colour kLine{0xff, 0xff, 0xff, 255};
const Colour kGlassFill{0xe0, 0x30, 0x30, 120};
const Colour kGlassLine{0x10, 0x10, 0xf0, 200};

const Case kCases[] = {
    {"a panel with an outline", {10, 10, 150, 120}, {12, 2, kFill, kLine}, kAll},
    {"a fractional radius and outline", {7, 9, 133, 101}, {9.6, 1.5, kFill, kLine}, kAll},
    {"no outline", {20, 20, 90, 70}, {16, 0, kFill, kLine}, kAll},
    {"see-through fill and outline", {15, 12, 120, 100}, {14, 3, kGlassFill, kGlassLine}, kAll},
    {"an outline wider than the radius", {10, 10, 100, 80}, {3, 7, kFill, kLine}, kAll},
    {"a radius over half the box", {30, 40, 100, 30}, {40, 2, kFill, kLine}, kAll},
    {"thinner than its corners on one side", {5, 50, 180, 20}, {12, 1, kFill, kLine}, kAll},
    {"smaller than its corners both ways", {60, 60, 20, 18}, {12, 1, kGlassFill, kLine}, kAll},
    {"running off every side of the picture", {-40, -30, 290, 230}, {24, 3, kFill, kLine}, kAll},
    {"cut by a clip through its corners and edges", {10, 10, 170, 140}, {20, 2, kGlassFill, kLine}, {14, 25, 150, 90}},
    {"much taller than the picture", {20, -1500, 160, 3690}, {18, 2, kFill, kLine}, kAll},
    {"opaque and cut by a clip through its corners and edges", {10, 10, 170, 140}, {20, 2, kFill, kLine},
        {14, 25, 150, 90}},
};

// Draws a box from its pieces and holds it against the box worked out pixel by pixel.
void expectWhole(const Case& c, bool straight)
{
    Canvas pieces;
    pieces.clipTo(c.clip);
    OpaqueFill fill(pieces.renderer.get(), pieces.surface.get());
    fill.startFrame();
    RoundedBoxes boxes(pieces.renderer.get(), straight ? &fill : nullptr);
    boxes.draw(c.box, c.look, c.clip);

    Canvas whole;
    whole.clipTo(c.clip);
    // The whole box worked out pixel by pixel, each on its own.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> painted(
        SDL_CreateRGBSurfaceWithFormat(0, c.box.w, c.box.h, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(painted, nullptr);
    for (int y = 0; y < c.box.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(painted->pixels) + y * painted->pitch);
        for (int x = 0; x < c.box.w; ++x) {
            row[x] = roundedBoxPixel(x, y, c.box.w, c.box.h, c.look);
        }
    }
    std::unique_ptr<SDL_Texture, TextureDeleter> t(SDL_CreateTextureFromSurface(whole.renderer.get(), painted.get()));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{c.box.x, c.box.y, c.box.w, c.box.h};
    SDL_RenderCopy(whole.renderer.get(), t.get(), nullptr, &dst);

    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t a = pieces.at(x, y);
            const std::uint32_t b = whole.at(x, y);
            // A see-through middle is filled rather than copied, which rounds its blend its own way.
            if (channelGap(a, b) > 1 && differing++ == 0) {
                first << " first at " << x << "," << y << ": " << std::hex << a << " against " << b;
            }
        }
    }
    EXPECT_EQ(differing, 0) << c.what << (straight ? ", written straight" : "") << first.str();
}

// Through the renderer, and with the window's pixels written straight where the box is opaque.
TEST(RoundedBoxes, DrawPixelForPixelWhatTheWholeBoxPaints)
{
    for (const bool straight : {false, true}) {
        for (const Case& c : kCases) {
            expectWhole(c, straight);
        }
    }
}

TEST(RoundedBoxes, BoxesOfOneLookShareOneSmallPieceWhateverTheirLength)
{
    Canvas canvas;
    RoundedBoxes boxes(canvas.renderer.get());
    const RoundedBoxLook look{18, 2, kFill, kLine};
    for (const PixelRect& box : {PixelRect{0, 0, 460, 3690}, PixelRect{10, 10, 120, 160}, PixelRect{5, 5, 400, 200}}) {
        boxes.draw(box, look, kAll);
    }
    EXPECT_EQ(boxes.textures(), 1U);
    // The corners and outline take 18 pixels at each end, with one tile of edge between.
    EXPECT_LE(boxes.bytes(), std::size_t{100 * 100 * 4});

    boxes.draw({0, 0, 100, 100}, {18, 2, kGlassFill, kLine}, kAll);
    EXPECT_EQ(boxes.textures(), 2U) << "another look has a piece of its own";
    boxes.clear();
    EXPECT_EQ(boxes.bytes(), 0U);
}

} // namespace
} // namespace fg
