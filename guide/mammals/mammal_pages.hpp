#pragma once

#include "guide/pages/cultural_panel.hpp"
#include "guide/pages/species_page.hpp"
#include "platform/display/registry.hpp"

#include <span>

namespace fg {

// The mammal pages and the mammal cultural panels.
void registerMammalPages(Registry& registry);

// The tables registered (carnivores, rodents, ungulates and rabbit, bats and shrew), for checks of the
// content against them.
std::span<const std::span<const SpeciesPageRow>> mammalPageTables();
std::span<const CulturalPanelRow> mammalPanelRows();

} // namespace fg
