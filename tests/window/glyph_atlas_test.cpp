// The glyph atlas on each renderer that SDL can make here (software into a picture in memory, and
// any driver that draws in a window): glyphs keep their pictures while the atlas grows, and come
// back whole after it was emptied for being full. Pictures are read back as drawn, since only the
// software renderer can read a texture itself.
#include "platform/sdl/glyph_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace fg {
namespace {

constexpr int kTarget = 128; // the square drawn into, larger than any glyph drawn

// Mesa's GL drivers leave allocations behind when SDL unloads them, from a library already gone,
// which LeakSanitizer reports and no suppression can name: the sanitized build tries software alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#else
constexpr bool kLeaksChecked = false;
#endif

class GlyphAtlasTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fonts_.ok()) << fonts_.failedFile() << ": " << fonts_.error();
        if (GetParam() == "software") {
            target_ = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGB888);
            renderer_ = SDL_CreateSoftwareRenderer(target_);
            ASSERT_NE(renderer_, nullptr) << SDL_GetError();
            return;
        }
        if (kLeaksChecked) {
            GTEST_SKIP() << "the " << GetParam() << " renderer is tried in the builds without LeakSanitizer";
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        video_ = true;
        int index = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && GetParam() == info.name) {
                index = i;
            }
        }
        if (index < 0) {
            GTEST_SKIP() << "SDL has no " << GetParam() << " renderer here";
        }
        window_ = SDL_CreateWindow("atlas", 0, 0, kTarget, kTarget, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, index, 0);
        if (renderer_ == nullptr) {
            GTEST_SKIP() << "the " << GetParam() << " renderer does not start here: " << SDL_GetError();
        }
    }
    void TearDown() override
    {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_FreeSurface(target_);
        if (video_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // A glyph's picture as the renderer draws it in white on black: each pixel's red is its ink.
    std::vector<std::uint8_t> picture(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g)
    {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect dst{0, 0, g.src.w, g.src.h};
        SDL_RenderCopy(renderer_, atlas.texture(g), &g.src, &dst);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(g.src.w) * static_cast<std::size_t>(g.src.h));
        if (SDL_RenderReadPixels(renderer_, &dst, SDL_PIXELFORMAT_ARGB8888, argb.data(), g.src.w * 4) != 0) {
            ADD_FAILURE() << SDL_GetError();
        }
        std::vector<std::uint8_t> ink(argb.size());
        std::transform(argb.begin(), argb.end(), ink.begin(), [](std::uint32_t p) { return (p >> 16) & 0xff; });
        return ink;
    }

    Fonts fonts_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_P(GlyphAtlasTest, GlyphsKeepTheirPicturesAsItGrowsAndComeBackAfterItIsEmptied)
{
    GlyphAtlas atlas(renderer_, fonts_, 256);
    const Colour ink{255, 255, 255, 255};
    const std::uint32_t a = fonts_.glyph(true, U'A').index;
    const GlyphAtlas::Glyph* first = atlas.find(true, a, 24 * 64, ink);
    ASSERT_NE(first, nullptr);
    const GlyphAtlas::Glyph kept = *first;
    const std::vector<std::uint8_t> before = picture(atlas, kept);
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](std::uint8_t p) { return p == 255; }))
        << "an A has solid ink";
    EXPECT_NE(atlas.find(true, a, 24 * 64, Colour{0x22, 0x22, 0x22, 255}), first)
        << "another colour is another picture";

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

// A screen draws its small and large texts in turn; their glyphs take no more rows for that than
// each size takes in an atlas of its own.
TEST_P(GlyphAtlasTest, GlyphsOfSizesDrawnInTurnTakeTheRowsOfEachSizeAlone)
{
    const Colour ink{255, 255, 255, 255};
    const std::vector<std::int32_t> small{12 * 64};
    const std::vector<std::int32_t> large{36 * 64};
    const std::vector<std::int32_t> both{12 * 64, 36 * 64};
    auto rows = [&](const std::vector<std::int32_t>& sizes) {
        GlyphAtlas atlas(renderer_, fonts_, 256);
        for (char32_t c = U'A'; c <= U'Z'; ++c) {
            for (const std::int32_t size : sizes) {
                EXPECT_NE(atlas.find(false, fonts_.glyph(false, c).index, size, ink), nullptr);
            }
        }
        EXPECT_EQ(atlas.resets(), 0);
        return atlas.rowsUsed();
    };
    EXPECT_LE(rows(both), rows(small) + 1 + rows(large));
}

// The atlas takes its rows a page at a time as glyphs fill them, not twice what it held before.
TEST_P(GlyphAtlasTest, RowsAreTakenAsGlyphsFillThem)
{
    GlyphAtlas atlas(renderer_, fonts_, 1024);
    const std::uint32_t e = fonts_.glyph(false, U'e').index;
    for (std::uint32_t n = 0; atlas.rowsUsed() <= 512; ++n) {
        ASSERT_LT(n, 20000U) << "the glyphs never filled 512 rows";
        const Colour ink{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 0, 255};
        ASSERT_NE(atlas.find(false, e, 12 * 64, ink), nullptr);
    }
    EXPECT_EQ(atlas.resets(), 0);
    EXPECT_LE(atlas.bytes(), std::size_t{1024} * 640 * 4) << atlas.rowsUsed() << " rows used";
}

INSTANTIATE_TEST_SUITE_P(Renderers, GlyphAtlasTest, ::testing::Values("software", "opengl", "opengles2"),
    [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

} // namespace
} // namespace fg
