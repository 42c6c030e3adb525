#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The thirteen lists of choice buttons on the bird class menu and on twelve group menus.
void registerChoiceLists(Registry& registry);

} // namespace fg
