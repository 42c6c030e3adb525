#include "guide/fish_herps/fish_herp_pages.hpp"

namespace fg {

void registerFishHerpPages(Registry& registry)
{
    (void)registry;
}

} // namespace fg
