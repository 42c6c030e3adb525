#pragma once

#include <memory>
#include <vector>

namespace fg {

class DisplayObject;

// The objects on the display that one step of a tick visits (playing clips, or tick listeners), kept
// as they change so that a tick never walks still objects. Adding and removing cost the same however
// many there are; tree order is restored on the next tick after a change.
class TickList {
public:
    explicit TickList(int DisplayObject::*slot)
        : slot_(slot)
    {
    }

    void add(DisplayObject& object);
    void remove(DisplayObject& object);
    // Siblings changed places: the tree order must be found again.
    void reorder() { sorted_ = objects_.size() < 2; }

    [[nodiscard]] const std::vector<DisplayObject*>& objects() const { return objects_; }
    // Holds every object in tree order for a tick: parents before children, siblings by depth.
    void snapshot(std::vector<std::shared_ptr<DisplayObject>>& out);

private:
    static bool before(const DisplayObject* a, const DisplayObject* b);

    int DisplayObject::*slot_; // where each object keeps its position in the list, -1 when absent
    std::vector<DisplayObject*> objects_;
    bool sorted_ = true;
};

} // namespace fg
