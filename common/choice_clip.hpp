#pragma once

#include "common/screen.hpp"
#include "platform/display/registry.hpp"

#include <span>
#include <string_view>

namespace fg {

// One button of a clip and the screen its click sends the root timeline to.
struct Choice {
    std::string_view button;
    ScreenLabel target;
};

// A clip whose only script, on its frame 1, wires its buttons in order to send the root to screens. It neither
// stops itself nor silences sounds: the group menus (their return first), the menu covers, the lists of choices
// and the clips of the other branches whose buttons only lead to screens.
struct ChoiceClipRow {
    std::string_view className;
    std::span<const Choice> choices;
};

// Wires each button on the clip's current frame, in order. Each choice's address is the key of its listener, so
// a frame shown again adds nothing.
void wireChoices(Clip& clip, std::span<const Choice> choices);

// The buttons must stand on frame 1 of the clip.
void needButtons(ClassNeeds& needs, std::span<const Choice> choices);

// Binds every row's class, with its buttons as the needs of its frame 1.
void registerChoiceClips(Registry& registry, std::span<const ChoiceClipRow> rows);

} // namespace fg
