#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The panels that rest shut, slide open on their open button and slide shut again on their close button.
void registerPullOutPanels(Registry& registry);

} // namespace fg
