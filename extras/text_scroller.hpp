#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The cultural-notes and climate-change texts, which drag themselves, and the cultural notes' links to the
// pronunciation guides.
void registerTextScrollers(Registry& registry);

} // namespace fg
