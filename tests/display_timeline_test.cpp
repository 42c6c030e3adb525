// Timelines: frames, scripts, the children a move keeps and places, and the order of ticks.
#include "display_world.hpp"
#include "platform/diag/report.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

using namespace fg::test;

TEST(Registry, AClassBoundTwiceIsRefusedByNameAndTheFirstBindingStays)
{
    const BehaviourFactory probe = [](Clip&) { return std::make_unique<Probe>(); };
    ClassNeeds twoFrames;
    twoFrames.minFrames = 2;
    Registry registry;
    registry.add("Twice", probe, twoFrames);
    try {
        registry.add("Twice", probe);
        ADD_FAILURE() << "a second binding was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "registry: class 'Twice' is registered twice");
    }
    EXPECT_EQ(registry.needs().at("Twice").minFrames, 2);
}

TEST(DisplayTree, ObjectKeptAcrossAFrameMoveKeepsItsYAndHandlers)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    auto* kept = w.at("kept_btn");
    ASSERT_NE(kept, nullptr);
    kept->setY(130);

    w.stage->keyUp(kAway);
    ASSERT_EQ(w.root().currentLabel(), "Away");
    EXPECT_EQ(w.at("kept_btn"), kept);
    EXPECT_EQ(kept->y(), 130);
    w.click("kept_btn");
    EXPECT_EQ(w.count["kept_btn"], 1);
}

TEST(DisplayTree, ObjectPlacedAnewIsANewObjectAtItsAuthoredY)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    auto* again = w.at("again_btn");
    ASSERT_NE(again, nullptr);
    std::weak_ptr<DisplayObject> old = again->shared_from_this();
    again->setY(500);
    again->addListener(EventType::Click, {&old, 0}, [&w](const Event&) { ++w.count["old handler"]; });

    w.stage->keyUp(kAway);
    EXPECT_EQ(w.at("again_btn"), nullptr);
    EXPECT_TRUE(old.expired()) << "a removed object is not kept alive";
    w.stage->keyUp(kHome);

    auto* fresh = w.at("again_btn");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->y(), 160);
    w.click("again_btn");
    EXPECT_EQ(w.count["again_btn"], 1) << "frame 1 wires the new button";
    EXPECT_EQ(w.count["old handler"], 0) << "the old button's handlers went with it";
}

TEST(DisplayTree, FrameScriptRunsBeforeTheFirstScriptsOfTheChildrenItCreated)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root:1", "page:1", "stopper:1"}));

    w.log.clear();
    w.stage->keyUp(kAway);
    // Depth order, each nested child right after its parent.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root:2", "first:1", "inner:1", "second:1"}));
}

TEST(DisplayTree, ClipPlaysWhenItHasFramesLoopsAndStopsWhenTold)
{
    World w;
    timelineHooks(w);
    w.hooks["Logger"] = [&w](Clip& c) {
        logFrames(w, c, false, [&c](int f) {
            if (f == 2) {
                c.stop();
            }
        });
    };
    startTimeline(w);
    auto* player = &w.object<Clip>("player");
    auto* stopper = &w.object<Clip>("stopper");
    auto* still = &w.object<Clip>("still");
    EXPECT_TRUE(player->playing());
    EXPECT_FALSE(still->playing()) << "a one-frame clip does not play";
    EXPECT_FALSE(w.root().playing()) << "the root's frame script stopped it";

    struct Row {
        int player, stopper;
    };
    const Row rows[] = {{2, 2}, {3, 2}, {1, 2}, {2, 2}};
    for (const auto& row : rows) {
        w.stage->tick();
        EXPECT_EQ(player->currentFrame(), row.player);
        EXPECT_EQ(stopper->currentFrame(), row.stopper);
        EXPECT_EQ(still->currentFrame(), 1);
        EXPECT_EQ(w.root().currentFrame(), 1);
    }
    EXPECT_FALSE(stopper->playing());
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "stopper:2"), 1);
    // The player's frame 2 carries a sound: it started on each of the two arrivals there.
    EXPECT_EQ(w.mixer.playing(), (std::vector<std::string>{"Chirp", "Chirp"}));
}

TEST(DisplayTree, GoingToTheFrameShownRunsNothingButGoAndPlayStillPlays)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    w.log.clear();

    w.stage->keyUp(kSameStop);
    EXPECT_TRUE(w.log.empty());
    EXPECT_FALSE(w.root().playing());

    w.stage->keyUp(kSamePlay);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.root().currentFrame(), 1);
    EXPECT_TRUE(w.root().playing());

    w.stage->tick();
    EXPECT_EQ(w.root().currentFrame(), 2);
    EXPECT_FALSE(w.root().playing()) << "frame 2's script stopped it";
    EXPECT_EQ(w.log.front(), "Root:2");
}

TEST(DisplayTree, BroughtToFrontStaysInFrontOfObjectsCreatedLater)
{
    // On frame 2, over_btn is placed above kept_btn and overlaps its right end.
    const auto pressedAt = [](World& w, double x, double y) {
        std::string hit;
        w.stage->addListener(EventType::Press, {&hit, 0}, [&hit](const Event& e) { hit = nameOf(*e.target); });
        w.stage->pointerDown(x, y);
        w.stage->pointerUp(x, y);
        w.stage->removeListener(EventType::Press, {&hit, 0});
        return hit;
    };
    {
        World w;
        timelineHooks(w);
        startTimeline(w);
        w.stage->keyUp(kAway);
        EXPECT_EQ(pressedAt(w, 90, 120), "over_btn");
    }
    World w;
    timelineHooks(w);
    startTimeline(w);
    w.root().bringToFront(w.object("kept_btn"));
    w.stage->keyUp(kAway);
    EXPECT_EQ(pressedAt(w, 90, 120), "kept_btn");
    EXPECT_EQ(pressedAt(w, 150, 120), "over_btn");
}

TEST(DisplayTree, MoveToAMissingLabelChangesNothingAndWarnsOnce)
{
    for (int key : {kMissingStop, kMissingPlay}) {
        World w;
        timelineHooks(w);
        startTimeline(w);
        w.stage->keyUp(kAway);
        w.log.clear();

        const CapturedReports reports;
        w.stage->keyUp(key);
        const std::string err = reports.text();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("\"Nowhere\""), std::string::npos) << err;
        EXPECT_EQ(w.root().currentFrame(), 2);
        EXPECT_FALSE(w.root().playing());
        EXPECT_TRUE(w.log.empty());
    }
}

TEST(DisplayTree, MovingBetweenAnyTwoFramesKeepsWhatSpansBothAndPlacesWhatIsNew)
{
    World w;
    w.hooks["Spans"] = [&w](Clip& root) { logFrames(w, root, true); };
    w.start("spans", {"Spans"});
    // Each child is named after the frames it spans. On by one, from the last frame to the first, and
    // jumps both ways; then again with a child brought to the front after the arrival, which stays on
    // top of those placed later until it leaves.
    struct Row {
        int frame;
        const char* children;
        const char* toFront;
    };
    const Row route[] = {
        {2, "f1to3 f2 f2to4 all", ""},
        {3, "f1to3 f2to4 all f3to5", ""},
        {4, "f2to4 all f3to5 f4", ""},
        {5, "all f3to5 f5", ""},
        {1, "f1 f1to3 all", ""},
        {3, "f1to3 f2to4 all f3to5", ""},
        {2, "f1to3 f2 f2to4 all", ""},
        {5, "all f3to5 f5", ""},
        {4, "f2to4 all f3to5 f4", ""},
        {1, "f1 f1to3 all", ""},
        {2, "f1to3 f2 f2to4 all", "f2"},
        {3, "f1to3 f2to4 all f3to5", "all"},
        {4, "f2to4 f3to5 f4 all", ""},
        {1, "f1 f1to3 all", ""},
    };
    std::map<std::string, std::shared_ptr<DisplayObject>> before;
    for (const auto& c : w.root().children()) {
        before[c->name()] = c;
    }
    for (const auto& row : route) {
        w.root().gotoAndStop(row.frame);
        std::string names;
        std::map<std::string, std::shared_ptr<DisplayObject>> now;
        for (const auto& c : w.root().children()) {
            names += (names.empty() ? "" : " ") + c->name();
            now[c->name()] = c;
        }
        EXPECT_EQ(names, row.children) << "on frame " << row.frame;
        if (*row.toFront != '\0') {
            w.root().bringToFront(*now.at(row.toFront));
        }
        for (const auto& [name, object] : before) {
            if (auto it = now.find(name); it != now.end()) {
                EXPECT_EQ(it->second, object) << name << " is kept on frame " << row.frame;
            } else {
                EXPECT_FALSE(object->onStage()) << name << " has left by frame " << row.frame;
            }
        }
        before = std::move(now);
    }
}

TEST(DisplayTree, AFrameWhoseScriptMovesTheClipOnPlaysNoneOfItsSounds)
{
    // Frame 2 sounds a chirp and frame 3 a tweet; the playing root arrives on frame 2 at the first tick.
    struct Row {
        bool movesOn;
        int endsOn;
        std::vector<std::string> sounds;
    };
    const Row rows[] = {{false, 2, {"Chirp"}}, {true, 3, {"Tweet"}}};
    for (const auto& row : rows) {
        World w;
        w.hooks["Sounds"] = [&row](Clip& root) {
            root.addFrameScript(2, [&root, &row] { row.movesOn ? root.gotoAndStop(3) : root.stop(); });
            root.addFrameScript(3, [&root] { root.stop(); });
        };
        w.start("frame_sounds", {"Sounds"});
        w.stage->tick();
        EXPECT_EQ(w.root().currentFrame(), row.endsOn);
        EXPECT_EQ(w.mixer.playing(), row.sounds) << (row.movesOn ? "moved on" : "stayed");
    }
}

// The ticks fixture: a root that stops on each frame holds a, b (holding b1, b_btn and b2) and c,
// which is on frame 1 only. Every clip under the root has two frames, plays and logs each arrival.
struct TickWorld : World {
    std::function<void(Clip&)> arrived; // runs after each logged arrival under the root

    TickWorld()
    {
        hooks["Ticks"] = [this](Clip& root) { logFrames(*this, root, true); };
        hooks["Ticker"] = [this](Clip& c) {
            logFrames(*this, c, false, [this, &c](int) {
                if (arrived) {
                    arrived(c);
                }
            });
        };
        start("ticks", {"Ticks", "Ticker"});
        log.clear();
    }

    [[nodiscard]] Clip& clip(std::string_view path, test::Where where = test::Where::current()) const
    {
        return object<Clip>(path, where);
    }
};

TEST(DisplayTick, PlayingClipsAdvanceParentsFirstInDepthOrder)
{
    TickWorld w;
    // Started again from the deepest and last: the order they advance in is still the tree's.
    const char* clips[] = {"c", "b/b2", "b/b1", "b", "a"};
    for (const char* path : clips) {
        w.clip(path).stop();
    }
    for (const char* path : clips) {
        w.clip(path).play();
    }
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"a:2", "b:2", "b1:2", "b2:2", "c:2"}));

    w.log.clear();
    w.root().bringToFront(w.object("a"));
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:1", "b1:1", "b2:1", "c:1", "a:1"}));

    // b1's arrival takes the root to frame 2: c leaves before its turn and does not advance.
    w.log.clear();
    w.arrived = [&w](Clip& c) {
        if (c.name() == "b1") {
            w.root().gotoAndStop(2);
        }
    };
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:2", "b1:2", "Root:2", "b2:2", "a:2"}));
}

TEST(DisplayTick, TickReachesListenersInTreeOrderButNoneRemoved)
{
    TickWorld w;
    bool aTakesTheRootOn = false;
    // Added from the last and deepest up: delivery is still parents first, in depth order, then the stage.
    for (const char* path : {"c", "b/b2", "b/b_btn", "b/b1", "b", "a", ""}) {
        DisplayObject& target = w.object(path);
        if (auto* clip = target.as<Clip>()) {
            clip->stop();
        }
        target.addListener(EventType::Tick, {&w, 0}, [&w, &aTakesTheRootOn](const Event& e) {
            w.log.push_back(nameOf(*e.currentTarget));
            if (aTakesTheRootOn && e.currentTarget->name() == "a") {
                w.root().gotoAndStop(2);
            }
        });
    }
    w.stage->addListener(EventType::Tick, {&w, 0}, [&w](const Event&) { w.log.push_back("stage"); });
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root", "a", "b", "b1", "b_btn", "b2", "c", "stage"}));

    w.log.clear();
    w.root().bringToFront(w.object("b"));
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root", "a", "c", "b", "b1", "b_btn", "b2", "stage"}));

    // c leaves before its turn and hears nothing.
    w.log.clear();
    aTakesTheRootOn = true;
    w.stage->tick();
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root", "a", "Root:2", "b", "b1", "b_btn", "b2", "stage"}));
}

// At rest means a tick would change nothing: no clip plays, and every tick listener on the display
// (the stage's own included) has said that its next tick changes nothing.
TEST(DisplayTick, TheStageIsAtRestOnlyWhenNothingPlaysAndEveryTickListenerRests)
{
    TickWorld w;
    EXPECT_FALSE(w.stage->atRest()) << "the clips under the root play";
    for (const char* path : {"a", "b", "b/b1", "b/b2", "c"}) {
        w.clip(path).stop();
    }
    EXPECT_TRUE(w.stage->atRest());

    bool still = false;
    w.object("c").addListener(EventType::Tick, {&w, 0}, [](const Event&) {});
    EXPECT_FALSE(w.stage->atRest()) << "a listener that says nothing of rest is never at rest";
    w.object("c").setTickRest({&w, 0}, [&still] { return still; });
    EXPECT_FALSE(w.stage->atRest());
    still = true;
    EXPECT_TRUE(w.stage->atRest());

    w.stage->addListener(EventType::Tick, {&w, 1}, [](const Event&) {});
    EXPECT_FALSE(w.stage->atRest()) << "the stage's own tick listener";
    w.stage->removeListener(EventType::Tick, {&w, 1});
    EXPECT_TRUE(w.stage->atRest());

    // A restless listener on an object that has left the display no longer counts.
    still = false;
    w.root().gotoAndStop(2);
    EXPECT_TRUE(w.stage->atRest()) << "c is on frame 1 only";
    w.clip("a").play();
    EXPECT_FALSE(w.stage->atRest());
}

TEST(DisplayTick, StoppedAndRestartedObjectsStillTickParentsFirstInDepthOrder)
{
    // A stop takes an object out of the middle of a list a tick visits, and a play puts it back at the end:
    // the order of the next tick is the tree's all the same, for the playing clips and the tick listeners.
    struct Step {
        const char* path; // null: a tick with no change
        bool on;
        const char* order;
    };
    const Step route[] = {
        {nullptr, true, "a b b1 b2 c"},
        {"a", false, "b b1 b2 c"},
        {"a", true, "a b b1 b2 c"},
        {"b", false, "a b1 b2 c"},
        {"b/b1", false, "a b2 c"},
        {"b", true, "a b b2 c"},
        {"b/b1", true, "a b b1 b2 c"},
    };
    struct Row {
        const char* list;
        bool listens; // tick listeners on still clips, else playing clips
    };
    for (const Row row : {Row{"playing clips", false}, Row{"tick listeners", true}}) {
        TickWorld w;
        std::string order;
        const auto toggle = [&w, &order, &row](const char* path, bool on) {
            Clip& clip = w.clip(path);
            if (!row.listens) {
                on ? clip.play() : clip.stop();
            } else if (on) {
                clip.addListener(EventType::Tick, {&order, 0},
                    [&order, &clip](const Event&) { order += (order.empty() ? "" : " ") + clip.name(); });
            } else {
                clip.removeListener(EventType::Tick, {&order, 0});
            }
        };
        w.arrived = [&order, &row](Clip& c) {
            if (!row.listens) {
                order += (order.empty() ? "" : " ") + c.name();
            }
        };
        for (const char* path : {"a", "b", "b/b1", "b/b2", "c"}) {
            if (row.listens) {
                w.clip(path).stop();
                toggle(path, true);
            }
        }
        for (const auto& step : route) {
            if (step.path != nullptr) {
                toggle(step.path, step.on);
            }
            order.clear();
            w.stage->tick();
            EXPECT_EQ(order, step.order) << row.list << ", after " << (step.path != nullptr ? step.path : "nothing")
                                         << (step.on ? " started" : " stopped");
        }
    }
}

} // namespace
} // namespace fg
