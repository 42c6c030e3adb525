/*
 * Keeps listeners in the order they were added and calls those that match an event, while handlers
 * may change the list in the middle of a delivery. Removal only marks an entry dead; compact
 * erases the marked ones once delivering_ is back to 0, so positions stay valid in nested
 * deliveries too.
 */
#include "platform/display/event.hpp"

#include <algorithm>

namespace fg {

bool Listeners::add(EventType type, ListenerKey key, Handler fn, std::weak_ptr<const void> holder, bool weak)
{
    // Only live entries count here, so a weak listener whose holder is gone does not block a new
    // one with the same key.
    if (has(type, key)) {
        return false;
    }
    auto entry = std::make_shared<Entry>();
    entry->type = type;
    entry->key = key;
    entry->fn = std::move(fn);
    entry->holder = std::move(holder);
    entry->weak = weak;
    entries_.push_back(std::move(entry));
    return true;
}

bool Listeners::remove(EventType type, ListenerKey key)
{
    for (auto& e : entries_) {
        if (!e->dead && e->type == type && e->key == key) {
            e->dead = true;
            needsCompact_ = true;
            compact();
            return true;
        }
    }
    return false;
}

bool Listeners::Entry::live() const
{
    // An empty weak_ptr also reports itself expired, so the weak flag is what keeps an ordinary
    // listener, added without a holder, alive.
    return !dead && !(weak && holder.expired());
}

bool Listeners::setRest(EventType type, ListenerKey key, RestCheck atRest)
{
    for (auto& e : entries_) {
        if (!e->dead && e->type == type && e->key == key) {
            e->atRest = std::move(atRest);
            return true;
        }
    }
    return false;
}

bool Listeners::resting(EventType type) const
{
    // True when the type has no live listener; a single one without a test makes it false.
    return std::all_of(entries_.begin(), entries_.end(),
        [&](const auto& e) { return !e->live() || e->type != type || (e->atRest && e->atRest()); });
}

bool Listeners::has(EventType type, ListenerKey key) const
{
    return std::any_of(
        entries_.begin(), entries_.end(), [&](const auto& e) { return e->live() && e->type == type && e->key == key; });
}

bool Listeners::any(EventType type) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->live() && e->type == type; });
}

int Listeners::count(EventType type) const
{
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->live() && e->type == type; }));
}

void Listeners::clear()
{
    for (auto& e : entries_) {
        e->dead = true;
    }
    needsCompact_ = true;
    compact();
}

void Listeners::deliver(const Event& event)
{
    ++delivering_;
    // The count is fixed here: with 3 entries, one added by a handler lands at position 3 and is
    // not reached.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        if (entries_[i]->dead || entries_[i]->type != event.type) {
            continue;
        }
        // Copies keep the handler and its holder alive for the length of the call, whatever it does.
        std::shared_ptr<Entry> entry = entries_[i];
        std::shared_ptr<const void> holder;
        if (entry->weak) {
            holder = entry->holder.lock();
            if (!holder) {
                entry->dead = true;
                needsCompact_ = true;
                continue;
            }
        }
        entry->fn(event);
    }
    --delivering_;
    compact();
}

void Listeners::compact()
{
    // A nested delivery ends with the counter at 1 and leaves the marks for the outermost one to
    // clear.
    if (delivering_ > 0 || !needsCompact_) {
        return;
    }
    needsCompact_ = false;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }), entries_.end());
}

} // namespace fg
