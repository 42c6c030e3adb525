#include "app/app.hpp"

namespace fg {

void registerApp(Registry& registry)
{
    (void)registry;
}

} // namespace fg
