#include "guide/mammals/mammal_pages.hpp"

namespace fg {

void registerMammalPages(Registry& registry)
{
    (void)registry;
}

} // namespace fg
