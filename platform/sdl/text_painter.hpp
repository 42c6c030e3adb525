#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/glyph_atlas.hpp"
#include "platform/sdl/viewport.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/text_layout.hpp"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fg {

// One line of a text as the window drew it: the bytes of the text it shows and the pixels its
// glyphs cover.
struct DrawnLine {
    const Symbol* symbol = nullptr;
    std::uint32_t begin = 0, end = 0;
    PixelRect ink;
};

// Draws texts as quads into a glyph atlas. Each text is laid out once in stage units and drawn
// scaled, so its lines break where they break on the stage whatever the window's size.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer);

    // A new scale draws every glyph at a new size: the atlas starts afresh.
    void setViewport(const Viewport& viewport);
    // Draws a text with its box's top-left corner at a window pixel (px, py), which stands for the
    // stage point `at`, within a clip of the window (`clip`, in pixels) that is `area` on the stage;
    // lines are listed by whether they meet `area`.
    void draw(const Symbol& text, int px, int py, const Rect& at, const PixelRect& clip, const Rect& area);
    void dropTextures() { atlas_.dropTexture(); }
    // The pixels that a text drawn with its top-left corner at (px, py) may paint: its lines, with
    // a line's height to spare on every side for accents, descenders and overhanging glyphs.
    PixelRect reach(const Symbol& text, int px, int py);

    // Lists the lines drawn since the last startFrame(), for tests that compare window sizes.
    void record(bool on) { recording_ = on; }
    void startFrame()
    {
        drawn_.clear();
        pixels_ = 0;
    }
    // The pixels that glyphs were copied to since the last startFrame().
    [[nodiscard]] std::uint64_t pixels() const { return pixels_; }
    [[nodiscard]] const std::vector<DrawnLine>& drawn() const { return drawn_; }
    // Bytes held for text: the atlas's texture and the layouts kept.
    [[nodiscard]] std::size_t bytes() const { return atlas_.bytes() + layoutBytes_; }
    [[nodiscard]] const GlyphAtlas& atlas() const { return atlas_; }

private:
    const TextLayout& layout(const Symbol& text);
    // Glyphs from one atlas page go to the renderer together, in one call.
    void queue(SDL_Texture* page, const SDL_Rect& src, const SDL_Rect& dst);
    void flush();

    SDL_Renderer* renderer_;
    Fonts fonts_;
    GlyphAtlas atlas_;
    Viewport viewport_;
    std::unordered_map<const Symbol*, TextLayout> layouts_;
    std::size_t layoutBytes_ = 0;
    bool recording_ = false;
    std::vector<DrawnLine> drawn_;
    std::uint64_t pixels_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchPage_ = nullptr;
    int pageW_ = 1, pageH_ = 1;
};

} // namespace fg
