#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The covers whose one button returns a menu screen one level up.
void registerMenuCovers(Registry& registry);

} // namespace fg
