/*
 * Keeps a timeline's live children in step with its playhead and runs what each frame brings. The
 * goto methods and advance end in moveTo, which sets the frame, has syncChildren remove and build
 * children, calls runFrame for the script and sounds, and last starts the scripts of the clips
 * just built. Three rules hold the steps together: children_ stays sorted by depth, because
 * lookups search it by halves; a child that has left has a null parent_; and birthPending_ lets a
 * clip's first scripts start at most once.
 */
#include "platform/display/clip.hpp"

#include "platform/diag/report.hpp"
#include "platform/display/frame_index.hpp"
#include "platform/display/registry.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace fg {

namespace {

// Depths from bringToFront lie above every authored depth.
constexpr int kFrontDepth = 1 << 24;

// The live object of a placement; a clip builds its own first frame.
std::shared_ptr<DisplayObject> build(Stage& stage, const Placement& placement)
{
    const Symbol& symbol = *placement.symbol;
    switch (symbol.kind()) {
    // Clip::make calls syncChildren, which comes back here, so one placement can bring up a whole
    // nested tree.
    case SymbolKind::Clip: return Clip::make(stage, placement);
    case SymbolKind::Button: return std::make_shared<Button>(stage, symbol, &placement);
    case SymbolKind::Shape:
    case SymbolKind::Text:
    case SymbolKind::Image: return std::make_shared<Graphic>(stage, symbol, &placement);
    case SymbolKind::Sound: break;
    }
    throw std::logic_error("clip: a sound cannot be placed");
}

} // namespace

std::shared_ptr<Clip> Clip::make(Stage& stage, const Placement& placement)
{
    const Symbol& symbol = *placement.symbol;
    auto clip = std::make_shared<Clip>(Made{}, stage, symbol, &placement);
    // The step from 0 to 1 treats the placements that span frame 1 but not 0 as arriving. The
    // children are built before the behaviour, whose factory is handed the clip and can then look
    // them up.
    clip->bornWith_ = clip->syncChildren(0, 1);
    if (!symbol.className.empty()) {
        if (const BehaviourFactory* f = stage.registry().factory(symbol.className)) {
            clip->behaviour_ = (*f)(*clip);
        }
    }
    return clip;
}

Clip::Clip(Made /*unused*/, Stage& stage, const Symbol& symbol, const Placement* placement)
    : DisplayObject(ObjectKind::Clip, stage, symbol, placement)
    , playing_(symbol.clip().frames > 1)
{
}

Clip::~Clip()
{
    // The behaviour may refer to children; it goes first.
    behaviour_.reset();
    // A child can outlive the clip through another shared_ptr, and its parent_ is a plain pointer
    // that would dangle.
    for (auto& c : children_) {
        c->parent_ = nullptr;
    }
}

int Clip::resolve(std::string_view label) const
{
    // 0 stands for a missing label; the callers test for it before they move.
    const int frame = symbol().clip().labelFrame(label);
    if (frame == 0) {
        reportWarning("clip '" + (name().empty() ? symbol().name : name()) + "' (" + symbol().name +
            ") has no frame labelled \"" + std::string(label) + "\"; nothing changes");
    }
    return frame;
}

bool Clip::hasFrame(int frame) const
{
    if (frame < 1 || frame > totalFrames()) {
        reportWarning("clip '" + symbol().name + "' has no frame " + std::to_string(frame) + "; nothing changes");
        return false;
    }
    return true;
}

void Clip::setPlaying(bool playing)
{
    if (playing_ != playing) {
        playing_ = playing;
        // Off the display there is nothing to tell yet: setOnStage calls track when the clip
        // arrives, and playing_ has its value by then.
        if (onStage()) {
            stage().track(*this);
        }
    }
}

void Clip::gotoAndStop(int frame)
{
    if (hasFrame(frame)) {
        // The playing state is set before the move because moveTo runs the frame's script, and a
        // play() or stop() in that script must have the last word.
        setPlaying(false);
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
        setPlaying(true);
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
        reportWarning("clip '" + symbol().name + "' has no frame " + std::to_string(frame) + " for a script");
        return;
    }
    // The vector reaches only to the highest frame given a script: binding frame 5 first makes
    // five slots, four of them null, so runFrame checks both the size and the slot.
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
    // With children at depths 0 and 4 the chosen one gets 16777216 (1 << 24), and the next one
    // brought up gets 16777217. The new depth lies above all the others, so putting the child at
    // the end keeps children_ sorted.
    int top = kFrontDepth;
    for (const auto& c : children_) {
        top = std::max(top, c->depth_ + 1);
    }
    // A second owner, so that the erase does not destroy the child if the list held the last one.
    auto keep = *it;
    children_.erase(it);
    keep->depth_ = top;
    children_.push_back(std::move(keep));
    stage().reorderTicks();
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
            // A child's bounds are in its own coordinates, so they are shifted by its position
            // before they are joined.
            r = r.unite(c->localBounds().moved(c->x(), c->y()));
        }
    }
    if (symbol().clip().mask) {
        r = r.intersect(*symbol().clip().mask);
    }
    return r;
}

// On a move from 2 to 5, a placement that spans 1 to 3 loses its child, one that spans 4 to 9 gets
// a new one, and one that spans 1 to 9 keeps the same live object with its state.
std::vector<std::shared_ptr<Clip>> Clip::syncChildren(int from, int to)
{
    const auto& placements = symbol().clip().placements;
    std::vector<std::shared_ptr<DisplayObject>> fresh;
    if (totalFrames() == 1) {
        // A one-frame clip only ever syncs when it is built, with no children yet: everything comes.
        fresh.reserve(placements.size());
        for (const auto& p : placements) {
            if (p.symbol != nullptr && p.spans(to) && !p.spans(from)) {
                fresh.push_back(build(stage(), p));
            }
        }
    } else {
        if (frameIndex_ == nullptr) {
            frameIndex_ = &stage().frameIndex(symbol());
        }
        // The children are those of the frame left, so only placements that span one frame and not
        // the other change anything.
        std::vector<int> changing;
        frameIndex_->spanningOnly(from, to, changing);
        removeChildren(changing);
        // This query overwrites the list, so the removal has to be done with it first.
        frameIndex_->spanningOnly(to, from, changing);
        fresh.reserve(changing.size());
        for (const int at : changing) {
            fresh.push_back(build(stage(), placements[static_cast<std::size_t>(at)]));
        }
    }
    // Gathered before insertChildren takes the vector. Their first scripts are started later, by
    // moveTo or, through bornWith_, by runBirthScripts.
    std::vector<std::shared_ptr<Clip>> created;
    for (const auto& o : fresh) {
        if (o->kind() == ObjectKind::Clip) {
            created.push_back(std::static_pointer_cast<Clip>(o));
        }
    }
    insertChildren(std::move(fresh));
    return created;
}

std::vector<std::shared_ptr<DisplayObject>>::iterator Clip::firstAtOrAbove(int depth)
{
    return std::lower_bound(
        children_.begin(), children_.end(), depth, [](const auto& c, int d) { return c->depth_ < d; });
}

void Clip::removeChildren(const std::vector<int>& leaving)
{
    if (leaving.empty()) {
        return;
    }
    // Each child is found by its depth; one brought to the front is looked for among the few up there.
    const auto& placements = symbol().clip().placements;
    const auto front = firstAtOrAbove(kFrontDepth);
    std::vector<std::size_t> at;
    at.reserve(leaving.size());
    for (const int i : leaving) {
        const Placement* p = &placements[static_cast<std::size_t>(i)];
        // A child starts with its placement's index as its depth, so the search finds it unless
        // bringToFront has changed that. Comparing the placement shows when a sibling was found in
        // its stead.
        auto it = firstAtOrAbove(p->index);
        if (it == children_.end() || (*it)->placement() != p) {
            it = std::find_if(front, children_.end(), [p](const auto& c) { return c->placement() == p; });
        }
        if (it != children_.end()) {
            at.push_back(static_cast<std::size_t>(it - children_.begin()));
        }
    }
    if (at.empty()) {
        return;
    }
    // Children found at the front can come out of order, as positions 5 and then 2. The erase
    // below starts from the lowest position, and gone is emptied from the highest.
    std::sort(at.begin(), at.end());
    std::vector<std::shared_ptr<DisplayObject>> gone;
    gone.reserve(at.size());
    for (const std::size_t i : at) {
        // Moving a shared_ptr out leaves null, which is what the remove below looks for. The list
        // is closed up before the first detach, so nothing that follows meets a gap in it.
        gone.push_back(std::move(children_[i]));
    }
    children_.erase(std::remove(children_.begin() + static_cast<std::ptrdiff_t>(at.front()), children_.end(), nullptr),
        children_.end());
    // The last goes first, each off the display and let go before the next.
    while (!gone.empty()) {
        gone.back()->detach();
        gone.pop_back();
    }
}

void Clip::insertChildren(std::vector<std::shared_ptr<DisplayObject>> fresh)
{
    if (fresh.empty()) {
        return;
    }
    // While this clip is off the display its new children only get their parent; setOnStage
    // reaches them later through children().
    for (const auto& c : fresh) {
        c->parent_ = this;
        if (onStage()) {
            c->setOnStage(true);
        }
    }
    if (children_.empty()) {
        children_ = std::move(fresh);
        return;
    }
    // Both runs are in depth order. From the deepest new child down, each finds its place among the
    // children below it and only those above move up, so a change moves what lies above its depth.
    const auto old = static_cast<std::ptrdiff_t>(children_.size());
    children_.resize(children_.size() + fresh.size());
    auto below = children_.begin() + old;
    auto end = children_.end();
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) {
        // With old depths 1, 4, 9 and new ones 2, 6, the 6 goes in first: 9 moves to the last slot
        // and 6 lands before it. Then 4 moves up one and 2 lands before it, giving 1, 2, 4, 6, 9,
        // and the 1 is never touched.
        const auto at = std::lower_bound(
            children_.begin(), below, (*it)->depth_, [](const auto& c, int depth) { return c->depth_ < depth; });
        end = std::move_backward(at, below, end);
        *--end = std::move(*it);
        below = at;
    }
}

void Clip::moveTo(int frame)
{
    if (frame == frame_) {
        return;
    }
    // A script may let go of the last other owner of this clip; this one lasts until the loops
    // below are done.
    auto keep = shared_from_this();
    // Children built with this clip whose first scripts have not run yet still run them.
    std::vector<std::shared_ptr<Clip>> pending;
    // A move that comes before the first scripts cancels this clip's own, but the children born
    // with it are still started below if they stay.
    if (birthPending_) {
        birthPending_ = false;
        pending = std::move(bornWith_);
    }
    const int from = frame_;
    // The frame changes before the script runs, so a goto inside the script starts from the new
    // frame; the children are in place too, so the script can find them by name.
    frame_ = frame;
    auto created = syncChildren(from, frame);
    runFrame(frame);
    for (auto* list : {&pending, &created}) {
        for (auto& c : *list) {
            // A child taken away by the sync or by a script no longer has this parent and is
            // passed over.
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
    // The flag and the list are taken before the script runs, so a goto in it finds nothing
    // pending, and the loop below starts the children that are still here.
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
        // The local pointer keeps the function alive even if the script binds another to its own
        // frame.
        if (auto script = scripts_[static_cast<std::size_t>(frame - 1)]) {
            (*script)();
        }
    }
    // A script that moved the clip on leaves this frame's sounds unplayed.
    if (frame_ != frame) {
        return;
    }
    for (const auto& fs : symbol().clip().frameSounds) {
        if (fs.frame == frame && fs.sound != nullptr) {
            stage().playSound(*fs.sound);
        }
    }
}

} // namespace fg
