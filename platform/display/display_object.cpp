/*
 * Carries the state common to the objects on the display and passes changes in it to the stage.
 * Position and visibility are local, so shown, globalX and globalY walk up the parent_ chain for
 * the whole answer. Arrival and removal run downwards: setOnStage marks the object, calls the
 * stage's track, and does the same for the children of a clip.
 */
#include "platform/display/display_object.hpp"

#include "platform/display/clip.hpp"
#include "platform/display/stage.hpp"

namespace fg {

DisplayObject::DisplayObject(ObjectKind kind, Stage& stage, const Symbol& symbol, const Placement* placement)
    : kind_(kind)
    , stage_(&stage)
    , symbol_(&symbol)
    , placement_(placement)
{
    // Without a placement the defaults stay: no name, position 0, 0, visible, depth 0.
    if (placement != nullptr) {
        name_ = placement->name;
        x_ = placement->x;
        y_ = placement->y;
        visible_ = placement->visible;
        depth_ = placement->index;
    }
}

DisplayObject::~DisplayObject()
{
    if (playingSlot_ >= 0 || tickingSlot_ >= 0) {
        stage_->untrack(*this);
    }
}

bool DisplayObject::shown() const
{
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->visible_) {
            return false;
        }
    }
    return true;
}

double DisplayObject::globalX() const
{
    double gx = 0;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        gx += o->x_;
    }
    return gx;
}

double DisplayObject::globalY() const
{
    double gy = 0;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        gy += o->y_;
    }
    return gy;
}

bool DisplayObject::addListener(EventType type, ListenerKey key, Handler fn)
{
    const bool added = listeners_.add(type, key, std::move(fn));
    listenersChanged(type);
    return added;
}

bool DisplayObject::addWeakListener(
    EventType type, ListenerKey key, const std::shared_ptr<DisplayObject>& holder, Handler fn)
{
    const bool added = listeners_.add(type, key, std::move(fn), holder, true);
    listenersChanged(type);
    return added;
}

bool DisplayObject::removeListener(EventType type, ListenerKey key)
{
    const bool removed = listeners_.remove(type, key);
    listenersChanged(type);
    return removed;
}

void DisplayObject::listenersChanged(EventType type)
{
    // Other event types do not concern the tick lists. Off the display the call can wait, as
    // setOnStage makes it on arrival.
    if (type == EventType::Tick && onStage_) {
        stage_->track(*this);
    }
}

void DisplayObject::detach()
{
    parent_ = nullptr;
    setOnStage(false);
}

void DisplayObject::setOnStage(bool on)
{
    // Everything below comes onto the display, or leaves it, with the object.
    onStage_ = on;
    stage_->track(*this);
    if (kind_ == ObjectKind::Clip) {
        for (const auto& child : static_cast<Clip*>(this)->children()) {
            child->setOnStage(on);
        }
    }
}

Button::Look Button::look() const
{
    const bool over = stage().hoveredButton() == this;
    // The pressed button is Down only while the pointer is over it and Up once the pointer is
    // dragged off. Any other button under a held pointer stays Up, not Over.
    if (stage().pressedButton() == this) {
        return over ? Look::Down : Look::Up;
    }
    return over && !stage().pointerHeld() ? Look::Over : Look::Up;
}

} // namespace fg
