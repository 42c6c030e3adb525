#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

#include <string_view>

namespace fg {

// A frame label of the root timeline: the name of one screen, matched exactly as spelled.
using ScreenLabel = std::string_view;

// The return buttons, by the names the content gives them wherever they stand.
inline constexpr std::string_view kCoverRtn = "coverRtn_btn"; // menus, covers and branch screens
inline constexpr std::string_view kCarnivRtn = "CarnivRtn_btn"; // mammal, bird and fish pages
inline constexpr std::string_view kAmphibRtn = "AmphibRtn_btn"; // amphibian and reptile pages

// The root timeline's two moves. Every screen change goes to a label and stops there; only the
// pronunciation guides' return goes to frame 1 by number.
inline void goToScreen(const DisplayObject& from, ScreenLabel label)
{
    from.stage().root().gotoAndStop(label);
}

inline void goToFrame1(const DisplayObject& from)
{
    from.stage().root().gotoAndStop(1);
}

// Silences every sound playing anywhere in the app; sounds started later play as usual.
inline void stopAllSounds(const DisplayObject& from)
{
    from.stage().stopAllSounds();
}

// Wires a button so that a click on it sends the root timeline to a screen. The key makes a
// second wiring of the same button a no-op.
inline void wireGoTo(Button& button, ListenerKey key, ScreenLabel label)
{
    button.addListener(EventType::Click, key, [&button, label](const Event&) { goToScreen(button, label); });
}

} // namespace fg
