#pragma once

#include "guide/pages/cultural_panel.hpp"
#include "guide/pages/species_page.hpp"
#include "platform/display/registry.hpp"

#include <span>

namespace fg {

// The bird pages, the bird cultural panels.
void registerBirdPages(Registry& registry);

// The rows that registerBirdPages binds: one table per group of bird pages, and the panels.
std::span<const std::span<const SpeciesPageRow>> birdPageTables();
std::span<const CulturalPanelRow> birdPanelRows();

} // namespace fg
