// The glyph atlas on SDL's software renderer, drawing into a picture in memory: glyphs keep their
// pictures while the atlas grows, and come back whole after it was emptied for being full.
#include "platform/sdl/glyph_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace fg {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fonts_.ok()) << fonts_.failedFile() << ": " << fonts_.error();
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // The pixels of a glyph's picture as the atlas holds them.
    static std::vector<std::uint32_t> picture(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g)
    {
        void* pixels = nullptr;
        int pitch = 0;
        std::vector<std::uint32_t> out(static_cast<std::size_t>(g.src.w) * static_cast<std::size_t>(g.src.h));
        if (SDL_LockTexture(atlas.texture(), &g.src, &pixels, &pitch) != 0) {
            ADD_FAILURE() << SDL_GetError();
            return out;
        }
        for (int y = 0; y < g.src.h; ++y) {
            std::memcpy(&out[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.src.w)],
                static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<std::size_t>(g.src.w) * 4);
        }
        SDL_UnlockTexture(atlas.texture());
        return out;
    }

    Fonts fonts_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(GlyphAtlasTest, GlyphsKeepTheirPicturesAsItGrowsAndComeBackAfterItIsEmptied)
{
    GlyphAtlas atlas(renderer_, fonts_, 256);
    const Colour ink{0x22, 0x22, 0x22, 255};
    const std::uint32_t a = fonts_.glyph(true, U'A').index;
    const GlyphAtlas::Glyph* first = atlas.find(true, a, 24 * 64, ink);
    ASSERT_NE(first, nullptr);
    const GlyphAtlas::Glyph kept = *first;
    const std::vector<std::uint32_t> before = picture(atlas, kept);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](std::uint32_t p) { return (p >> 24) == 255; }))
        << "an A has solid ink";
    EXPECT_NE(atlas.find(true, a, 24 * 64, Colour{255, 255, 255, 255}), first) << "another colour is another picture";

    // Glyphs of many sizes fill the first rows and the atlas grows under them.
    std::int32_t size = 24 * 64;
    while (atlas.bytes() <= 256U * 128 * 4) {
        size += 64;
        atlas.find(true, a, size, ink);
    }
    EXPECT_EQ(atlas.resets(), 0);
    EXPECT_EQ(atlas.find(true, a, 24 * 64, ink)->src.x, kept.src.x) << "the glyph kept its place";
    EXPECT_EQ(picture(atlas, kept), before) << "the glyph kept its picture";

    // Full at its largest, the atlas starts again, and the glyph is made anew as it was.
    while (atlas.resets() == 0) {
        size += 64;
        ASSERT_LT(size, 500 * 64) << "the atlas never filled";
        atlas.find(true, a, size, ink);
    }
    EXPECT_EQ(atlas.bytes(), 256U * 256 * 4) << "the budget holds";
    const GlyphAtlas::Glyph* again = atlas.find(true, a, 24 * 64, ink);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(picture(atlas, *again), before);
}

} // namespace
} // namespace fg
