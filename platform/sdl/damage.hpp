#pragma once

#include "platform/sdl/pixel_frame.hpp"
#include "platform/sdl/viewport.hpp"

#include <cstdint>
#include <vector>

namespace fg {

// Where a frame paints other pixels than the frame before it. The graphics that both frames paint
// alike, in the same order, are matched up; every pixel that only matched graphics reach shows the
// same in both, so the reach of the others, merged into a few rectangles, is all that must be
// painted again.
class Damage {
public:
    // Finds the rectangles within `area` to paint again for a window showing `before` to show
    // `after`; none when they paint alike.
    void between(const PixelFrame& before, const PixelFrame& after, const PixelRect& area);
    [[nodiscard]] const std::vector<PixelRect>& rects() const { return rects_; }

private:
    void add(const PixelRect& r);
    void merge();
    void takeWholePictures(const PixelFrame& after);

    PixelRect area_;
    std::vector<PixelRect> rects_;
    std::vector<std::uint16_t> table_; // the common run lengths of the frames' middles, kept to spare allocations
};

} // namespace fg
