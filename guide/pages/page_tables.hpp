#pragma once

#include "guide/pages/cultural_panel.hpp"
#include "guide/pages/species_page.hpp"

#include <span>

namespace fg {

// The page rows and cultural panels of one class of animal, one table per group of pages.
struct PageTables {
    std::span<const std::span<const SpeciesPageRow>> pages;
    std::span<const CulturalPanelRow> panels;
};

// Every row of the tables is well formed, and no two page rows share a screen or a class.
constexpr bool tablesValid(const PageTables& tables)
{
    return pageTablesValid(tables.pages) && panelTableValid(tables.panels);
}

void registerPageTables(Registry& registry, const PageTables& tables);

} // namespace fg
