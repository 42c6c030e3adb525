#include "extras/extras.hpp"

namespace fg {

void registerExtras(Registry& registry)
{
    (void)registry;
}

} // namespace fg
