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

// Whether a page row of the tables shows on the screen.
constexpr bool hasPageScreen(const PageTables& tables, ScreenLabel screen)
{
    for (const std::span<const SpeciesPageRow> table : tables.pages) {
        for (const SpeciesPageRow& row : table) {
            if (row.screen == screen) {
                return true;
            }
        }
    }
    return false;
}

// Every row of the tables is well formed, no two page rows share a screen or a class, and each panel stands
// with the screen of one of the pages.
constexpr bool tablesValid(const PageTables& tables)
{
    if (!pageTablesValid(tables.pages) || !panelTableValid(tables.panels)) {
        return false;
    }
    for (const CulturalPanelRow& panel : tables.panels) {
        if (!hasPageScreen(tables, panel.screen)) {
            return false;
        }
    }
    return true;
}

void registerPageTables(Registry& registry, const PageTables& tables);

} // namespace fg
