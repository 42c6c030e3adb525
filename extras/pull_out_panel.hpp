#pragma once

#include "platform/display/registry.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fg {

// A content on the open frame that drags inside the panel, in the panel's own coordinates.
struct PanelScroller {
    std::string_view content;
    std::int32_t upper;
    std::int32_t lower;
};

// The sliding is authored animation; the panel only starts its two runs and rests in its two states. The
// closing run starts on the frame after the open frame.
struct PullOutPanelRow {
    std::string_view panelClass;
    std::string_view openButton; // on frame 1
    int openFrame;
    std::string_view closeButton; // on the open frame
    int returnFrame; // its arrival sends the panel on to frame 1; 0: the timeline runs on from its last frame
    std::optional<PanelScroller> scroller; // none: nothing in the panel scrolls
};

extern const std::span<const PullOutPanelRow> kPullOutPanelRows;

// The panels that rest shut, slide open on their open button and slide shut again on their close button.
void registerPullOutPanels(Registry& registry);

} // namespace fg
