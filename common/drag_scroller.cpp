#include "common/drag_scroller.hpp"

#include "platform/display/stage.hpp"

#include <cmath>
#include <limits>

namespace fg {

std::int32_t truncToInt32(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(v, lo), hi)));
}

void DragScroller::setUp(
    Clip& holder, DisplayObject& content, std::int32_t divisor, std::int32_t upper, std::int32_t lower)
{
    ease = divisor;
    targY = truncToInt32(content.y());
    drag = false;
    ptY = 0;

    // Held weakly by the holder: when it goes, so do these. The content's own two also go with it.
    const auto holderRef = holder.shared_from_this();
    Clip* h = &holder;
    content.addWeakListener(EventType::Tick, dragHandler.key(), holderRef,
        [this, h, upper, lower](const Event& e) { step(*e.currentTarget, h->mouseY(), upper, lower); });
    content.addWeakListener(EventType::Press, downHandler.key(), holderRef,
        [this, h](const Event& e) { press(*e.currentTarget, h->mouseY()); });
    holder.stage().addWeakListener(EventType::Release, upHandler.key(), holderRef, [this](const Event&) { release(); });
}

void DragScroller::press(const DisplayObject& content, double pointerY)
{
    ptY = content.y() - pointerY;
    drag = true;
}

void DragScroller::step(DisplayObject& content, double pointerY, std::int32_t upper, std::int32_t lower)
{
    if (drag) {
        targY = truncToInt32(pointerY + ptY);
    }
    content.setY(content.y() + (targY - content.y()) / ease);
    if (targY > upper) {
        targY = upper;
    }
    if (targY < lower) {
        targY = lower;
    }
}

} // namespace fg
