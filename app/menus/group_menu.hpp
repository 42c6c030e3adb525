#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The field-guide menu and the four class menus that list groups.
void registerGroupMenus(Registry& registry);

} // namespace fg
