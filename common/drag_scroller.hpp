#pragma once

#include "platform/display/event.hpp"
#include "platform/display/registry.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace fg {

class Clip;
class DisplayObject;

// Converts to a 32-bit integer by truncation toward zero, saturating far outside the range.
std::int32_t truncToInt32(double v);

// How fast a content closes on its target, held or let go: a sixth of the way each frame, on all but three lists.
inline constexpr std::int32_t kEase = 6;

// The inertial vertical drag of one content inside the clip that holds it. The holder keeps one
// of these per content; the three handler members are the keys of its listeners, so a repeated
// set-up never adds a handler twice.
struct DragScroller {
    std::int32_t ease = kEase;
    std::int32_t targY = 0;
    bool drag = false;
    double ptY = 0;
    // What the last set-up gave, in the holder's coordinates: the range the target is held to (upper is the
    // greater number) and the content.
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    std::weak_ptr<DisplayObject> content;

    HandlerTag dragHandler; // per-frame tick on the content
    HandlerTag downHandler; // pointer press on the content
    HandlerTag upHandler; // pointer release anywhere

    // Run by the holder's frame script each time the frame showing the content is entered.
    // Bounds are in the holder's coordinates; upper is the greater number.
    void setUp(
        Clip& holder, DisplayObject& scrolled, std::int32_t divisor, std::int32_t upperBound, std::int32_t lowerBound);

    // The steps of the three handlers, given the pointer's y in the holder's coordinates.
    void press(const DisplayObject& scrolled, double pointerY);
    void release() { drag = false; }
    void step(DisplayObject& scrolled, double pointerY);
    // True when a step would change nothing: not dragged, the target within the range, and the
    // content as close to it as a step can bring it.
    [[nodiscard]] bool atRest(const DisplayObject& scrolled) const;
};

// A behaviour whose clip scrolls contents of its own. Each of its scrollers notes itself here on its first
// set-up, so that a check can find every scrolled content on the display and the range it must come to rest in.
class ScrollHolder : public Behaviour {
public:
    [[nodiscard]] const std::vector<const DragScroller*>& scrollers() const { return scrollers_; }

private:
    friend struct DragScroller;
    std::vector<const DragScroller*> scrollers_;
};

} // namespace fg
