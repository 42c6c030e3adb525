// DragScroller driven by stage events: a holder clip at y 200 whose frame 1 sets up its content,
// authored at y -12.7 and 300 units tall; a 200 x 60 button sits inside it at content y 100.
#include "common/drag_scroller.hpp"
#include "fixture_stage.hpp"
#include "lookup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fg {
namespace {

using test::objectAt;

// Drives a DragScroller through stage events and ticks, then reads the content's y, the target and
// the drag flag. A ScrollWorld registers the root and holder behaviours before it starts the
// fixture, and the holder's frame 1 script hands its scroller the content and these bounds. The
// table of cases runs gestures written as lists of Op, each on a world of its own. The later tests
// cover number conversion, repeated set-ups, leaving and returning to the screen, and clicks on a
// button inside the content. Key codes sent to the stage move the root and the holder between
// their labelled frames.
struct Bounds {
    std::int32_t ease = 6;
    std::int32_t upper = 150;
    std::int32_t lower = -300;
};

// Sets its scroller up from a frame script and not in the constructor, so a return to frame 1 runs
// the set-up again on the same DragScroller. The tests of repeated set-ups rest on this.
class HolderBehaviour final : public ScrollHolder {
public:
    HolderBehaviour(Clip& clip, const Bounds& bounds, int& clicks)
    {
        // The bounds are captured by value. The clip and the click counter are captured by
        // reference and must live as long as the script can run; the counter belongs to the
        // ScrollWorld.
        clip.addFrameScript(1, [this, &clip, bounds, &clicks] {
            clip.stop();
            scroll.setUp(clip, objectAt(clip.stage(), "holder/content"), bounds.ease, bounds.upper, bounds.lower);
            // The listener key is this behaviour and 0 on each run of the script, so a later
            // set-up registers under the same key and not under a new one.
            objectAt(clip.stage(), "holder/content/item_btn")
                .addListener(EventType::Click, {this, 0}, [&clicks](const Event&) { ++clicks; });
        });
        clip.addFrameScript(2, [&clip] { clip.stop(); });
    }
    // Public so that ScrollWorld can read its target, range and drag flag.
    DragScroller scroll;
};

// Keys the fixture's root answers: they stand in for the app's moves between screens and states.
enum ScrollKey { kList = 1, kElsewhere = 2, kHolderOther = 3, kHolderShown = 4 };

class RootBehaviour final : public Behaviour {
public:
    explicit RootBehaviour(Clip& root)
    {
        // Each frame stops the root, so ticks never change the screen under a gesture; a key has
        // to do it.
        for (int f = 1; f <= root.totalFrames(); ++f) {
            root.addFrameScript(f, [&root] { root.stop(); });
        }
        // The holder is looked up when its key arrives, so kHolderOther and kHolderShown need the
        // root to be on a screen that has one.
        root.stage().addListener(EventType::KeyUp, {this, 0}, [&root](const Event& e) {
            switch (e.keyCode) {
            case kList: root.gotoAndStop("List"); break;
            case kElsewhere: root.gotoAndStop("Elsewhere"); break;
            case kHolderOther: objectAt<Clip>(root.stage(), "holder").gotoAndStop("Other"); break;
            case kHolderShown: objectAt<Clip>(root.stage(), "holder").gotoAndStop("Shown"); break;
            default: break;
            }
        });
    }
};

struct ScrollWorld : test::FixtureStage {
    explicit ScrollWorld(Bounds b = {})
        : bounds(b)
    {
        // Both classes have to be registered before startOn, which builds the fixture's objects
        // from them.
        registry.add("ScrollRoot", [](Clip& c) { return std::make_unique<RootBehaviour>(c); });
        // The factory reads bounds and clicks through this world whenever a holder is built, also
        // on a return to the screen. A copied or moved world would leave it pointing at the old
        // one.
        registry.add("Holder", [this](Clip& c) { return std::make_unique<HolderBehaviour>(c, bounds, clicks); });
        startOn("scroll");
    }

    [[nodiscard]] Clip* holder() const { return &objectAt<Clip>(*stage, "holder"); }
    // Looked up by path on each call, because a return to the screen puts a fresh content there.
    // Don't keep the pointer across a key that changes the screen.
    [[nodiscard]] Clip* content() const { return &objectAt<Clip>(*stage, "holder/content"); }
    // The cast is unchecked. It holds because the constructor registers HolderBehaviour for the
    // class "Holder".
    [[nodiscard]] DragScroller& scroll() const { return static_cast<HolderBehaviour*>(holder()->behaviour())->scroll; }
    // Ticks, checking that a stage that says it is at rest is left as it was by each.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Only while the holder shows its content: some cases take it away.
            const bool rest = stage->atRest() && stage->root().child("holder") != nullptr;
            const double y = rest ? content()->y() : 0;
            const std::int32_t target = rest ? scroll().targY : 0;
            stage->tick();
            if (rest) {
                // The comparison is exact: rest means that not even the last bit of y changes. A
                // failed ASSERT leaves only this helper, and the calling test goes on with its
                // next step.
                ASSERT_EQ(content()->y(), y) << "a tick at rest moved the content, tick " << i;
                ASSERT_EQ(scroll().targY, target) << "a tick at rest moved the target, tick " << i;
            }
        }
    }

    Bounds bounds;
    int clicks = 0;
};

// One step of a gesture, or a check of where it has led.
struct Op {
    enum Kind { Press, Move, Release, Tick, Y, Target, Drag, Rest } kind;
    double x = 0, y = 0; // stage point; for Y the expected content y and its tolerance
    int n = 1; // ticks, expected target, or expected drag or rest flag
};

Op press(double x, double y)
{
    return {Op::Press, x, y};
}
Op move(double x, double y)
{
    return {Op::Move, x, y};
}
// The point is handed to pointerUp with no move before it, so a release at 470 790 can end a drag
// that was last held at 300 300.
Op release(double x, double y)
{
    return {Op::Release, x, y};
}
Op tick(int n = 1)
{
    return {Op::Tick, 0, 0, n};
}
// The default tolerance suits values that one or two steps give directly. Cases that ease for many
// ticks pass a wider one, since the content only nears its target.
Op expectY(double y, double tolerance = 1e-6)
{
    return {Op::Y, y, tolerance};
}
Op expectTarget(int t)
{
    return {Op::Target, 0, 0, t};
}
Op expectDrag(bool d)
{
    return {Op::Drag, 0, 0, d ? 1 : 0};
}
Op expectRest(bool r)
{
    return {Op::Rest, 0, 0, r ? 1 : 0};
}

// Empty braces for the bounds mean the defaults: divisor 6 and a range from -300 to 150.
struct Case {
    const char* what;
    Bounds bounds;
    std::vector<Op> ops;
};

// Pointer y on the stage minus the holder's 200 is the holder's y; a press at stage y 300 on the
// content authored at -12.7 takes the grab offset -112.7, so a pointer at stage y Y aims at Y - 312.7.
const Case kCases[] = {
    {"set-up takes the authored y, truncated toward zero", {}, {expectTarget(-12), expectY(-12.7), expectDrag(false)}},
    {"press and release without moving moves less than one unit", {},
        {press(300, 300), tick(5), release(300, 300), tick(60), expectY(-12.7, 1), expectTarget(-12)}},
    {"the drag target truncates toward zero above zero", {},
        {press(300, 300), move(300, 325.4), tick(), expectTarget(12)}},
    {"the drag target truncates toward zero below zero", {},
        {press(300, 300), move(300, 287), tick(), expectTarget(-25)}},
    {"the press reads the content's y, never the pressed button's", {},
        {press(100, 317.3), move(100, 417.3), tick(), expectTarget(87)}},
    {"a release off every object ends the drag", {},
        {press(300, 300), expectDrag(true), release(470, 790), expectDrag(false), move(300, 600), tick(),
            expectTarget(-12)}},
    {"a release on another object ends the drag", {},
        {press(300, 300), release(100, 317.3), expectDrag(false), move(300, 600), tick(), expectTarget(-12)}},
    {"the move comes before the clamp", {6, 0, -300},
        {press(300, 300), move(300, 500), tick(), expectY(-12.7 + (187 + 12.7) / 6), expectTarget(0)}},
    {"held past the upper bound it follows the pointer, released it eases back", {6, 0, -300},
        {press(300, 300), move(300, 500), tick(300), expectY(187, 1e-3), expectTarget(0), release(300, 500), tick(300),
            expectY(0, 1e-3)}},
    {"held past the lower bound it follows the pointer, released it eases back", {6, 150, -50},
        {press(300, 300), move(300, 150), tick(300), expectY(-162, 1e-3), expectTarget(-50), release(300, 150),
            tick(300), expectY(-50, 1e-3)}},
    {"authored above its range it slides in by itself", {6, -100, -200},
        {tick(), expectY(-12.7 + 0.7 / 6), expectTarget(-100), tick(300), expectY(-100, 1e-3)}},
    {"authored below its range it slides in by itself", {6, 300, 100}, {tick(300), expectY(100, 1e-3)}},
    {"with equal bounds it follows a held pointer and returns to that y", {6, 40, 40},
        {tick(300), expectY(40, 1e-3), press(300, 300), move(300, 200), tick(300), expectY(-60, 1e-3),
            release(300, 200), tick(300), expectY(40, 1e-3)}},
    {"divisor 10: 100 from the target, 90 after one tick and about 34.9 after ten", {10, 150, -300},
        {press(300, 300), move(300, 562.7), tick(400), expectY(250), release(300, 562.7), expectTarget(150), tick(),
            expectY(150 + 90), tick(9), expectY(150 + 34.87, 0.05)}},
    {"divisor 6: 100 from the target, about 83.3 after one tick and 16.2 after ten", {6, 150, -300},
        {press(300, 300), move(300, 562.7), tick(400), expectY(250), release(300, 562.7), expectTarget(150), tick(),
            expectY(150 + 83.33, 0.005), tick(9), expectY(150 + 16.15, 0.05)}},
    {"a flick comes to rest once a step can bring it no closer, and stays there", {},
        {expectRest(false), press(300, 300), move(300, 400), tick(), release(300, 400), expectRest(false), tick(300),
            expectRest(true), expectTarget(87), tick(50), expectRest(true)}},
    {"held still, the content is never at rest", {}, {press(300, 300), tick(400), expectRest(false)}},
    {"eased back into its range, it rests at the bound", {6, 0, -300},
        {press(300, 300), move(300, 600), tick(300), release(300, 600), tick(), expectRest(false), tick(5000),
            expectY(0, 1e-9), expectRest(true)}},
};

// A tick moves the content by the distance to the target over the divisor. With a range of -300 to
// 0 and a pointer at stage y 500 the target is 187, so y goes from -12.7 by 199.7 / 6 to about
// 20.58, and only then is the target clamped to 0. After n free ticks with divisor 10, 0.9 to the
// power n of the distance is left: 100 units become 90 after one and 34.87 after ten.
TEST(DragScroller, Cases)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so no drag, target or position carries over.
        ScrollWorld w(c.bounds);
        int step = 0;
        for (const Op& op : c.ops) {
            ++step;
            switch (op.kind) {
            case Op::Press:
                // The pointer is brought to the point before it goes down, so the press never
                // starts from where an earlier step left it.
                w.stage->pointerMove(op.x, op.y);
                w.stage->pointerDown(op.x, op.y);
                break;
            case Op::Move: w.stage->pointerMove(op.x, op.y); break;
            case Op::Release: w.stage->pointerUp(op.x, op.y); break;
            case Op::Tick: w.ticks(op.n); break;
            case Op::Y: EXPECT_NEAR(w.content()->y(), op.x, op.y) << "step " << step; break;
            case Op::Target: EXPECT_EQ(w.scroll().targY, op.n) << "step " << step; break;
            case Op::Drag: EXPECT_EQ(w.scroll().drag, op.n != 0) << "step " << step; break;
            case Op::Rest: EXPECT_EQ(w.stage->atRest(), op.n != 0) << "step " << step; break;
            }
        }
    }
}

// Targets come from pointer positions, which may be anything a window reports: far off the range of an int, or
// not a number at all.
TEST(DragScroller, TargetsTruncateTowardZeroAndSaturate)
{
    // A plain cast of NaN or of a value beyond the range of int32 is undefined in C++, so the
    // limits need cases of their own. 2147483647.9 is still in range once truncated, while 1e12
    // has to saturate.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e12, kMax},
        {-1e12, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {-0.5, 0},
        {12.7, 12},
        {-12.7, -12},
        {2147483647.9, kMax},
        {-2147483648.9, kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncToInt32(c.in), c.out) << c.in;
    }
}

// The y after a drag of 100 units and one tick, in a world whose holder has set up `setUps` times.
double yAfterOneDragTick(int setUps)
{
    ScrollWorld w;
    // Starts at 1 because building the world already ran the first set-up. No tick falls between
    // the keys, so the content is still at its authored y when the drag begins.
    for (int i = 1; i < setUps; ++i) {
        w.stage->keyUp(kHolderOther);
        w.stage->keyUp(kHolderShown);
    }
    // One handler of each kind however often the holder was set up. A second Tick handler would
    // step twice in one tick and take y to about 17.8 in place of 3.9.
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 1);
    EXPECT_EQ(w.content()->listenerCount(EventType::Tick), 1);
    EXPECT_EQ(w.content()->listenerCount(EventType::Press), 1);
    // The holder lists its scroller once, with the content and the range of the last set-up.
    const auto& listed = static_cast<const ScrollHolder*>(w.holder()->behaviour())->scrollers();
    EXPECT_EQ(listed, std::vector<const DragScroller*>{&w.scroll()});
    EXPECT_EQ(w.scroll().content.lock().get(), w.content());
    EXPECT_EQ(w.scroll().upper, 150);
    EXPECT_EQ(w.scroll().lower, -300);
    w.stage->pointerMove(300, 300);
    w.stage->pointerDown(300, 300);
    w.stage->pointerMove(300, 400);
    w.stage->tick();
    return w.content()->y();
}

TEST(DragScroller, RepeatedSetUpsNeverDoubleAHandler)
{
    const double once = yAfterOneDragTick(1);
    // The pointer at stage y 400 aims at 87.3, truncated to 87, and one tick covers a sixth of the
    // 99.7 units to it.
    EXPECT_NEAR(once, -12.7 + (87 + 12.7) / 6, 1e-9);
    EXPECT_EQ(yAfterOneDragTick(5), once);
}

TEST(DragScroller, SetUpOnReturnTakesTheContentWhereItStands)
{
    ScrollWorld w;
    w.stage->pointerDown(300, 300);
    w.stage->pointerMove(300, 400);
    w.ticks(100);
    // The holder's state changes with the content kept: the set-up keeps its place and clears the drag.
    w.stage->keyUp(kHolderOther);
    w.stage->keyUp(kHolderShown);
    EXPECT_FALSE(w.scroll().drag);
    // After 100 ticks y is still about a millionth short of 87, so truncation gives 86. That is
    // why the target is compared with the content's own y and not with 87.
    EXPECT_EQ(w.scroll().targY, std::trunc(w.content()->y()));
    EXPECT_GT(w.content()->y(), 80);
}

TEST(DragScroller, ReturningToTheScreenShowsAFreshContent)
{
    ScrollWorld w;
    w.stage->pointerDown(300, 300);
    w.stage->pointerMove(300, 400);
    // Moves the old content away from its authored y first; otherwise the checks below could not
    // tell a fresh one from it.
    w.ticks(3);
    w.stage->keyUp(kElsewhere);
    w.stage->keyUp(kList);
    EXPECT_EQ(w.content()->y(), -12.7);
    EXPECT_EQ(w.scroll().targY, -12);
    EXPECT_FALSE(w.scroll().drag);
    w.ticks(30);
    EXPECT_NEAR(w.content()->y(), -12.7, 1) << "a fresh content stands until touched";
}

TEST(DragScroller, HandlersAreHeldWeakly)
{
    ScrollWorld w;
    // Only a weak pointer is kept, so the test itself does not hold the holder past the change of
    // screen.
    std::weak_ptr<DisplayObject> holder = w.holder()->shared_from_this();
    w.stage->pointerDown(300, 300);
    EXPECT_TRUE(w.scroll().drag);
    w.stage->keyUp(kElsewhere);
    EXPECT_TRUE(holder.expired()) << "nothing of the scroller keeps its holder alive";
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 0);
    // With the scroller gone in the middle of a drag, the rest of the gesture has to reach
    // nothing. No holder can be looked up here, and ticks skips its rest checks for that reason.
    w.stage->pointerMove(300, 500);
    w.stage->pointerUp(300, 500);
    w.ticks(3);
}

TEST(DragScroller, ButtonInsideTheContentDragsItAndStillClicks)
{
    {
        ScrollWorld w;
        w.stage->pointerMove(100, 317.3);
        w.stage->pointerDown(100, 317.3);
        EXPECT_TRUE(w.scroll().drag);
        w.stage->pointerMove(100, 347.3);
        w.ticks(200);
        // The press at 317.3 is 117.3 in the holder and takes the offset -130, so 347.3 aims at
        // 17.3, truncated to 17. The button then spans stage y 317 to 377, which leaves the finger
        // still on it for the release.
        EXPECT_NEAR(w.content()->y(), 17, 1e-3) << "the content followed the finger";
        w.stage->pointerUp(100, 347.3);
        EXPECT_EQ(w.clicks, 1);
        EXPECT_FALSE(w.scroll().drag);
    }
    // The first point is level with the button but to its right, the second is below the content
    // too. Either way the drag ends and no click follows.
    for (auto [x, y] : {std::pair{300.0, 317.3}, std::pair{300.0, 600.0}}) {
        ScrollWorld w;
        w.stage->pointerMove(100, 317.3);
        w.stage->pointerDown(100, 317.3);
        w.stage->pointerMove(x, y);
        w.stage->pointerUp(x, y);
        EXPECT_EQ(w.clicks, 0) << "released at " << x << " " << y;
        EXPECT_FALSE(w.scroll().drag);
    }
}

} // namespace
} // namespace fg
