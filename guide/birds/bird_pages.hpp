#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The bird pages, the bird cultural panels.
void registerBirdPages(Registry& registry);

} // namespace fg
