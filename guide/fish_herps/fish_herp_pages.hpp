#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The fish, amphibian and reptile pages and the fish cultural panels.
void registerFishHerpPages(Registry& registry);

} // namespace fg
