#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fg {

class DisplayObject;

enum class EventType { Press, Release, Click, Tick, KeyDown, KeyUp };

struct Event {
    EventType type = EventType::Tick;
    DisplayObject* target = nullptr; // where a pointer event hit (null off every object); a tick's own object
    DisplayObject* currentTarget = nullptr; // the object whose listener runs; null for the stage's
    int keyCode = 0;
};

using Handler = std::function<void(const Event&)>;
// Answers whether the next delivery of a listener would change nothing anyone can see.
using RestCheck = std::function<bool()>;

// Identifies one listener on one object and event: the same key added twice is one listener.
// Behaviours use the address of a member or of a table row as the owner.
struct ListenerKey {
    const void* owner = nullptr;
    int tag = 0;
    friend bool operator==(const ListenerKey& a, const ListenerKey& b) { return a.owner == b.owner && a.tag == b.tag; }
};

// A member whose address keys one handler of its owner, so that wiring it again adds nothing.
struct HandlerTag {
    char unused = 0;
    [[nodiscard]] ListenerKey key() const { return {this, 0}; }
};

// The listeners of one object (or of the stage). Handlers may add or remove listeners while a delivery is under
// way; the one delivering keeps the object alive until the delivery returns.
class Listeners {
public:
    // Adds a listener unless its key is already there for that type. A weak listener lasts as long as its
    // holder: once the holder is gone it never runs and counts for nothing, and a delivery drops it.
    bool add(EventType type, ListenerKey key, Handler fn, std::weak_ptr<const void> holder = {}, bool weak = false);
    bool remove(EventType type, ListenerKey key);
    // Gives a listener the test of whether it is at rest; false when there is no such listener.
    bool setRest(EventType type, ListenerKey key, RestCheck atRest);
    // True when every live listener of the type has a test of rest and passes it.
    [[nodiscard]] bool resting(EventType type) const;
    [[nodiscard]] bool has(EventType type, ListenerKey key) const;
    [[nodiscard]] bool any(EventType type) const;
    [[nodiscard]] int count(EventType type) const;
    void clear();

    // Calls the listeners of the event's type that were there when the delivery began and are still there when
    // their turn comes: one added by a handler waits for the next delivery.
    void deliver(const Event& event);

private:
    struct Entry {
        EventType type;
        ListenerKey key;
        Handler fn;
        RestCheck atRest; // none: never known to be at rest
        std::weak_ptr<const void> holder;
        bool weak = false;
        bool dead = false;
        // Neither removed nor held by a holder that is gone.
        [[nodiscard]] bool live() const;
    };
    void compact();

    std::vector<std::shared_ptr<Entry>> entries_;
    int delivering_ = 0;
    bool needsCompact_ = false;
};

} // namespace fg
