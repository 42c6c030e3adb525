/*
 * Turns pointer, key and tick input into events for a tree of display objects. A press or release
 * is hit-tested from the root down, then delivered to the target, its ancestors and last the
 * stage's own listeners; keys go to the stage's listeners alone. The two tick lists, kept current
 * by track and untrack, say which objects a tick visits. Handlers may change the tree at any
 * point, so deliveries hold shared pointers and check onStage again before each call. start must
 * run before root() is used; until then hit tests find nothing and ticks do nothing.
 */
#include "platform/display/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace fg {

Stage::Stage(std::shared_ptr<const Library> library, const Registry& registry, Services services)
    : library_(std::move(library))
    , registry_(registry)
    , services_(services)
{
    // Tests the member, since the parameter was moved from in the initializer list.
    if (!library_ || library_->find(library_->stage().root) == nullptr) {
        throw std::invalid_argument("stage: the content has no root clip");
    }
    rootPlacement_.symbolName = library_->stage().root;
    rootPlacement_.symbol = library_->find(rootPlacement_.symbolName);
    scratch_.reserve(256);
}

Stage::~Stage()
{
    // Stage listeners go first, so nothing that detaching the tree sets off can reach them.
    listeners_.clear();
    if (root_) {
        root_->detach();
    }
}

void Stage::start()
{
    if (root_) {
        return;
    }
    // root_ is set before the scripts run because root() dereferences it, and the clip is on stage
    // first because track lists only objects that are.
    root_ = Clip::make(*this, rootPlacement_);
    root_->setOnStage(true);
    root_->runBirthScripts();
}

bool Stage::addWeakListener(EventType type, ListenerKey key, const std::shared_ptr<DisplayObject>& holder, Handler fn)
{
    return listeners_.add(type, key, std::move(fn), holder, true);
}

// Takes x and y in the clip's own space and searches the children from last to first, so the
// topmost wins. A button is returned itself; a graphic returns the clip holding it. A child clip
// without a hit lets the search go on to the siblings beneath it.
std::shared_ptr<DisplayObject> Stage::hitIn(const Clip& clip, double x, double y) const
{
    if (clip.symbol().clip().mask && !clip.symbol().clip().mask->contains(x, y)) {
        return nullptr;
    }
    const auto& kids = clip.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const auto& c = *it;
        if (!c->visible()) {
            continue;
        }
        // Into the child's space: a point at 50 over a child placed at 30 is tested at 20.
        const double cx = x - c->x();
        const double cy = y - c->y();
        switch (c->kind()) {
        case ObjectKind::Clip:
            if (auto hit = hitIn(static_cast<const Clip&>(*c), cx, cy)) {
                return hit;
            }
            break;
        case ObjectKind::Button:
            if (c->symbol().button().hit.contains(cx, cy)) {
                return c;
            }
            break;
        case ObjectKind::Graphic:
            if (c->symbol().bounds().contains(cx, cy)) {
                return std::const_pointer_cast<Clip>(std::static_pointer_cast<const Clip>(clip.shared_from_this()));
            }
            break;
        }
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> Stage::hitTest(double x, double y) const
{
    // The right and bottom edges are outside: on a stage 800 wide, 799.5 can hit and 800 cannot.
    if (!root_ || !root_->visible() || x < 0 || y < 0 || x >= width() || y >= height()) {
        return nullptr;
    }
    return hitIn(*root_, x - root_->x(), y - root_->y());
}

Rect Stage::visibleHitArea(const DisplayObject& object) const
{
    Rect r = object.localBounds().moved(object.globalX(), object.globalY());
    // Masks are kept in their clip's space, so each is moved to stage coordinates before it cuts
    // the rectangle.
    for (const Clip* c = object.parent(); c != nullptr; c = c->parent()) {
        if (c->symbol().clip().mask) {
            r = r.intersect(c->symbol().clip().mask->moved(c->globalX(), c->globalY()));
        }
    }
    return r.intersect(Rect{0, 0, static_cast<double>(width()), static_cast<double>(height())});
}

// The object comes first and the root last, the order in which bubble delivers. Null gives an
// empty path.
std::vector<std::shared_ptr<DisplayObject>> Stage::holdPath(DisplayObject* from)
{
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = from; o != nullptr; o = o->parent()) {
        path.push_back(o->shared_from_this());
    }
    return path;
}

void Stage::bubble(const std::shared_ptr<DisplayObject>& target, Event event)
{
    // A null target leaves the path empty, so only the stage's listeners hear the event.
    event.target = target.get();
    // The whole path is held for the delivery: a handler may remove any of it.
    const auto path = holdPath(target.get());
    for (const auto& o : path) {
        if (!o->onStage()) {
            continue;
        }
        event.currentTarget = o.get();
        o->listeners_.deliver(event);
    }
    event.currentTarget = nullptr;
    listeners_.deliver(event);
}

void Stage::updateHover()
{
    auto hit = hitTest(pointerX_, pointerY_);
    // A hit on a clip, or on nothing, casts to null and so clears the hover.
    hovered_ = std::dynamic_pointer_cast<Button>(hit);
}

void Stage::pointerDown(double x, double y)
{
    pointerX_ = x;
    pointerY_ = y;
    held_ = true;
    auto target = hitTest(x, y);
    auto button = std::dynamic_pointer_cast<Button>(target);
    // Pressed and hovered are set before the handlers run, so these already see the new state.
    pressed_ = button;
    hovered_ = button;
    if (button && button->symbol().button().sound != nullptr) {
        playSound(*button->symbol().button().sound);
    }
    Event e;
    e.type = EventType::Press;
    bubble(target, e);
}

void Stage::pointerMove(double x, double y)
{
    pointerX_ = x;
    pointerY_ = y;
    updateHover();
}

void Stage::pointerUp(double x, double y)
{
    pointerX_ = x;
    pointerY_ = y;
    held_ = false;
    auto target = hitTest(x, y);
    auto pressed = pressed_.lock();
    // Cleared before delivery, so release handlers see no pressed button; the local pointer keeps
    // it alive for the click.
    pressed_.reset();
    Event e;
    e.type = EventType::Release;
    bubble(target, e);
    // A click needs the press and the release on the same button, still on the display.
    if (pressed && pressed == target && pressed->onStage()) {
        // The click goes to the button's own listeners only: it does not climb to the clips above
        // or to the stage.
        Event click = e;
        click.type = EventType::Click;
        click.target = pressed.get();
        click.currentTarget = pressed.get();
        // The clips above the button last until its handlers return, whatever those remove.
        const auto held = holdPath(pressed.get());
        pressed->listeners_.deliver(click);
    }
    // Handlers may have moved or removed objects, so what lies under the pointer is looked up
    // again.
    updateHover();
}

void Stage::keyDown(int code)
{
    Event e;
    e.type = EventType::KeyDown;
    e.keyCode = code;
    listeners_.deliver(e);
}

void Stage::keyUp(int code)
{
    Event e;
    e.type = EventType::KeyUp;
    e.keyCode = code;
    listeners_.deliver(e);
}

void Stage::track(DisplayObject& object)
{
    const bool on = object.onStage_;
    const bool plays = on && object.kind_ == ObjectKind::Clip && static_cast<const Clip&>(object).playing();
    // The slot tells whether the object is listed, so a call without a change does nothing. A
    // playing clip that left the stage has plays false and slot 0 or above, and is removed.
    if (plays != (object.playingSlot_ >= 0)) {
        plays ? playing_.add(object) : playing_.remove(object);
    }
    const bool ticks = on && object.listeners_.any(EventType::Tick);
    if (ticks != (object.tickingSlot_ >= 0)) {
        ticks ? ticking_.add(object) : ticking_.remove(object);
    }
}

void Stage::untrack(DisplayObject& object)
{
    playing_.remove(object);
    ticking_.remove(object);
}

void Stage::reorderTicks()
{
    playing_.reorder();
    ticking_.reorder();
}

const FrameIndex& Stage::frameIndex(const Symbol& clip)
{
    // Built on the first request for a symbol and reused after; the reference survives later
    // insertions into the map.
    return frameIndexes_.try_emplace(&clip, clip).first->second;
}

bool Stage::atRest() const
{
    if (!playing_.objects().empty() || !listeners_.resting(EventType::Tick)) {
        return false;
    }
    const auto& ticking = ticking_.objects();
    return std::all_of(ticking.begin(), ticking.end(),
        [](const DisplayObject* o) { return !o->onStage() || o->listeners_.resting(EventType::Tick); });
}

void Stage::tick()
{
    if (!root_) {
        return;
    }
    scratch_.clear();
    playing_.snapshot(scratch_);
    for (const auto& o : scratch_) {
        auto* c = static_cast<Clip*>(o.get());
        // An earlier advance may have stopped or removed this clip. One that starts playing during
        // the pass waits for the next tick.
        if (c->onStage() && c->playing()) {
            c->advance();
        }
    }
    scratch_.clear();
    // Taken after the clips advanced, so listeners they added are ticked in this same tick.
    ticking_.snapshot(scratch_);
    Event e;
    e.type = EventType::Tick;
    for (const auto& o : scratch_) {
        if (o->onStage()) {
            e.currentTarget = o.get();
            e.target = o.get();
            o->listeners_.deliver(e);
            // Weak listeners whose holders went are dropped by the delivery.
            track(*o);
        }
    }
    // Lets go of removed objects before the stage's listeners run.
    scratch_.clear();
    e.currentTarget = nullptr;
    e.target = nullptr;
    listeners_.deliver(e);
    // Sound time moves by one frame: 0.04 at 25 frames a second.
    services_.mixer.advance(1.0 / fps());
}

} // namespace fg
