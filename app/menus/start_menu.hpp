#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The two start menus: the animated one on the launch screen and the still one on "StartMenu2".
void registerStartMenus(Registry& registry);

} // namespace fg
