#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/shape_cache.hpp"
#include "platform/sdl/text_painter.hpp"
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace fg {

// Draws a draw list on an SDL renderer. Images become textures once, at their file's own size, and
// are scaled to the size they show at as each frame draws them from the cache; texts are drawn glyph
// by glyph from an atlas, and rounded shapes from small pieces that boxes of one look share.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentDir);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A new scale makes the cached glyphs and shape pieces over again, so that they stay crisp.
    void setViewport(const Viewport& viewport);
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }

    void draw(const std::vector<DrawItem>& items, Colour background);
    // Saves what was drawn last, before it is presented, as a PNG file.
    bool saveScreenshot(const std::string& path, std::string& error);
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
    };

    const Texture& image(const Symbol& symbol);
    void drawShape(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void fill(const PixelRect& r, Colour c);
    void copy(const Texture& t, const PixelRect& dst);
    void setClip(const PixelRect& clip);
    static void release(std::unordered_map<const Symbol*, Texture>& cache);

    SDL_Renderer* renderer_;
    std::filesystem::path contentDir_;
    Viewport viewport_;
    PixelRect clip_;
    PixelRect clipBounds_; // clip_ cut to the stage area, for culling
    TextPainter texts_;
    std::unordered_map<const Symbol*, Texture> images_;
    RoundedBoxes boxes_;
};

} // namespace fg
