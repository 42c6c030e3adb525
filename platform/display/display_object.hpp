#pragma once

#include "platform/content/symbol.hpp"
#include "platform/display/event.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

class Clip;
class Stage;
class Behaviour;
class FrameIndex;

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
    [[nodiscard]] bool hasListener(EventType type, ListenerKey key) const { return listeners_.has(type, key); }
    [[nodiscard]] int listenerCount(EventType type) const { return listeners_.count(type); }
    [[nodiscard]] bool hasListeners(EventType type) const { return listeners_.any(type); }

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

using FrameScript = std::function<void()>;

// A live timeline: its own playhead, children, frame scripts and behaviour.
class Clip final : public DisplayObject {
public:
    Clip(Stage& stage, const Symbol& symbol, const Placement* placement);
    ~Clip() override;

    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return symbol().clip().frames; }
    [[nodiscard]] const std::string& currentLabel() const { return symbol().clip().frameLabel(frame_); }
    [[nodiscard]] bool playing() const { return playing_; }

    void stop() { setPlaying(false); }
    void play() { setPlaying(true); }
    // Moves to a frame. The frame already shown changes nothing and runs no script.
    // A label the clip lacks changes nothing and reports one warning.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Advances a playing clip by one frame, from the last frame on to frame 1.
    void advance();

    // Binds a script to a frame number; it runs every time the clip arrives on that frame.
    void addFrameScript(int frame, FrameScript script);

    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    [[nodiscard]] DisplayObject* child(std::string_view name) const;
    template <typename T> T* childAs(std::string_view name) const
    {
        DisplayObject* c = child(name);
        return c != nullptr ? c->as<T>() : nullptr;
    }
    // Changes the child's depth only: it is drawn over, and hit before, its siblings.
    void bringToFront(DisplayObject& child);

    // The pointer in this clip's coordinates.
    [[nodiscard]] double mouseX() const;
    [[nodiscard]] double mouseY() const;

    [[nodiscard]] Behaviour* behaviour() const { return behaviour_.get(); }
    [[nodiscard]] std::shared_ptr<Clip> self() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    [[nodiscard]] Rect localBounds() const override;

private:
    friend class Stage;
    int resolve(std::string_view label) const;
    bool hasFrame(int frame) const;
    void setPlaying(bool playing);
    void moveTo(int frame);
    // Removes the children whose placement leaves on the way from one frame to the other and builds
    // those that it brings; returns the clips built. The children are those of the first frame.
    std::vector<std::shared_ptr<Clip>> syncChildren(int from, int to);
    // Removes the live children of the placements at these positions, in depth order.
    void removeChildren(const std::vector<int>& leaving);
    // The first child, in depth order, at this depth or above it.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>>::iterator firstAtOrAbove(int depth);
    void insertChildren(std::vector<std::shared_ptr<DisplayObject>> fresh);
    void runFrame(int frame);
    void runBirthScripts();

    int frame_ = 0;
    bool playing_ = false;
    bool birthPending_ = false;
    std::vector<std::shared_ptr<Clip>> bornWith_;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<std::shared_ptr<const FrameScript>> scripts_; // index frame-1
    std::unique_ptr<Behaviour> behaviour_;
    const FrameIndex* frameIndex_ = nullptr; // the symbol's, fetched on the first move
};

} // namespace fg
