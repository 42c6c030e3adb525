#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The Visit list and the locator map: two ways to the seven restoration areas.
void registerVisitMenus(Registry& registry);

} // namespace fg
