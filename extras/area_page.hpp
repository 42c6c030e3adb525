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

// The pages of the seven restoration areas: photo, description, wildlife and habitat, chosen by four tabs.
void registerAreaPages(Registry& registry);

} // namespace fg
