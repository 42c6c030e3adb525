// The rectangles a frame paints again: every pixel whose look may differ from the frame before.
#include "platform/sdl/damage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fg {
namespace {

const PixelRect kStage{0, 0, 480, 800};

PixelItem item(const Symbol& symbol, PixelRect box, bool wholeOnly = false)
{
    PixelItem i;
    i.symbol = &symbol;
    i.box = box;
    i.clip = box;
    i.mask = kStage;
    i.reach = box;
    i.wholeOnly = wholeOnly;
    return i;
}

PixelFrame frame(std::vector<PixelItem> items)
{
    PixelFrame f;
    f.items = std::move(items);
    return f;
}

// True when every pixel of an area lies in one of the rectangles.
bool covered(const std::vector<PixelRect>& rects, const PixelRect& area)
{
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            bool in = false;
            for (const PixelRect& r : rects) {
                in = in || overlaps(r, {x, y, 1, 1});
            }
            if (!in) {
                return false;
            }
        }
    }
    return true;
}

TEST(Damage, CoversWhereEitherFrameDiffersAndNothingWhenTheyPaintAlike)
{
    const Symbol panel, card, other, picture;
    const PixelItem back = item(panel, {0, 0, 480, 800});
    struct Case {
        const char* what;
        PixelFrame before, after;
        std::vector<PixelRect> painted; // each must be painted again
        long long most; // pixels painted at most
    };
    const Case cases[] = {
        {"the same frame", frame({back, item(card, {10, 10, 50, 50})}), frame({back, item(card, {10, 10, 50, 50})}), {},
            0},
        {"a card moved", frame({back, item(card, {10, 10, 50, 50})}), frame({back, item(card, {200, 300, 50, 50})}),
            {{10, 10, 50, 50}, {200, 300, 50, 50}}, 4 * 2500 + 4096},
        {"a card taken away", frame({back, item(card, {10, 10, 50, 50})}), frame({back}), {{10, 10, 50, 50}}, 2500},
        {"a card in another look", frame({back, item(card, {10, 10, 50, 50})}),
            frame({back, item(other, {10, 10, 50, 50})}), {{10, 10, 50, 50}}, 2500},
        // Both are in both frames, but the other now lies on top where they overlap.
        {"two cards that change places in depth",
            frame({back, item(card, {10, 10, 50, 50}), item(other, {40, 40, 50, 50})}),
            frame({back, item(other, {40, 40, 50, 50}), item(card, {10, 10, 50, 50})}), {{40, 40, 20, 20}}, 2 * 2500},
        // A picture drawn at another size is sampled otherwise where it is cut, so all of it is painted.
        {"a card moved over a scaled picture",
            frame({back, item(picture, {100, 100, 200, 200}, true), item(card, {120, 120, 20, 20})}),
            frame({back, item(picture, {100, 100, 200, 200}, true), item(card, {130, 120, 20, 20})}),
            {{100, 100, 200, 200}}, 40000},
    };
    for (const Case& c : cases) {
        Damage damage;
        damage.between(c.before, c.after, kStage);
        long long pixels = 0;
        for (const PixelRect& r : damage.rects()) {
            pixels += static_cast<long long>(r.w) * r.h;
        }
        for (const PixelRect& p : c.painted) {
            EXPECT_TRUE(covered(damage.rects(), p)) << c.what << ": " << p.x << "," << p.y << " " << p.w << "x" << p.h;
        }
        EXPECT_LE(pixels, c.most) << c.what;
    }
}

} // namespace
} // namespace fg
