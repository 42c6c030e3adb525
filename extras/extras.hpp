#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The clips of the Visit, Observe, Activities and cultural-notes branches.
void registerExtras(Registry& registry);

} // namespace fg
