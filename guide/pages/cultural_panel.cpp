#include "guide/pages/cultural_panel.hpp"

namespace fg {

void registerCulturalPanels(Registry& registry, std::span<const CulturalPanelRow> rows)
{
    (void)registry;
    (void)rows;
}

} // namespace fg
