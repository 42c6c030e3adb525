#pragma once

#include "common/choice_clip.hpp"

#include <span>

namespace fg {

// The buttons of the field guide's menus, covers and lists of choices, and the screens they lead to.
extern const std::span<const ChoiceClipRow> kMenuChoiceRows;

} // namespace fg
