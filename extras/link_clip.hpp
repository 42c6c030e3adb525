#pragma once

#include "common/choice.hpp"
#include "platform/display/registry.hpp"

#include <span>
#include <string_view>

namespace fg {

// A clip whose only script, on its frame 1, wires its buttons to send the root to screens. It neither stops
// itself nor silences sounds: the Visit list, the locator map, the cultural notes' links and the activity panels.
struct LinkClipRow {
    std::string_view className;
    std::span<const Choice> links;
};

// Binds every row's class, with its buttons as the needs of its frame 1.
void registerLinkClips(Registry& registry, std::span<const LinkClipRow> rows);

} // namespace fg
