#pragma once

#include "platform/display/registry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace fg {

// The upper bound of every cultural panel's list.
inline constexpr std::int32_t kCulturalPanelUpper = -250;
// The list of names every panel scrolls.
inline constexpr std::string_view kCulturalPanelList = "SalamCult";

// One cultural panel: its class, the lower bound of its list of names (the upper bound is -250 on all) and the
// species screen whose page it stands with. The page never names its panel: the screen is the content's to know.
struct CulturalPanelRow {
    std::string_view panelClass;
    std::int32_t lower;
    std::string_view screen = {};
};

// What is wrong with a row, or empty when nothing is.
constexpr std::string_view panelProblem(const CulturalPanelRow& row)
{
    if (row.panelClass.empty()) {
        return "a panel row needs a class";
    }
    if (row.lower > kCulturalPanelUpper) {
        return "a panel's lower bound lies above -250";
    }
    return {};
}

constexpr bool panelTableValid(std::span<const CulturalPanelRow> rows)
{
    for (const CulturalPanelRow& row : rows) {
        if (!panelProblem(row).empty()) {
            return false;
        }
    }
    return true;
}

// A row with a problem is refused with std::invalid_argument naming its class.
void registerCulturalPanels(Registry& registry, std::span<const CulturalPanelRow> rows);

} // namespace fg
