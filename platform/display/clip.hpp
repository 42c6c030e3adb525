#pragma once

#include "platform/display/display_object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

class Behaviour;
class FrameIndex;

using FrameScript = std::function<void()>;

// A live timeline: its own playhead, children, frame scripts and behaviour.
class Clip final : public DisplayObject {
    // Only make() builds a clip, so that none exists without its first frame and behaviour.
    struct Made {
        explicit Made() = default;
    };

public:
    // Builds the clip of a placement on its frame 1: that frame's children, each built the same way, then
    // the behaviour of its class, which may bind frame scripts. Frame 1's script runs when the clip arrives,
    // right after the script of the parent's frame that brought it; the stage runs the root's.
    static std::shared_ptr<Clip> make(Stage& stage, const Placement& placement);

    Clip(Made, Stage& stage, const Symbol& symbol, const Placement* placement);
    ~Clip() override;

    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return symbol().clip().frames; }
    [[nodiscard]] const std::string& currentLabel() const { return symbol().clip().frameLabel(frame_); }
    [[nodiscard]] bool playing() const { return playing_; }

    void stop() { setPlaying(false); }
    void play() { setPlaying(true); }
    // Moves to a frame and stops or plays there. On the frame already shown no script runs and no child
    // changes, though gotoAndPlay still starts the clip. A frame or label the clip lacks changes nothing and
    // reports one warning.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Advances a playing clip by one frame, from the last frame on to frame 1.
    void advance();

    // Binds a script to a frame number, in place of any bound before; it runs every time the clip arrives on
    // that frame.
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
    // The stage starts the root, the one clip with no parent to bring it.
    friend class Stage;
    int resolve(std::string_view label) const;
    bool hasFrame(int frame) const;
    void setPlaying(bool playing);
    void moveTo(int frame);
    // Removes the children whose placement leaves on the way from one frame to the other and builds
    // those that it brings; returns the clips built. The children are those of the first frame.
    std::vector<std::shared_ptr<Clip>> syncChildren(int from, int to);
    // Removes the live children of the placements at these positions, given in depth order; the topmost
    // leaves first.
    void removeChildren(const std::vector<int>& leaving);
    // The first child, in depth order, at this depth or above it.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>>::iterator firstAtOrAbove(int depth);
    void insertChildren(std::vector<std::shared_ptr<DisplayObject>> fresh);
    void runFrame(int frame);
    // Runs the scripts of the frame the clip was made on, then those of the clips made with it; a clip whose
    // first scripts have run, or that has moved on since, runs nothing.
    void runBirthScripts();

    int frame_ = 1;
    bool playing_;
    bool birthPending_ = true;
    std::vector<std::shared_ptr<Clip>> bornWith_;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<std::shared_ptr<const FrameScript>> scripts_; // index frame-1
    std::unique_ptr<Behaviour> behaviour_;
    const FrameIndex* frameIndex_ = nullptr; // the symbol's, fetched on the first move
};

} // namespace fg
