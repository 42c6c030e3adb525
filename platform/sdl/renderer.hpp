#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/opaque_fill.hpp"
#include "platform/sdl/pixel_frame.hpp"
#include "platform/sdl/shape_cache.hpp"
#include "platform/sdl/text_painter.hpp"
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace fg {

// Decodes a picture's bytes as the renderer shows them: checked against the budgets first, and what they decode
// to held to them too. Null, with the reason in `error`, when it cannot be shown; the caller frees the surface.
SDL_Surface* decodePicture(const std::string& bytes, std::string& error);

// Draws a draw list on an SDL renderer. Images become textures once, at their file's own size, and
// are scaled to the size they show at as each frame draws them from the cache; texts are drawn glyph
// by glyph from an atlas, and rounded shapes from small pieces that boxes of one look share.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A new scale makes the cached glyphs and shape pieces over again, so that they stay crisp.
    void setViewport(const Viewport& viewport);
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }

    // Places a draw list on the window's pixels; frames that place alike paint alike.
    void place(const std::vector<DrawItem>& items, PixelFrame& out);
    // Paints a placed frame; the bars beside the stage take the background's colour. With `damage`,
    // only those rectangles of the stage are painted, the window's pixels elsewhere kept as they are.
    void draw(const PixelFrame& frame, Colour background, const std::vector<PixelRect>* damage = nullptr);
    void draw(const std::vector<DrawItem>& items, Colour background);
    // The pixels the last draw filled and copied, bars and glyphs included.
    [[nodiscard]] std::uint64_t pixelsDrawn() const { return pixels_ + texts_.pixels() + boxes_.pixels(); }
    // What was drawn last, before it is presented, as the bytes of a PNG file.
    bool screenshotPng(std::string& png, std::string& error);
    // Forgets every texture, after the renderer has lost them.
    void dropTextures();
    // With recording on, the lines of text that the last draw showed.
    void recordTexts(bool on) { texts_.record(on); }
    [[nodiscard]] const std::vector<DrawnLine>& drawnLines() const { return texts_.drawn(); }
    [[nodiscard]] std::size_t textBytes() const { return texts_.bytes(); }
    [[nodiscard]] const GlyphAtlas& glyphAtlas() const { return texts_.atlas(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false; // no alpha in its pixels
    };

    const Texture& image(const Symbol& symbol);
    void drawShape(const PixelItem& item);
    void drawText(const PixelItem& item);
    void drawImage(const PixelItem& item);
    // Paints the background and every graphic of the frame that meets an area, cut to it.
    void paint(const PixelFrame& frame, Colour background, const PixelRect& area);
    void fill(const PixelRect& r, Colour c);
    void copy(const Texture& t, const PixelRect& dst);
    void setClip(const PixelRect& clip);
    static void release(std::unordered_map<const Symbol*, Texture>& cache);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    PixelRect clip_;
    PixelFrame frame_; // the frame being drawn by draw(items), kept to spare allocations
    const std::vector<PixelRect>* pieces_ = nullptr; // the pieces of the frame being drawn
    std::uint64_t pixels_ = 0;
    TextPainter texts_;
    std::unordered_map<const Symbol*, Texture> images_;
    OpaqueFill fills_;
    RoundedBoxes boxes_;
};

} // namespace fg
