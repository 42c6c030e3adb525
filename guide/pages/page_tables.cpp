/*
 * Registers the page tables of one class of animal in order, then its panels.
 */
#include "guide/pages/page_tables.hpp"

namespace fg {

void registerPageTables(Registry& registry, const PageTables& tables)
{
    for (std::span<const SpeciesPageRow> table : tables.pages) {
        registerSpeciesPages(registry, table);
    }
    registerCulturalPanels(registry, tables.panels);
}

} // namespace fg
