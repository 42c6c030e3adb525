#pragma once

#include "platform/content/symbol.hpp"

#include <vector>

namespace fg {

class Stage;

// One graphic to draw: a shape, text or image symbol at a stage position, cut to a clip area.
struct DrawItem {
    const Symbol* symbol = nullptr;
    double x = 0, y = 0; // the graphic's top-left corner on the stage
    Rect clip; // the stage area it may paint: the stage within every mask above it

    friend bool operator==(const DrawItem& a, const DrawItem& b)
    {
        return a.symbol == b.symbol && a.x == b.x && a.y == b.y && a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
            a.clip.w == b.clip.w && a.clip.h == b.clip.h;
    }
};

// Lists what the display tree shows, back to front: children in depth order at their positions,
// invisible objects and everything below them left out, each mask cutting what lies within it,
// buttons in the look that the pointer gives them. The list is refilled in place, so that a
// still screen allocates nothing.
void collectDrawList(const Stage& stage, std::vector<DrawItem>& out);

} // namespace fg
