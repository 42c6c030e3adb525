#include "guide/pages/species_page.hpp"

namespace fg {

void registerSpeciesPages(Registry& registry, std::span<const SpeciesPageRow> rows)
{
    (void)registry;
    (void)rows;
}

} // namespace fg
