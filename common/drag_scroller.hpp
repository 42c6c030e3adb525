#pragma once

#include "platform/display/event.hpp"

#include <cstdint>

namespace fg {

class Clip;
class DisplayObject;

// Converts to a 32-bit integer by truncation toward zero, saturating far outside the range.
std::int32_t truncToInt32(double v);

// How fast a released content closes on its target: a sixth of the way each frame, on all but three lists.
inline constexpr std::int32_t kEase = 6;

// The inertial vertical drag of one content inside the clip that holds it. The holder keeps one
// of these per content; the three handler members are the keys of its listeners, so a repeated
// set-up never adds a handler twice.
struct DragScroller {
    std::int32_t ease = kEase;
    std::int32_t targY = 0;
    bool drag = false;
    double ptY = 0;

    HandlerTag dragHandler; // per-frame tick on the content
    HandlerTag downHandler; // pointer press on the content
    HandlerTag upHandler; // pointer release anywhere

    // Run by the holder's frame script each time the frame showing the content is entered.
    // Bounds are in the holder's coordinates; upper is the greater number.
    void setUp(Clip& holder, DisplayObject& content, std::int32_t divisor, std::int32_t upper, std::int32_t lower);

    // The steps of the three handlers, given the pointer's y in the holder's coordinates.
    void press(const DisplayObject& content, double pointerY);
    void release() { drag = false; }
    void step(DisplayObject& content, double pointerY, std::int32_t upper, std::int32_t lower);
};

} // namespace fg
