#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The three activity panels whose buttons cross-link into the other branches; the root scrolls every panel.
void registerActivityPanels(Registry& registry);

} // namespace fg
