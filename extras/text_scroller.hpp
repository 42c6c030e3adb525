#pragma once

#include "common/drag_scroller.hpp"
#include "platform/display/registry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace fg {

// The state of a text's drag, under the suffix its clip gives it.
struct TextScrollerStates {
    DragScroller scroll;
    DragScroller scroll2;
};

// A clip whose frame 1 sets up the drag of one named content: the pronunciation guides' pages, which also stop
// and silence, and the cultural-notes and climate-change texts, which do neither.
struct TextScrollerRow {
    std::string_view className;
    std::string_view content;
    DragScroller TextScrollerStates::*state;
    std::int32_t upper;
    std::int32_t lower;
    bool stopsAndSilences;
};

extern const std::span<const TextScrollerRow> kTextScrollerRows;

void registerTextScrollers(Registry& registry);

} // namespace fg
