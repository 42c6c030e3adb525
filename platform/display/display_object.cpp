#include "platform/display/display_object.hpp"

#include "platform/display/registry.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <iostream>

namespace fg {

namespace {
// Depths from bringToFront lie above every authored depth.
constexpr int kFrontDepth = 1 << 24;
} // namespace

DisplayObject::DisplayObject(ObjectKind kind, Stage& stage, const Symbol& symbol, const Placement* placement)
    : kind_(kind)
    , stage_(&stage)
    , symbol_(&symbol)
    , placement_(placement)
{
    if (placement != nullptr) {
        name_ = placement->name;
        x_ = placement->x;
        y_ = placement->y;
        visible_ = placement->visible;
        depth_ = placement->index;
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
    return listeners_.add(type, key, std::move(fn));
}

bool DisplayObject::addWeakListener(
    EventType type, ListenerKey key, const std::shared_ptr<DisplayObject>& holder, Handler fn)
{
    return listeners_.add(type, key, std::move(fn), holder, true);
}

void DisplayObject::detach()
{
    parent_ = nullptr;
    setOnStage(false);
}

void DisplayObject::setOnStage(bool on)
{
    // Everything below comes onto the display, or leaves it, with the object.
    std::vector<DisplayObject*> stack{this};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        o->onStage_ = on;
        if (o->kind_ == ObjectKind::Clip) {
            for (const auto& child : static_cast<Clip*>(o)->children()) {
                stack.push_back(child.get());
            }
        }
    }
}

Button::Look Button::look() const
{
    const bool over = stage().hoveredButton() == this;
    if (stage().pressedButton() == this) {
        return over ? Look::Down : Look::Up;
    }
    return over && !stage().pointerHeld() ? Look::Over : Look::Up;
}

Clip::Clip(Stage& stage, const Symbol& symbol, const Placement* placement)
    : DisplayObject(ObjectKind::Clip, stage, symbol, placement)
{
}

Clip::~Clip()
{
    // The behaviour may refer to children; it goes first.
    behaviour_.reset();
    for (auto& c : children_) {
        c->parent_ = nullptr;
    }
}

int Clip::resolve(std::string_view label) const
{
    const int frame = symbol().labelFrame(label);
    if (frame == 0) {
        std::cerr << "warning: clip '" << (name().empty() ? symbol().name : name()) << "' (" << symbol().name
                  << ") has no frame labelled \"" << label << "\"; nothing changes\n";
    }
    return frame;
}

bool Clip::hasFrame(int frame) const
{
    if (frame < 1 || frame > totalFrames()) {
        std::cerr << "warning: clip '" << symbol().name << "' has no frame " << frame << "; nothing changes\n";
        return false;
    }
    return true;
}

void Clip::gotoAndStop(int frame)
{
    if (hasFrame(frame)) {
        playing_ = false;
        moveTo(frame);
    }
}

void Clip::gotoAndStop(std::string_view label)
{
    if (const int frame = resolve(label)) {
        gotoAndStop(frame);
    }
}

void Clip::gotoAndPlay(int frame)
{
    if (hasFrame(frame)) {
        playing_ = true;
        moveTo(frame);
    }
}

void Clip::gotoAndPlay(std::string_view label)
{
    if (const int frame = resolve(label)) {
        gotoAndPlay(frame);
    }
}

void Clip::advance()
{
    if (!playing_ || totalFrames() < 2) {
        return;
    }
    moveTo(frame_ < totalFrames() ? frame_ + 1 : 1);
}

void Clip::addFrameScript(int frame, FrameScript script)
{
    if (frame < 1 || frame > totalFrames()) {
        std::cerr << "warning: clip '" << symbol().name << "' has no frame " << frame << " for a script\n";
        return;
    }
    if (scripts_.size() < static_cast<std::size_t>(frame)) {
        scripts_.resize(static_cast<std::size_t>(frame));
    }
    scripts_[static_cast<std::size_t>(frame - 1)] = std::make_shared<const FrameScript>(std::move(script));
}

DisplayObject* Clip::child(std::string_view name) const
{
    for (const auto& c : children_) {
        if (c->name() == name) {
            return c.get();
        }
    }
    return nullptr;
}

void Clip::bringToFront(DisplayObject& child)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return;
    }
    int top = kFrontDepth;
    for (const auto& c : children_) {
        top = std::max(top, c->depth_ + 1);
    }
    auto keep = *it;
    children_.erase(it);
    keep->depth_ = top;
    children_.push_back(std::move(keep));
}

double Clip::mouseX() const
{
    return stage().pointerX() - globalX();
}

double Clip::mouseY() const
{
    return stage().pointerY() - globalY();
}

Rect Clip::localBounds() const
{
    Rect r;
    for (const auto& c : children_) {
        if (c->visible()) {
            r = r.unite(c->localBounds().moved(c->x(), c->y()));
        }
    }
    if (symbol().mask) {
        r = r.intersect(*symbol().mask);
    }
    return r;
}

void Clip::insertChild(std::shared_ptr<DisplayObject> child)
{
    child->parent_ = this;
    auto at = std::upper_bound(
        children_.begin(), children_.end(), child->depth_, [](int depth, const auto& c) { return depth < c->depth_; });
    child->setOnStage(onStage());
    children_.insert(at, std::move(child));
}

std::vector<std::shared_ptr<Clip>> Clip::syncChildren(int frame)
{
    for (std::size_t i = children_.size(); i-- > 0;) {
        const Placement* p = children_[i]->placement();
        if (p != nullptr && !p->spans(frame)) {
            auto gone = children_[i];
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
            gone->detach();
        }
    }
    std::vector<std::shared_ptr<Clip>> created;
    for (const auto& p : symbol().placements) {
        if (!p.spans(frame) || p.symbol == nullptr) {
            continue;
        }
        const bool live =
            std::any_of(children_.begin(), children_.end(), [&](const auto& c) { return c->placement() == &p; });
        if (live) {
            continue;
        }
        auto obj = stage().build(p);
        if (obj->kind() == ObjectKind::Clip) {
            created.push_back(std::static_pointer_cast<Clip>(obj));
        }
        insertChild(std::move(obj));
    }
    return created;
}

void Clip::moveTo(int frame)
{
    if (frame == frame_) {
        return;
    }
    auto keep = shared_from_this();
    // Children built with this clip whose first scripts have not run yet still run them.
    std::vector<std::shared_ptr<Clip>> pending;
    if (birthPending_) {
        birthPending_ = false;
        pending = std::move(bornWith_);
    }
    frame_ = frame;
    auto created = syncChildren(frame);
    runFrame(frame);
    for (auto* list : {&pending, &created}) {
        for (auto& c : *list) {
            if (c->parent() == this) {
                c->runBirthScripts();
            }
        }
    }
}

void Clip::runBirthScripts()
{
    if (!birthPending_) {
        return;
    }
    auto keep = shared_from_this();
    birthPending_ = false;
    auto born = std::move(bornWith_);
    runFrame(frame_);
    for (auto& c : born) {
        if (c->parent() == this) {
            c->runBirthScripts();
        }
    }
}

void Clip::runFrame(int frame)
{
    if (static_cast<std::size_t>(frame) <= scripts_.size()) {
        if (auto script = scripts_[static_cast<std::size_t>(frame - 1)]) {
            (*script)();
        }
    }
    // A script that moved the clip on leaves this frame's sounds unplayed.
    if (frame_ != frame) {
        return;
    }
    for (const auto& fs : symbol().frameSounds) {
        if (fs.frame == frame && fs.sound != nullptr) {
            stage().playSound(*fs.sound);
        }
    }
}

} // namespace fg
