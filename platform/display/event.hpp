#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fg {

class DisplayObject;

enum class EventType { Press, Release, Click, Tick, KeyDown, KeyUp };

struct Event {
    EventType type = EventType::Tick;
    DisplayObject* target = nullptr; // where a pointer event hit; null on the stage itself
    DisplayObject* currentTarget = nullptr; // the object whose listener runs; null for the stage's
    double stageX = 0, stageY = 0;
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

// The listeners of one object (or of the stage). Safe against handlers that add or remove
// listeners, or destroy the object, while a delivery is under way.
class Listeners {
public:
    // Adds a listener unless the key is already there. With a holder the listener is weak:
    // it is dropped once the holder is gone and never runs after that.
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

    // Calls every listener of the event's type that was there when the delivery began.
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
    };
    void compact();

    std::vector<std::shared_ptr<Entry>> entries_;
    int delivering_ = 0;
    bool needsCompact_ = false;
};

} // namespace fg
