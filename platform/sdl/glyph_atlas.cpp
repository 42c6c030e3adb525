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
// The rows the texture starts with: enough for a screen or two of glyphs.
constexpr int kFirstRows = 128;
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
    rowsUsed_ = 0;
}

void GlyphAtlas::dropTexture()
{
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    height_ = 0;
    clear();
}

std::size_t GlyphAtlas::bytes() const
{
    return static_cast<std::size_t>(side_) * static_cast<std::size_t>(height_) * 4;
}

// A texture `height` rows high, given the rows of the one before it by the renderer itself: the
// glyphs already placed keep their places. A texture's pixels are never read back, which only the
// software renderer allows, so the atlas is a texture the renderer can draw into.
bool GlyphAtlas::grow(int height)
{
    SDL_Texture* next = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side_, height);
    if (next == nullptr) {
        return false;
    }
    // SDL keeps the window's viewport and clip while it draws into a texture, and gives them back.
    SDL_Texture* window = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, next) == 0;
    // Rows below the old ones are cleared too: a renderer that filters may read a pixel past a glyph's edge.
    ok = ok && SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE) == 0 &&
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0) == 0 && SDL_RenderClear(renderer_) == 0;
    if (ok && texture_ != nullptr) {
        const SDL_Rect rows{0, 0, side_, height_};
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        ok = SDL_RenderCopy(renderer_, texture_, &rows, &rows) == 0;
    }
    SDL_SetRenderTarget(renderer_, window);
    if (!ok) {
        SDL_DestroyTexture(next);
        return false;
    }
    SDL_SetTextureBlendMode(next, SDL_BLENDMODE_BLEND);
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = next;
    height_ = height;
    return true;
}

// Each glyph goes on the least tall shelf that is tall enough for it, not much taller, and has room
// left; only when none has does a new shelf open below the others, as tall as the glyph. Texts of
// several sizes then share the rows they need rather than each shelf taking its tallest glyph's
// height across the whole width.
bool GlyphAtlas::place(int w, int h, SDL_Rect& at)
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
    if (best == nullptr) {
        const int y = shelves_.empty() ? 0 : rowsUsed_ + kGap;
        // More rows while the budget allows; full at its largest, the atlas is emptied. Either way
        // the glyphs drawn so far this frame are already on their way: SDL finishes what it was
        // given before it changes a texture.
        while (y + h > height_ && height_ < side_) {
            if (!grow(std::min(side_, std::max(kFirstRows, height_ * 2)))) {
                return false;
            }
        }
        if (y + h > height_) {
            clear();
            ++resets_;
            return place(w, h, at);
        }
        shelves_.push_back({0, y, h});
        rowsUsed_ = y + h;
        best = &shelves_.back();
    }
    at = {best->x, best->y, w, h};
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
    SDL_Rect at;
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
    if (SDL_UpdateTexture(texture_, &at, pixels_.data(), w * 4) != 0) {
        return false;
    }
    out = {at, face->glyph->bitmap_left, face->glyph->bitmap_top};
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
