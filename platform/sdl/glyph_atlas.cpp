#include "platform/sdl/glyph_atlas.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>

namespace fg {

namespace {

// Glyphs stand one pixel apart, so that no picture touches its neighbour's.
constexpr int kGap = 1;

std::uint64_t key(bool bold, std::uint32_t index, std::int32_t size64)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(size64)) << 32 | (bold ? 1U << 31 : 0U) |
        (index & 0x7fffffffU);
}

} // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int firstSide, int largestSide)
    : renderer_(renderer)
    , fonts_(fonts)
    , largestSide_(std::max(largestSide, firstSide))
    , side_(firstSide)
{
}

GlyphAtlas::~GlyphAtlas()
{
    dropTexture();
}

void GlyphAtlas::clear()
{
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
}

void GlyphAtlas::dropTexture()
{
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    clear();
}

std::size_t GlyphAtlas::bytes() const
{
    return texture_ == nullptr ? 0 : static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_) * 4;
}

bool GlyphAtlas::makeTexture(int side)
{
    dropTexture();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (texture_ == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    side_ = side;
    return true;
}

bool GlyphAtlas::place(int w, int h, SDL_Rect& at)
{
    if (w > largestSide_ || h > largestSide_) {
        return false;
    }
    if (texture_ == nullptr && !makeTexture(side_)) {
        return false;
    }
    if (shelfX_ + w > side_) {
        shelfY_ += shelfH_ + kGap;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h > side_ || w > side_) {
        // Full: a larger texture while the budget allows, else the same one emptied. The glyphs
        // drawn so far this frame are already on their way: SDL finishes them before it changes
        // the texture.
        if (side_ < largestSide_) {
            if (!makeTexture(std::min(side_ * 2, largestSide_))) {
                return false;
            }
        } else {
            clear();
            ++resets_;
        }
        return place(w, h, at);
    }
    at = {shelfX_, shelfY_, w, h};
    shelfX_ += w + kGap;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

bool GlyphAtlas::rasterise(bool bold, std::uint32_t index, std::int32_t size64, Glyph& out)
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
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                static_cast<std::uint32_t>(row[x]) << 24 | 0xffffffU;
        }
    }
    if (SDL_UpdateTexture(texture_, &at, pixels_.data(), w * 4) != 0) {
        return false;
    }
    out = {at, face->glyph->bitmap_left, face->glyph->bitmap_top};
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::find(bool bold, std::uint32_t index, std::int32_t size64)
{
    const std::uint64_t k = key(bold, index, size64);
    auto it = glyphs_.find(k);
    if (it == glyphs_.end()) {
        Glyph g;
        if (!rasterise(bold, index, size64, g)) {
            g = {};
        }
        // Rasterising may have emptied the atlas: the glyph goes in after that.
        it = glyphs_.emplace(k, g).first;
    }
    return it->second.src.w > 0 ? &it->second : nullptr;
}

} // namespace fg
