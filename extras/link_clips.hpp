#pragma once

#include "common/choice_clip.hpp"

#include <span>

namespace fg {

// The clips of the Visit, Activities and cultural-notes branches whose buttons only lead to screens: the Visit
// list, the locator map, the activity panels, the pronunciation guides' contents and the cultural notes' links.
extern const std::span<const ChoiceClipRow> kLinkClipRows;

} // namespace fg
