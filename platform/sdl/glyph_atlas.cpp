#include "platform/sdl/glyph_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace fg {

namespace {

// Glyphs stand one pixel apart, so that no picture touches its neighbour's.
constexpr int kGap = 1;
// The rows of a page, the texture the atlas starts with and adds while it fills: enough for a
// screen or two of glyphs.
constexpr int kPageRows = 128;
// A glyph may stand on a shelf up to a quarter taller than itself, so that sizes close together share one.
constexpr int kShelfSlack = 4;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept
{
    const std::uint64_t a = static_cast<std::uint64_t>(k.glyph) << 32 | static_cast<std::uint32_t>(k.size64);
    return std::hash<std::uint64_t>()(a * 0x9e3779b97f4a7c15ULL ^ k.colour);
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int side)
    : renderer_(renderer)
    , fonts_(fonts)
    , side_(side)
{
}

GlyphAtlas::~GlyphAtlas()
{
    dropTexture();
}

void GlyphAtlas::clear()
{
    glyphs_.clear();
    shelves_.clear();
    open_ = 0;
    for (Page& p : pages_) {
        p.used = 0;
    }
}

void GlyphAtlas::dropTexture()
{
    for (const Page& p : pages_) {
        SDL_DestroyTexture(p.texture);
    }
    pages_.clear();
    rows_ = 0;
    clear();
}

std::size_t GlyphAtlas::bytes() const
{
    return static_cast<std::size_t>(side_) * static_cast<std::size_t>(rows_) * 4;
}

int GlyphAtlas::rowsUsed() const
{
    int used = 0;
    for (const Page& p : pages_) {
        used += p.used;
    }
    return used;
}

// One more texture `rows` high. Glyphs already placed stay where they are, so nothing is copied and
// no texture is held twice while the atlas fills.
bool GlyphAtlas::addPage(int rows)
{
    SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side_, rows);
    if (page == nullptr) {
        return false;
    }
    // SDL keeps the window's viewport and clip while it draws into a texture, and gives them back.
    SDL_Texture* window = SDL_GetRenderTarget(renderer_);
    // Cleared whole: a renderer that filters may read a pixel past a glyph's edge.
    const bool ok = SDL_SetRenderTarget(renderer_, page) == 0 &&
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE) == 0 &&
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0) == 0 && SDL_RenderClear(renderer_) == 0;
    SDL_SetRenderTarget(renderer_, window);
    if (!ok) {
        SDL_DestroyTexture(page);
        return false;
    }
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    pages_.push_back({page, rows, 0});
    rows_ += rows;
    return true;
}

// A new shelf `h` rows high below the others on the page being filled, or on a new page while the
// budget allows. Full at its largest, the atlas is emptied and filled again from its first page;
// only a glyph taller than every page then has the pages dropped for one of its height. Either way
// the glyphs drawn so far this frame are already on their way: SDL finishes what it was given
// before it changes or drops a texture.
GlyphAtlas::Shelf* GlyphAtlas::openShelf(int h)
{
    bool emptied = false;
    while (true) {
        for (; open_ < pages_.size(); ++open_) {
            Page& p = pages_[open_];
            const int y = p.used > 0 ? p.used + kGap : 0;
            if (y + h <= p.rows) {
                p.used = y + h;
                shelves_.push_back({open_, 0, y, h});
                return &shelves_.back();
            }
        }
        const int rows = std::min(side_, std::max(kPageRows, h));
        if (rows_ + rows <= side_) {
            if (!addPage(rows)) {
                return nullptr;
            }
        } else if (!emptied) {
            clear();
            ++resets_;
            emptied = true;
        } else {
            dropTexture();
        }
    }
}

// Each glyph goes on the least tall shelf that is tall enough for it, not much taller, and has room
// left; only when none has does a new shelf open, as tall as the glyph. Texts of several sizes then
// share the rows they need rather than each shelf taking its tallest glyph's height across the
// whole width.
bool GlyphAtlas::place(int w, int h, Glyph& at)
{
    if (w > side_ || h > side_) {
        return false;
    }
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        if (s.h >= h && s.h <= h + h / kShelfSlack + 1 && s.x + w <= side_ && (best == nullptr || s.h < best->h)) {
            best = &s;
        }
    }
    if (best == nullptr && (best = openShelf(h)) == nullptr) {
        return false;
    }
    at.src = {best->x, best->y, w, h};
    at.page = best->page;
    best->x += w + kGap;
    return true;
}

bool GlyphAtlas::rasterise(bool bold, std::uint32_t index, std::int32_t size64, Colour colour, Glyph& out)
{
    FT_Face face = fonts_.face(bold);
    if (face == nullptr || size64 <= 0) {
        return false;
    }
    std::int32_t& set = faceSize_[bold ? 1 : 0];
    if (set != size64) {
        if (FT_Set_Char_Size(face, 0, size64, 72, 72) != 0) {
            return false;
        }
        set = size64;
    }
    // Light hinting fits stems and the baseline to the pixel grid only vertically, so a glyph keeps
    // the width that layout gave it.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return false;
    }
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return false;
    }
    Glyph at;
    if (!place(w, h, at)) {
        return false;
    }
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int pitch = std::abs(bm.pitch);
    const std::uint32_t rgb =
        static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = (static_cast<std::uint32_t>(row[x]) * colour.a + 127) / 255;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                a << 24 | rgb;
        }
    }
    if (SDL_UpdateTexture(pages_[at.page].texture, &at.src, pixels_.data(), w * 4) != 0) {
        return false;
    }
    at.left = face->glyph->bitmap_left;
    at.top = face->glyph->bitmap_top;
    out = at;
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::find(bool bold, std::uint32_t index, std::int32_t size64, Colour colour)
{
    const Key k{(index & 0x7fffffffU) | (bold ? 1U << 31 : 0U), size64,
        static_cast<std::uint32_t>(colour.a) << 24 | static_cast<std::uint32_t>(colour.r) << 16 |
            static_cast<std::uint32_t>(colour.g) << 8 | colour.b};
    auto it = glyphs_.find(k);
    if (it == glyphs_.end()) {
        Glyph g;
        if (!rasterise(bold, index, size64, colour, g)) {
            g = {};
        }
        // Rasterising may have emptied the atlas: the glyph goes in after that.
        it = glyphs_.emplace(k, g).first;
    }
    return it->second.src.w > 0 ? &it->second : nullptr;
}

} // namespace fg
