#pragma once

#include "platform/display/registry.hpp"

namespace fg {

// The two pages of each language's pronunciation guide and their scrolled contents.
void registerPronunciationPages(Registry& registry);

} // namespace fg
