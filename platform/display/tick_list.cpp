/*
 * Keeps a list whose objects store their own positions, so adding and removing need no search.
 * Changes only mark the order as lost; snapshot sorts when needed and hands out shared pointers
 * that outlast removals.
 */
#include "platform/display/tick_list.hpp"

#include "platform/display/clip.hpp"

#include <algorithm>

namespace fg {

namespace {

int level(const DisplayObject* o)
{
    int n = 0;
    for (; o->parent() != nullptr; o = o->parent()) {
        ++n;
    }
    return n;
}

} // namespace

// Preorder of the display tree: an ancestor comes first, else the order of the siblings that hold the two.
bool TickList::before(const DisplayObject* a, const DisplayObject* b)
{
    int la = level(a);
    int lb = level(b);
    const bool aAbove = la < lb;
    // Brings both to the same level; if they then meet, one was the other's ancestor.
    for (; la > lb; --la) {
        a = a->parent();
    }
    for (; lb > la; --lb) {
        b = b->parent();
    }
    if (a == b) {
        return aAbove;
    }
    // Climbs in step until both are siblings, whose depths decide.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->depth_ < b->depth_;
}

void TickList::add(DisplayObject& object)
{
    if (object.*slot_ >= 0) {
        return;
    }
    object.*slot_ = static_cast<int>(objects_.size());
    objects_.push_back(&object);
    sorted_ = objects_.size() < 2;
}

void TickList::remove(DisplayObject& object)
{
    const int at = object.*slot_;
    if (at < 0) {
        return;
    }
    object.*slot_ = -1;
    DisplayObject* last = objects_.back();
    objects_.pop_back();
    // The last object fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0.
    if (last != &object) {
        objects_[static_cast<std::size_t>(at)] = last;
        last->*slot_ = at;
        sorted_ = false;
    }
}

void TickList::snapshot(std::vector<std::shared_ptr<DisplayObject>>& out)
{
    if (!sorted_) {
        std::sort(objects_.begin(), objects_.end(), before);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            // Sorting moved the objects, and remove relies on exact slots.
            objects_[i]->*slot_ = static_cast<int>(i);
        }
        sorted_ = true;
    }
    for (DisplayObject* o : objects_) {
        out.push_back(o->shared_from_this());
    }
}

} // namespace fg
