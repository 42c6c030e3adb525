#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The pages of the seven restoration areas: photo, description, wildlife and habitat, chosen by four tabs.
void registerAreaPages(Registry& registry);

} // namespace fg
