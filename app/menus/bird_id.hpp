/*
 * Declares the registration of a clip that silences all sounds.
 */
#pragma once

#include "platform/display/registry.hpp"

namespace fg {

void registerBirdId(Registry& registry);

} // namespace fg
