#pragma once

#include "platform/content/symbol.hpp"
#include "platform/text/fonts.hpp"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fg {

// Glyphs rasterised once, at the size and in the colour they are drawn in, into textures that
// every text draws from. The colour is in the picture, not applied while drawing, because SDL's
// software renderer blends a tinted picture at half the speed of a plain one. The textures are
// `side` pixels wide; the atlas adds them one page of rows at a time, up to a square's rows in all,
// its byte budget; when that is full it is emptied and filled again with what is drawn next. A
// glyph never moves while it is kept, so no texture is read back or copied.
class GlyphAtlas {
public:
    // Where a glyph's picture lies in the texture, and where it stands from the pen on the baseline:
    // its top-left pixel is at (pen x + left, baseline - top).
    struct Glyph {
        SDL_Rect src{};
        int left = 0, top = 0;
        std::size_t page = 0; // the texture it lies in
    };

    GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int side = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A glyph of a face at a size in 64ths of a pixel; null when it has no ink or cannot be made.
    const Glyph* find(bool bold, std::uint32_t index, std::int32_t size64, Colour colour);
    [[nodiscard]] SDL_Texture* texture(const Glyph& g) const { return pages_[g.page].texture; }
    // Forgets every glyph, keeping the texture: a new scale draws them all at other sizes.
    void clear();
    // Forgets the textures as well, after the renderer has lost them.
    void dropTexture();
    // The bytes the texture holds, how many of its rows glyphs fill, and how often it was emptied
    // because it was full.
    [[nodiscard]] std::size_t bytes() const;
    [[nodiscard]] int rowsUsed() const;
    [[nodiscard]] int resets() const { return resets_; }

private:
    struct Key {
        std::uint32_t glyph; // the index, with the top bit for the bold face
        std::int32_t size64;
        std::uint32_t colour;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    bool rasterise(bool bold, std::uint32_t index, std::int32_t size64, Colour colour, Glyph& out);
    struct Shelf;
    bool addPage(int rows);
    Shelf* openShelf(int h);
    bool place(int w, int h, Glyph& at);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    int side_;
    struct Page {
        SDL_Texture* texture;
        int rows;
        int used; // the rows its shelves take, from the top
    };
    std::vector<Page> pages_;
    std::size_t open_ = 0; // the page new shelves open on
    int rows_ = 0; // of every page together: at most `side` rows
    // A row of glyphs of about one height, filled from the left.
    struct Shelf {
        std::size_t page;
        int x, y, h;
    };
    std::vector<Shelf> shelves_;
    std::int32_t faceSize_[2] = {0, 0}; // the size each face was last set to
    std::unordered_map<Key, Glyph, KeyHash> glyphs_; // with no ink: src.w == 0
    std::vector<std::uint32_t> pixels_; // one glyph's picture on its way to the texture
    int resets_ = 0;
};

} // namespace fg
