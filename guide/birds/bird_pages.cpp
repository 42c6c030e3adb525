#include "guide/birds/bird_pages.hpp"

namespace fg {

void registerBirdPages(Registry& registry)
{
    (void)registry;
}

} // namespace fg
