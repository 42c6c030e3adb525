#pragma once

#include "platform/display/registry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace fg {

// One cultural panel: its class and the lower bound of its list of names (the upper bound is -250 on all).
struct CulturalPanelRow {
    std::string_view panelClass;
    std::int32_t lower;
};

void registerCulturalPanels(Registry& registry, std::span<const CulturalPanelRow> rows);

} // namespace fg
