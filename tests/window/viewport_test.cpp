/*
 * Holds the arithmetic between a 480 by 800 stage and window pixels to worked numbers, with no
 * window opened: one scale for both axes, the spare room split into equal bars, and the way back
 * from pixels to the stage.
 */
#include "platform/sdl/viewport.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(Viewport, FitsTheStageWithItsShapeKeptAndCentred)
{
    struct Case {
        int outW, outH;
        double scale;
        int offsetX, offsetY;
    };
    // The smaller ratio wins: 240 x 800 gives min(0.5, 1), so the stage is 400 tall and 200 is
    // left above and below. In the last case the third of a pixel left over in height makes no
    // offset.
    const Case cases[] = {
        {480, 800, 1, 0, 0},
        {960, 1600, 2, 0, 0},
        {1000, 800, 1, 260, 0}, // bars left and right
        {480, 1000, 1, 0, 100}, // bars above and below
        {240, 800, 0.5, 0, 200},
        {553, 922, 553.0 / 480, 0, 0},
    };
    for (const Case& c : cases) {
        const Viewport v = Viewport::fit(480, 800, c.outW, c.outH);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.offsetX, c.offsetX) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.offsetY, c.offsetY) << c.outW << "x" << c.outH;
    }
}

TEST(Viewport, MapsPixelsBackToTheStage)
{
    const Viewport v = Viewport::fit(480, 800, 1000, 800);
    EXPECT_DOUBLE_EQ(v.toStageX(260), 0);
    EXPECT_DOUBLE_EQ(v.toStageX(740), 480);
    EXPECT_DOUBLE_EQ(v.toStageY(400), 400);
    // Not clamped to the edge: (100 - 260) / 1 is -160.
    EXPECT_LT(v.toStageX(100), 0) << "a point in the bar lies off the stage";
    const Viewport twice = Viewport::fit(480, 800, 960, 1600);
    EXPECT_DOUBLE_EQ(twice.toStageX(twice.toPixelX(123.5)), 123.5);
    EXPECT_DOUBLE_EQ(twice.toStageY(1000), 500);
}

TEST(Viewport, RectanglesThatTouchOnTheStageTouchOnTheScreen)
{
    const Viewport v = Viewport::fit(480, 800, 553, 922);
    // The uneven step puts edges at many fractions of a pixel. At x 2.1, rounding the left edge
    // (2.42) and width (38.36) separately would end at 40, while the neighbour's edge, 40.78,
    // rounds to 41.
    for (double x = 0; x < 100; x += 0.7) {
        const PixelRect a = v.toPixels({x, 10, 33.3, 20});
        const PixelRect b = v.toPixels({x + 33.3, 10, 10, 20});
        ASSERT_EQ(a.x + a.w, b.x) << "at x " << x;
    }
    EXPECT_EQ(v.stageArea(), (PixelRect{0, 0, 553, 922}));
}

TEST(Viewport, TheFirstWindowFitsMostOfTheScreen)
{
    // Nine tenths of 1024 is 921.6, and 0.6 of that 552.96, each rounded.
    EXPECT_EQ(initialWindowSize(480, 800, 1280, 1024), (PixelRect{0, 0, 553, 922}));
    EXPECT_EQ(initialWindowSize(480, 800, 3840, 2160), (PixelRect{0, 0, 1166, 1944}));
    EXPECT_EQ(initialWindowSize(480, 800, 0, 0), (PixelRect{0, 0, 480, 800})) << "no screen size known";
}

} // namespace
} // namespace fg
