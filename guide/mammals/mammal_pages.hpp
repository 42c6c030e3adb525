#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The mammal pages and the mammal cultural panels.
void registerMammalPages(Registry& registry);

} // namespace fg
