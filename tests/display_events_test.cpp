// Listeners and deliveries: keys, weak holders, and handlers that change the tree while they run.
#include "display_world.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

using namespace fg::test;

// A listener is known by its key, so adding one under a key the object already holds leaves a
// single listener.
TEST(DisplayTree, SameListenerKeyTwiceActsOnce)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    // kept_btn stays across both moves, and frame 1 wires it again on each return.
    for (int i = 0; i < 2; ++i) {
        w.stage->keyUp(kAway);
        w.stage->keyUp(kHome);
    }
    // One run at the start and one for each of two returns. This shows that the wiring was
    // repeated, without which the count of 1 below would prove nothing.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "Root:1"), 3);
    EXPECT_EQ(w.object("kept_btn").listenerCount(EventType::Click), 1);
    w.click("kept_btn");
    EXPECT_EQ(w.count["kept_btn"], 1);
}

// Both listeners sit on the stage, which outlives the page. Only the weak one is tied to the page,
// through page.self().
TEST(DisplayTree, WeakListenerDiesWithItsHolder)
{
    World w;
    timelineHooks(w);
    // Taken by value before the entry is replaced, so the new hook can call the old one and not
    // itself.
    auto pageHook = w.hooks["Page"];
    w.hooks["Page"] = [&w, pageHook](Clip& page) {
        pageHook(page);
        page.stage().addWeakListener(
            EventType::Release, {&w, 10}, page.self(), [&w](const Event&) { ++w.count["weak"]; });
    };
    w.hooks["Logger"] = [&w](Clip& c) {
        // The hook runs for each clip of this class. The name check keeps the strong listener to
        // one.
        if (c.name() == "stopper") {
            c.stage().addListener(EventType::Release, {&w, 11}, [&w](const Event&) { ++w.count["strong"]; });
        }
    };
    startTimeline(w);
    // Held weakly, so the test itself does not keep the page alive.
    std::weak_ptr<DisplayObject> page = w.object("page").shared_from_this();
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 2);
    // This point lies off every object, so only the stage's listeners are involved.
    w.stage->pointerUp(470, 790);
    EXPECT_EQ(w.count["weak"], 1);

    // The move takes the page off the display. Its listener goes with it, so the next release
    // raises only the strong count, from 1 to 2.
    w.stage->keyUp(kAway);
    EXPECT_TRUE(page.expired());
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 1);
    w.stage->pointerUp(470, 790);
    EXPECT_EQ(w.count["weak"], 1);
    EXPECT_EQ(w.count["strong"], 2);
}

TEST(DisplayTree, ClickThatRemovesItsOwnButtonIsSafe)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    std::weak_ptr<DisplayObject> page = w.object("page").shared_from_this();
    w.log.clear();

    w.click("page/leave_btn");
    EXPECT_EQ(w.root().currentLabel(), "Away");
    // The handler logs this after gotoAndStop has returned, so it follows the lines of the new
    // frame's scripts. The button is already off the stage while its page still exists.
    EXPECT_EQ(w.log.back(), "leave_btn off, page kept");
    EXPECT_TRUE(page.expired()) << "the page goes once the delivery has returned";
    // Events after the removal reach nothing of the old page.
    w.stage->pointerDown(50, 320);
    w.stage->pointerUp(50, 320);
    w.stage->tick();
}

TEST(DisplayTree, PressThatRemovesItsButtonReachesNothingRemovedAfterwards)
{
    World w;
    timelineHooks(w);
    auto pageHook = w.hooks["Page"];
    w.hooks["Page"] = [&w, pageHook](Clip& page) {
        pageHook(page);
        auto* leave = page.childAs<Button>("leave_btn");
        // The keys 20 to 22 differ from those timelineHooks uses, so these listeners are added
        // beside the existing ones.
        leave->addListener(EventType::Press, {&w, 20}, [&w, leave](const Event&) {
            w.log.push_back("leave_btn press");
            leave->stage().root().gotoAndStop("Away");
        });
        page.addListener(EventType::Press, {&w, 21}, [&w](const Event&) { w.log.push_back("page press"); });
        page.stage().addListener(EventType::Press, {&w, 22}, [&w](const Event&) { w.log.push_back("stage press"); });
    };
    startTimeline(w);
    w.log.clear();

    // Measured before the press, because the path leads nowhere once the page has gone.
    const auto [x, y] = w.centre("page/leave_btn");
    w.stage->pointerDown(x, y);
    w.stage->pointerUp(x, y);
    // The page would be next to hear the press, but it left during the button's handler, so "page
    // press" is missing. The stage is still there and hears it.
    EXPECT_EQ(w.log,
        (std::vector<std::string>{"leave_btn press", "Root:2", "first:1", "inner:1", "second:1", "stage press"}));
}

TEST(DisplayTree, ClickNeedsPressAndReleaseOnTheSameLiveButton)
{
    struct Row {
        const char* what;
        std::function<void(World&)> gesture;
        // Clicks expected on kept_btn and on again_btn.
        int kept, again;
    };
    const Row rows[] = {
        {"press and release on one button", [](World& w) { w.click("kept_btn"); }, 1, 0},
        {"press on one, release on another",
            [](World& w) {
                w.press("kept_btn");
                w.release("again_btn");
            },
            0, 0},
        {"slide off and back before the release",
            [](World& w) {
                w.press("kept_btn");
                w.stage->pointerMove(470, 790);
                w.release("kept_btn");
            },
            1, 0},
        {"button replaced between press and release",
            [](World& w) {
                // again_btn is absent on the Away frame, so the release finds a new object of the
                // same name in its place. The name alone does not complete a click.
                w.press("again_btn");
                w.stage->keyUp(kAway);
                w.stage->keyUp(kHome);
                w.release("again_btn");
            },
            0, 0},
        {"release off every object",
            [](World& w) {
                w.press("kept_btn");
                w.stage->pointerUp(470, 790);
            },
            0, 0},
    };
    for (const auto& row : rows) {
        // A new world for each row, so the counts start from zero.
        World w;
        timelineHooks(w);
        startTimeline(w);
        row.gesture(w);
        EXPECT_EQ(w.count["kept_btn"], row.kept) << row.what;
        EXPECT_EQ(w.count["again_btn"], row.again) << row.what;
    }
}

TEST(DisplayTree, AListenerAddedDuringADeliveryWaitsForTheNextOne)
{
    // Each first listener adds a second to the same object (the stage where the path is null) as it runs.
    struct Row {
        const char* what;
        EventType type;
        // An empty path means the root clip, while null means the stage.
        const char* path;
        std::function<void(World&)> deliver;
    };
    const Row rows[] = {
        {"a press on a button", EventType::Press, "kept_btn",
            [](World& w) {
                w.press("kept_btn");
                // Ends the gesture off the button, so the second delivery starts with a fresh
                // press.
                w.stage->pointerUp(470, 790);
            }},
        {"a click on a button", EventType::Click, "kept_btn", [](World& w) { w.click("kept_btn"); }},
        {"a tick on a clip", EventType::Tick, "", [](World& w) { w.stage->tick(); }},
        {"a release on the stage", EventType::Release, nullptr, [](World& w) { w.stage->pointerUp(470, 790); }},
        {"a tick on the stage", EventType::Tick, nullptr, [](World& w) { w.stage->tick(); }},
        {"a key on the stage", EventType::KeyUp, nullptr, [](World& w) { w.stage->keyUp(99); }},
    };
    for (const auto& row : rows) {
        World w;
        timelineHooks(w);
        startTimeline(w);
        std::vector<std::string> calls;
        // Captured by reference in the first handler, which is sound because both deliveries
        // happen while add is in scope.
        const auto add = [&w, &row](ListenerKey key, Handler fn) {
            row.path != nullptr ? w.object(row.path).addListener(row.type, key, std::move(fn))
                                : w.stage->addListener(row.type, key, std::move(fn));
        };
        add({&calls, 0}, [&calls, &add](const Event&) {
            calls.emplace_back("first");
            // The second delivery adds this again under the same key, so "added" appears once and
            // not twice.
            add({&calls, 1}, [&calls](const Event&) { calls.emplace_back("added"); });
        });
        row.deliver(w);
        EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << row.what;
        row.deliver(w);
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"})) << row.what;
    }
}

} // namespace
} // namespace fg
