/*
 * Moves a content toward a whole-number target by a fraction of the remaining distance on each
 * tick. setUp resets the state and attaches the three listeners: a press stores the grab offset,
 * ticks while held make the target follow the pointer, and a release lets the content glide on.
 * The rest test tells whether another tick would change anything.
 */
#include "common/drag_scroller.hpp"

#include "platform/display/stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fg {

std::int32_t truncToInt32(double v)
{
    // fmax ignores a NaN and would answer lo, so NaN is turned into 0 first.
    if (std::isnan(v)) {
        return 0;
    }
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(v, lo), hi)));
}

void DragScroller::setUp(
    Clip& holder, DisplayObject& scrolled, std::int32_t divisor, std::int32_t upperBound, std::int32_t lowerBound)
{
    ease = divisor;
    targY = truncToInt32(scrolled.y());
    drag = false;
    ptY = 0;
    upper = upperBound;
    lower = lowerBound;
    content = scrolled.shared_from_this();
    if (auto* h = dynamic_cast<ScrollHolder*>(holder.behaviour());
        h != nullptr && std::find(h->scrollers_.begin(), h->scrollers_.end(), this) == h->scrollers_.end()) {
        h->scrollers_.push_back(this);
    }

    // Held weakly by the holder: when it goes, so do these. The content's own two also go with it.
    const auto holderRef = holder.shared_from_this();
    Clip* h = &holder;
    scrolled.addWeakListener(EventType::Tick, dragHandler.key(), holderRef,
        [this, h](const Event& e) { step(*e.currentTarget, h->mouseY()); });
    // The listener lives on the content, so the content outlives every call of its test.
    scrolled.setTickRest(dragHandler.key(), [this, s = &scrolled] { return atRest(*s); });
    scrolled.addWeakListener(EventType::Press, downHandler.key(), holderRef,
        [this, h](const Event& e) { press(*e.currentTarget, h->mouseY()); });
    holder.stage().addWeakListener(EventType::Release, upHandler.key(), holderRef, [this](const Event&) { release(); });
}

void DragScroller::press(const DisplayObject& scrolled, double pointerY)
{
    // Keeps the grabbed point under the pointer: with y -300 and the pointer at 200 the offset is
    // -500, so moving the pointer to 150 makes the target -350.
    ptY = scrolled.y() - pointerY;
    drag = true;
}

void DragScroller::step(DisplayObject& scrolled, double pointerY)
{
    if (drag) {
        targY = truncToInt32(pointerY + ptY);
    }
    scrolled.setY(scrolled.y() + (targY - scrolled.y()) / ease);
    // The clamp follows the move, so a held content can be pulled past its range, and it glides
    // back to the bound after release.
    if (targY > upper) {
        targY = upper;
    }
    if (targY < lower) {
        targY = lower;
    }
}

bool DragScroller::atRest(const DisplayObject& scrolled) const
{
    const double y = scrolled.y();
    // The exact comparison comes true once the remaining distance divided by ease is too small to
    // change y in rounding.
    return !drag && targY <= upper && targY >= lower && y + (targY - y) / ease == y;
}

} // namespace fg
