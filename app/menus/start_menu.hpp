#pragma once

#include "common/choice_clip.hpp"
#include "platform/display/registry.hpp"

#include <span>
#include <string_view>

namespace fg {

// The two start menus: the animated one on the launch screen and the still one on "StartMenu2".
struct StartMenuRow {
    std::string_view className;
    // The animated menu plays on from frame 1 and stops on its last scripted frame; the still one stops on
    // frame 1.
    int restFrame;
    std::span<const Choice> choices; // wired on frame 1, in order
};

extern const std::span<const StartMenuRow> kStartMenuRows;

void registerStartMenus(Registry& registry);

} // namespace fg
