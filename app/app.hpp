#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// Binds every behaviour of the app to its content class.
void registerApp(Registry& registry);

} // namespace fg
