#pragma once

#include "platform/display/registry.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fg {

struct Bounds {
    std::int32_t upper;
    std::int32_t lower;
};

// The values that set one area page apart from the others. A text without bounds is not scrolled: its frame
// only stops the page, so a sound that is playing plays on.
struct AreaPageRow {
    std::string_view pageClass;
    std::optional<Bounds> desc;
    std::optional<Bounds> wildlife;
    std::optional<Bounds> habitat;
};

extern const std::span<const AreaPageRow> kAreaPageRows;

// Every page carries the labels and tab names of the first page made, whichever area it shows: four tabs, each
// with the frame label it shows, and on frames 2 to 4 the description, the wildlife and the habitat, in the order
// of a row's bounds, each with its label and the content that scrolls.
struct AreaTab {
    std::string_view button;
    std::string_view label;
};
inline constexpr AreaTab kAreaTabs[] = {
    {"LLB1Desc", "LLB1Desc"},
    {"LLB1Wildlife", "LLB1Wildlife"},
    {"LLB1Habitat", "LLB1Habitat"},
    {"LLB1Photo", "LLB1"},
};
struct AreaText {
    int frame;
    std::string_view label;
    std::string_view content;
};
inline constexpr AreaText kAreaTexts[] = {
    {2, "LLB1Desc", "LLB1DescDrag"},
    {3, "LLB1Wildlife", "LLB1WildlifeDrag"},
    {4, "LLB1Habitat", "LLB1HabitatDrag"},
};
inline constexpr std::string_view kAreaPhotoLabel = "LLB1"; // frame 1
inline constexpr int kAreaFrames = 4;

// The pages of the seven restoration areas: photo, description, wildlife and habitat, chosen by four tabs.
void registerAreaPages(Registry& registry);

} // namespace fg
