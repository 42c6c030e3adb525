#pragma once

#include "platform/content/symbol.hpp"
#include "platform/display/event.hpp"

#include <memory>
#include <string>

namespace fg {

class Clip;
class Stage;

enum class ObjectKind { Clip, Button, Graphic };

// A live object on the display, made from a placement of an immutable Symbol.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    [[nodiscard]] ObjectKind kind() const { return kind_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const Symbol& symbol() const { return *symbol_; }
    [[nodiscard]] const Placement* placement() const { return placement_; }

    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    [[nodiscard]] Clip* parent() const { return parent_; }
    [[nodiscard]] Stage& stage() const { return *stage_; }
    // True while the object is part of the display: removed objects get no more events.
    [[nodiscard]] bool onStage() const { return onStage_; }
    // Visible here and in every ancestor.
    [[nodiscard]] bool shown() const;

    [[nodiscard]] double globalX() const;
    [[nodiscard]] double globalY() const;
    // The area that takes pointer presses, in the object's own coordinates.
    [[nodiscard]] virtual Rect localBounds() const { return symbol_->bounds(); }

    // Listeners on this object. A holder makes the listener weak: it dies with the holder.
    bool addListener(EventType type, ListenerKey key, Handler fn);
    bool addWeakListener(EventType type, ListenerKey key, const std::shared_ptr<DisplayObject>& holder, Handler fn);
    bool removeListener(EventType type, ListenerKey key);
    // Tells the stage when a tick listener's next tick would change nothing (see Stage::atRest).
    bool setTickRest(ListenerKey key, RestCheck atRest)
    {
        return listeners_.setRest(EventType::Tick, key, std::move(atRest));
    }
    [[nodiscard]] int listenerCount(EventType type) const { return listeners_.count(type); }

    template <typename T> T* as() { return dynamic_cast<T*>(this); }

protected:
    DisplayObject(ObjectKind kind, Stage& stage, const Symbol& symbol, const Placement* placement);

private:
    friend class Clip;
    friend class Stage;
    friend class TickList;
    void detach();
    void setOnStage(bool on);
    void listenersChanged(EventType type);

    ObjectKind kind_;
    Stage* stage_;
    const Symbol* symbol_;
    const Placement* placement_;
    std::string name_;
    Clip* parent_ = nullptr;
    double x_ = 0, y_ = 0;
    bool visible_ = true;
    bool onStage_ = false;
    int depth_ = 0;
    // Positions in the stage's lists of what a tick visits, -1 when not there.
    int playingSlot_ = -1;
    int tickingSlot_ = -1;
    Listeners listeners_;
};

class Graphic final : public DisplayObject {
public:
    Graphic(Stage& stage, const Symbol& symbol, const Placement* placement)
        : DisplayObject(ObjectKind::Graphic, stage, symbol, placement)
    {
    }
};

class Button final : public DisplayObject {
public:
    enum class Look { Up = 0, Over = 1, Down = 2 };
    Button(Stage& stage, const Symbol& symbol, const Placement* placement)
        : DisplayObject(ObjectKind::Button, stage, symbol, placement)
    {
    }
    // The look to draw, from where the pointer is and what it holds.
    [[nodiscard]] Look look() const;
};

} // namespace fg
