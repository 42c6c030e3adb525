#pragma once

#include "platform/content/library.hpp"
#include "platform/display/clip.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/event.hpp"
#include "platform/display/frame_index.hpp"
#include "platform/display/registry.hpp"
#include "platform/display/tick_list.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace fg {

// What the stage talks to outside the display tree.
struct Services {
    Mixer& mixer;
    Browser& browser;
    Exit& exit;
};

// The display root: owns the root clip, turns pointer, key and tick input into events.
class Stage {
public:
    Stage(std::shared_ptr<const Library> library, const Registry& registry, Services services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Creates the root clip on its frame 1 and runs its first scripts.
    void start();

    [[nodiscard]] Clip& root() const { return *root_; }
    [[nodiscard]] const Library& library() const { return *library_; }
    // The behaviours that clips of the content's classes are built with.
    [[nodiscard]] const Registry& registry() const { return registry_; }
    [[nodiscard]] int width() const { return library_->stage().width; }
    [[nodiscard]] int height() const { return library_->stage().height; }
    [[nodiscard]] int fps() const { return library_->stage().fps; }

    // Input, in stage coordinates.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void keyDown(int code);
    void keyUp(int code);
    // One frame: advance playing clips, then deliver the tick, then time passes for sounds.
    void tick();
    // True when a tick would change nothing but the sounds' time: no clip plays, and every tick
    // listener says it is at rest. A front end may then stop ticking until input comes.
    [[nodiscard]] bool atRest() const;

    [[nodiscard]] double pointerX() const { return pointerX_; }
    [[nodiscard]] double pointerY() const { return pointerY_; }
    [[nodiscard]] bool pointerHeld() const { return held_; }

    // Listeners on the whole stage: every press and release, key events, ticks.
    bool addListener(EventType type, ListenerKey key, Handler fn) { return listeners_.add(type, key, std::move(fn)); }
    bool addWeakListener(EventType type, ListenerKey key, const std::shared_ptr<DisplayObject>& holder, Handler fn);
    bool removeListener(EventType type, ListenerKey key) { return listeners_.remove(type, key); }
    [[nodiscard]] int listenerCount(EventType type) const { return listeners_.count(type); }

    // The topmost object that takes a press at a stage point: a button, or the nearest clip
    // that holds the graphic hit. Null where only the stage is.
    [[nodiscard]] std::shared_ptr<DisplayObject> hitTest(double x, double y) const;
    // The part of an object that can be hit, in stage coordinates: its bounds within every
    // mask above it and within the stage.
    [[nodiscard]] Rect visibleHitArea(const DisplayObject& object) const;

    [[nodiscard]] const Button* pressedButton() const { return pressed_.lock().get(); }
    [[nodiscard]] const Button* hoveredButton() const { return hovered_.lock().get(); }

    Mixer& mixer() { return services_.mixer; }
    Browser& browser() { return services_.browser; }
    Exit& exitService() { return services_.exit; }
    void playSound(const Symbol& sound) { services_.mixer.play(sound); }
    void stopAllSounds() { services_.mixer.stopAll(); }

private:
    friend class DisplayObject;
    friend class Clip;
    // Puts an object in, or takes it out of, the lists of what a tick visits, after it came onto the
    // display or left it, started or stopped playing, or gained or lost tick listeners.
    void track(DisplayObject& object);
    void untrack(DisplayObject& object);
    void reorderTicks();
    [[nodiscard]] const FrameIndex& frameIndex(const Symbol& clip);

    std::shared_ptr<DisplayObject> hitIn(const Clip& clip, double x, double y) const;
    // An object and every clip above it, kept alive for the length of a delivery.
    static std::vector<std::shared_ptr<DisplayObject>> holdPath(DisplayObject* from);
    void bubble(const std::shared_ptr<DisplayObject>& target, Event event);
    void updateHover();

    std::shared_ptr<const Library> library_;
    const Registry& registry_;
    Services services_;
    Placement rootPlacement_;
    std::unordered_map<const Symbol*, FrameIndex> frameIndexes_;
    TickList playing_{&DisplayObject::playingSlot_};
    TickList ticking_{&DisplayObject::tickingSlot_};
    std::shared_ptr<Clip> root_;
    Listeners listeners_;
    double pointerX_ = 0, pointerY_ = 0;
    bool held_ = false;
    std::weak_ptr<Button> pressed_;
    std::weak_ptr<Button> hovered_;
    std::vector<std::shared_ptr<DisplayObject>> scratch_; // reused every tick: no allocation per frame
};

} // namespace fg
