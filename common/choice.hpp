#pragma once

#include "common/screen.hpp"
#include "platform/content/library.hpp"

#include <span>
#include <string_view>

namespace fg {

// One button of a menu clip and the screen its click sends the root timeline to.
struct Choice {
    std::string_view button;
    ScreenLabel target;
};

// Wires each button on the clip's current frame, in order. The row's address is the key, so a
// frame shown again adds nothing.
void wireChoices(Clip& clip, std::span<const Choice> choices);

// The buttons must stand on frame 1 of the clip.
void needButtons(ClassNeeds& needs, std::span<const Choice> choices);

} // namespace fg
