// The rules the display tree keeps, driven through stage events on small fixture contents.
#include "lookup.hpp"
#include "platform/content/library.hpp"
#include "platform/diag/report.hpp"
#include "platform/display/stage.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fg {
namespace {

using test::objectAt;

// A factory has to return a behaviour, but the tests do their work in hooks, so this one is empty.
class Probe final : public Behaviour { };

using Hook = std::function<void(Clip&)>;

// A stage on a fixture content whose classes run the hooks a test gives them.
struct World {
    // Filled by the scripts and handlers in the order they run. Tests clear it to look at a single
    // step.
    std::vector<std::string> log;
    // Reading a name that was never counted creates it at zero, so "was not called" can be checked
    // like any other count.
    std::map<std::string, int, std::less<>> count;
    // Looked up by class name when a clip is created. A hook must therefore be set, or replaced,
    // before start() to reach the clips of the first frame.
    std::map<std::string, Hook, std::less<>> hooks;
    // The stage is handed these services and the registry. They are declared before it, and
    // members are destroyed in reverse order, so the stage goes first.
    RecordingMixer mixer;
    RecordingBrowser browser;
    Exit exit;
    Registry registry;
    // Null until start() has run, so root() and the path lookups may be used only after it.
    std::unique_ptr<Stage> stage;

    // Binds the classes, loads the fixture against what they need, then builds and starts the
    // stage. It returns void because ASSERT_TRUE can only be used in a function that does.
    void start(const std::string& fixture, std::initializer_list<const char*> classes)
    {
        for (const char* name : classes) {
            // The factory outlives this loop, so it owns a copy of the class name. It also keeps
            // this, so the world must stay where it is once started.
            registry.add(name, [this, cls = std::string(name)](Clip& c) -> std::unique_ptr<Behaviour> {
                // find() rather than [], which would insert an empty function that throws when
                // called. A class without a hook simply gets a plain Probe.
                if (auto it = hooks.find(cls); it != hooks.end()) {
                    it->second(c);
                }
                return std::make_unique<Probe>();
            });
        }
        // Asked for only after the loop, so that the table already holds every class the fixture
        // may name.
        auto loaded = loadContent(std::string(FG_FIXTURES_DIR) + "/" + fixture, registry.needs());
        ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().line();
        stage = std::make_unique<Stage>(loaded.library, registry, Services{mixer, browser, exit});
        stage->start();
    }

    [[nodiscard]] Clip& root() const { return stage->root(); }

    // The object at a path, as a T; a path that finds none fails the test and ends it.
    template <typename T = DisplayObject>
    [[nodiscard]] T& object(std::string_view path, test::Where where = test::Where::current()) const
    {
        // The default argument is evaluated where object() is called. Handing it on lets a failure
        // point at the test's own line and not at this one.
        return objectAt<T>(*stage, path, where);
    }

    // Follows instance names joined by '/' from the root; null where there is none.
    [[nodiscard]] DisplayObject* at(std::string_view path) const
    {
        // An empty path skips the loop and gives the root itself.
        DisplayObject* o = &root();
        while (o != nullptr && !path.empty()) {
            const auto slash = path.find('/');
            // Only clips have children to look among. A path that leads on through a button
            // therefore ends as null.
            auto* clip = o->as<Clip>();
            o = clip != nullptr ? clip->child(path.substr(0, slash)) : nullptr;
            // For "page/leave_btn" the first round looks up "page" and leaves "leave_btn". The
            // second finds no slash, looks up the whole rest and empties the path, which ends the
            // loop.
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return o;
    }

    // Moves the pointer to the object's centre before pressing, as a real pointer would arrive.
    // The press goes to whatever is on top at that point, which need not be the named object.
    void press(std::string_view path)
    {
        auto [x, y] = centre(path);
        stage->pointerMove(x, y);
        stage->pointerDown(x, y);
    }
    void release(std::string_view path)
    {
        // The path is looked up again here, so a release finds the object that has the name now,
        // even if the pressed one has been replaced since.
        auto [x, y] = centre(path);
        stage->pointerMove(x, y);
        stage->pointerUp(x, y);
    }
    // Needs the object to be on display for both halves. Where the press itself removes the
    // object, a test must take the centre first and drive the stage directly.
    void click(std::string_view path)
    {
        press(path);
        release(path);
    }

    // Local bounds are shifted by the object's place on the stage, then halved. Bounds starting at
    // 0 and 100 wide, on an object at 20, give 20 + 50 = 70.
    [[nodiscard]] std::pair<double, double> centre(std::string_view path) const
    {
        const DisplayObject& o = object(path);
        const Rect r = o.localBounds().moved(o.globalX(), o.globalY());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

// Falls back to the symbol's name for an object without an instance name. This is how the root
// comes to be logged as "Root".
std::string nameOf(const DisplayObject& o)
{
    return o.name().empty() ? o.symbol().name : o.name();
}

// Every frame script of the clip logs "name:frame"; a stopping clip stops there first.
void logFrames(World& w, Clip& c, bool stop, const std::function<void(int)>& extra = {})
{
    // Frames count from 1, and the last one is included.
    for (int f = 1; f <= c.totalFrames(); ++f) {
        // The script refers to the clip that holds it, so the reference lasts as long as the
        // script. extra is copied, because the caller's function may be a temporary that is gone
        // when a frame runs.
        c.addFrameScript(f, [&w, &c, f, stop, extra] {
            // Stopping comes before extra, so a move or a play that extra asks for is not undone.
            if (stop) {
                c.stop();
            }
            w.log.push_back(nameOf(c) + ":" + std::to_string(f));
            // The default is an empty function, which tests false and is skipped.
            if (extra) {
                extra(f);
            }
        });
    }
}

// Key codes the timeline fixture's root answers, as a test's stand-in for the app's buttons.
enum TimelineKey {
    kHome = 1,
    kAway = 2,
    kBack = 3,
    // The codes from here on are for special moves: to a label the fixture lacks, or to the frame
    // already shown, each with stop and with play.
    kMissingStop = 9,
    kSameStop = 10,
    kSamePlay = 11,
    kMissingPlay = 12,
};

// The timeline fixture: its root stops on every frame, frame 1 wires two buttons, keys move it.
void timelineHooks(World& w)
{
    w.hooks["Timeline"] = [&w](Clip& root) {
        logFrames(w, root, true, [&w, &root](int f) {
            // again_btn is not on the Away frame, so looking both buttons up there would give a
            // null pointer.
            if (f != 1) {
                return;
            }
            for (const char* name : {"kept_btn", "again_btn"}) {
                // Both buttons use one key, which does not clash because each object keeps its own
                // listeners. On a return to frame 1 the kept button already holds the key and
                // gains nothing, while a new button gets its handler.
                root.childAs<Button>(name)->addListener(
                    EventType::Click, {&w, 1}, [&w, name](const Event&) { ++w.count[name]; });
            }
        });
        // Set on the stage, so that keyUp() can move the root from a test without any button being
        // involved.
        root.stage().addListener(EventType::KeyUp, {&w, 2}, [&root](const Event& e) {
            switch (e.keyCode) {
            case kHome: root.gotoAndStop("Home"); break;
            case kAway: root.gotoAndStop("Away"); break;
            case kBack: root.gotoAndStop("Back"); break;
            case kMissingStop: root.gotoAndStop("Nowhere"); break;
            case kSameStop: root.gotoAndStop(root.currentFrame()); break;
            case kSamePlay: root.gotoAndPlay(root.currentFrame()); break;
            case kMissingPlay: root.gotoAndPlay("Nowhere"); break;
            default: break;
            }
        });
    };
    w.hooks["Page"] = [&w](Clip& page) {
        logFrames(w, page, true, [&w, &page](int) {
            auto* leave = page.childAs<Button>("leave_btn");
            // A shared pointer here would keep the page alive through its own button's listener:
            // page, button, handler, page. The weak one also lets the handler tell whether the
            // page still exists.
            std::weak_ptr<Clip> self = page.self();
            leave->addListener(EventType::Click, {&w, 3}, [&w, leave, self](const Event&) {
                // This removes the page, and with it the button whose handler is running. The
                // lines after it depend on the delivery keeping both until it returns.
                leave->stage().root().gotoAndStop("Away");
                // The page has left the display, but the button and its page last until the click returns.
                w.log.push_back(std::string("leave_btn ") + (leave->onStage() ? "on" : "off") + ", page " +
                    (self.expired() ? "gone" : "kept"));
            });
        });
    };
    w.hooks["Logger"] = [&w](Clip& c) { logFrames(w, c, false); };
}

// Call timelineHooks() first, then put in any hook of the test's own, then this. The first clips
// are created here, with the hooks as they stand.
void startTimeline(World& w)
{
    w.start("timeline", {"Timeline", "Page", "Logger"});
}

TEST(Registry, AClassBoundTwiceIsRefusedByNameAndTheFirstBindingStays)
{
    const BehaviourFactory probe = [](Clip&) { return std::make_unique<Probe>(); };
    ClassNeeds twoFrames;
    // The first binding asks for two frames and the second states no needs, so the final check can
    // tell which of them is stored.
    twoFrames.minFrames = 2;
    Registry registry;
    registry.add("Twice", probe, twoFrames);
    try {
        registry.add("Twice", probe);
        // Reached only if add() did not throw.
        ADD_FAILURE() << "a second binding was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "registry: class 'Twice' is registered twice");
    }
    EXPECT_EQ(registry.needs().at("Twice").minFrames, 2);
}

// kept_btn is placed on both frames, so the move must leave the same object in place, along with
// what the test and frame 1 did to it.
TEST(DisplayTree, ObjectKeptAcrossAFrameMoveKeepsItsYAndHandlers)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    auto* kept = w.at("kept_btn");
    ASSERT_NE(kept, nullptr);
    // Differs from where the button was placed, so a position reset by the move would show.
    kept->setY(130);

    w.stage->keyUp(kAway);
    ASSERT_EQ(w.root().currentLabel(), "Away");
    EXPECT_EQ(w.at("kept_btn"), kept);
    EXPECT_EQ(kept->y(), 130);
    // The click is aimed at the moved position, so it also shows that the hit area went along with
    // the object.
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
    // Watches the object without holding it. Its address also serves as a listener key that cannot
    // clash with the one frame 1 uses.
    std::weak_ptr<DisplayObject> old = again->shared_from_this();
    again->setY(500);
    again->addListener(EventType::Click, {&old, 0}, [&w](const Event&) { ++w.count["old handler"]; });

    w.stage->keyUp(kAway);
    EXPECT_EQ(w.at("again_btn"), nullptr);
    EXPECT_TRUE(old.expired()) << "a removed object is not kept alive";
    w.stage->keyUp(kHome);

    auto* fresh = w.at("again_btn");
    ASSERT_NE(fresh, nullptr);
    // The authored place, not the 500 set on the object that has gone.
    EXPECT_EQ(fresh->y(), 160);
    w.click("again_btn");
    // Exactly one: the new button is wired by frame 1's script, and nothing is carried over from
    // the old one.
    EXPECT_EQ(w.count["again_btn"], 1) << "frame 1 wires the new button";
    EXPECT_EQ(w.count["old handler"], 0) << "the old button's handlers went with it";
}

TEST(DisplayTree, FrameScriptRunsBeforeTheFirstScriptsOfTheChildrenItCreated)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    // The children exist when the root's script runs, so that script can wire them before any
    // script of their own has run.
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
    // Replaces the hook that timelineHooks has just set, so it has to stand between that call and
    // startTimeline().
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
    // Expected frames after each tick. The player has three frames and goes 2, 3, then back to 1,
    // then 2. The stopper reaches 2 and stays.
    const Row rows[] = {{2, 2}, {3, 2}, {1, 2}, {2, 2}};
    for (const auto& row : rows) {
        w.stage->tick();
        EXPECT_EQ(player->currentFrame(), row.player);
        EXPECT_EQ(stopper->currentFrame(), row.stopper);
        EXPECT_EQ(still->currentFrame(), 1);
        EXPECT_EQ(w.root().currentFrame(), 1);
    }
    EXPECT_FALSE(stopper->playing());
    // Resting on a frame does not run its script again: four ticks, but a single arrival.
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

    // Asks for frame 1 while on frame 1. Nothing is logged, so a script runs on arrival and not on
    // request.
    w.stage->keyUp(kSameStop);
    EXPECT_TRUE(w.log.empty());
    EXPECT_FALSE(w.root().playing());

    // The same request with play sets the clip going, still without running frame 1 again. The
    // next tick then carries it to frame 2.
    w.stage->keyUp(kSamePlay);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.root().currentFrame(), 1);
    EXPECT_TRUE(w.root().playing());

    w.stage->tick();
    EXPECT_EQ(w.root().currentFrame(), 2);
    EXPECT_FALSE(w.root().playing()) << "frame 2's script stopped it";
    // The root's own script comes first, and those of the children placed on frame 2 follow.
    EXPECT_EQ(w.log.front(), "Root:2");
}

// Frame 1's script adds its click handler under the same key each time it runs, and the button is
// the same object throughout. One handler must be left, and one click must count once.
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
    // Makes sure the script did run three times, at the start and on both returns. Otherwise the
    // single listener would show nothing.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "Root:1"), 3);
    EXPECT_EQ(w.object("kept_btn").listenerCount(EventType::Click), 1);
    w.click("kept_btn");
    EXPECT_EQ(w.count["kept_btn"], 1);
}

// A listener on the stage would normally outlast the page that added it. Given the page as its
// holder, it must go when the page does, while an ordinary listener stays.
TEST(DisplayTree, WeakListenerDiesWithItsHolder)
{
    World w;
    timelineHooks(w);
    // A copy of the hook set by timelineHooks. The replacement calls it first, so the page still
    // logs and wires its button.
    auto pageHook = w.hooks["Page"];
    w.hooks["Page"] = [&w, pageHook](Clip& page) {
        pageHook(page);
        page.stage().addWeakListener(
            EventType::Release, {&w, 10}, page.self(), [&w](const Event&) { ++w.count["weak"]; });
    };
    w.hooks["Logger"] = [&w](Clip& c) {
        // Several clips share this class. Only one of them may add the listener, or the expected
        // count of 2 would depend on the fixture.
        if (c.name() == "stopper") {
            c.stage().addListener(EventType::Release, {&w, 11}, [&w](const Event&) { ++w.count["strong"]; });
        }
    };
    startTimeline(w);
    // A shared pointer here would hold the page and defeat the check that it expires.
    std::weak_ptr<DisplayObject> page = w.object("page").shared_from_this();
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 2);
    w.stage->pointerUp(470, 790);
    EXPECT_EQ(w.count["weak"], 1);

    w.stage->keyUp(kAway);
    EXPECT_TRUE(page.expired());
    // The weak listener is no longer counted once its holder has gone, before any further release
    // is sent.
    EXPECT_EQ(w.stage->listenerCount(EventType::Release), 1);
    w.stage->pointerUp(470, 790);
    EXPECT_EQ(w.count["weak"], 1);
    EXPECT_EQ(w.count["strong"], 2);
}

// The handler set by timelineHooks moves the root to a frame without the page, so the button is
// removed in the middle of its own click.
TEST(DisplayTree, ClickThatRemovesItsOwnButtonIsSafe)
{
    World w;
    timelineHooks(w);
    startTimeline(w);
    std::weak_ptr<DisplayObject> page = w.object("page").shared_from_this();
    // Drops the lines of the start, so that back() can only be something this click caused.
    w.log.clear();

    w.click("page/leave_btn");
    EXPECT_EQ(w.root().currentLabel(), "Away");
    // Written by the handler after its move returned: the button is off the stage, yet its page
    // has not been destroyed.
    EXPECT_EQ(w.log.back(), "leave_btn off, page kept");
    EXPECT_TRUE(page.expired()) << "the page goes once the delivery has returned";
    // Events after the removal reach nothing of the old page.
    w.stage->pointerDown(50, 320);
    w.stage->pointerUp(50, 320);
    w.stage->tick();
}

// The press has three listeners on its way: button, page and stage. The first removes the page, so
// the second must not be reached, but the third must.
TEST(DisplayTree, PressThatRemovesItsButtonReachesNothingRemovedAfterwards)
{
    World w;
    timelineHooks(w);
    auto pageHook = w.hooks["Page"];
    w.hooks["Page"] = [&w, pageHook](Clip& page) {
        pageHook(page);
        // The children already exist when a clip's hook runs, so the button can be wired here and
        // not only from a frame script.
        auto* leave = page.childAs<Button>("leave_btn");
        leave->addListener(EventType::Press, {&w, 20}, [&w, leave](const Event&) {
            w.log.push_back("leave_btn press");
            leave->stage().root().gotoAndStop("Away");
        });
        page.addListener(EventType::Press, {&w, 21}, [&w](const Event&) { w.log.push_back("page press"); });
        page.stage().addListener(EventType::Press, {&w, 22}, [&w](const Event&) { w.log.push_back("stage press"); });
    };
    startTimeline(w);
    w.log.clear();

    // click() would look the path up again for the release and find nothing, so the point is taken
    // once, beforehand.
    const auto [x, y] = w.centre("page/leave_btn");
    w.stage->pointerDown(x, y);
    w.stage->pointerUp(x, y);
    // The new frame's scripts run inside the button's handler, which is why their lines stand
    // between the two presses. "page press" is absent because the page has left.
    EXPECT_EQ(w.log,
        (std::vector<std::string>{"leave_btn press", "Root:2", "first:1", "inner:1", "second:1", "stage press"}));
}

// A click belongs to the object that took the press: the release must land on that same object
// while it is still on display. What the pointer does in between does not matter.
TEST(DisplayTree, ClickNeedsPressAndReleaseOnTheSameLiveButton)
{
    struct Row {
        const char* what;
        std::function<void(World&)> gesture;
        // The clicks each of the two buttons should have counted after the gesture.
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
                // A point off every object, as in the last row. Leaving the button does not cancel
                // the press.
                w.stage->pointerMove(470, 790);
                w.release("kept_btn");
            },
            1, 0},
        {"button replaced between press and release",
            [](World& w) {
                // Away removes the pressed button and Home places another with the same name. The
                // release lands on that one, which never had a press.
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
        World w;
        timelineHooks(w);
        startTimeline(w);
        row.gesture(w);
        EXPECT_EQ(w.count["kept_btn"], row.kept) << row.what;
        EXPECT_EQ(w.count["again_btn"], row.again) << row.what;
    }
}

TEST(DisplayTree, BroughtToFrontStaysInFrontOfObjectsCreatedLater)
{
    // On frame 2, over_btn is placed above kept_btn and overlaps its right end.
    const auto pressedAt = [](World& w, double x, double y) {
        std::string hit;
        w.stage->addListener(EventType::Press, {&hit, 0}, [&hit](const Event& e) { hit = nameOf(*e.target); });
        w.stage->pointerDown(x, y);
        w.stage->pointerUp(x, y);
        // The listener refers to the local hit, so it has to leave the stage before this function
        // returns.
        w.stage->removeListener(EventType::Press, {&hit, 0});
        return hit;
    };
    {
        // The ordinary case first: with nothing brought to the front, the button placed higher
        // takes the press. This shows that the point does lie in the overlap.
        World w;
        timelineHooks(w);
        startTimeline(w);
        w.stage->keyUp(kAway);
        EXPECT_EQ(pressedAt(w, 90, 120), "over_btn");
    }
    World w;
    timelineHooks(w);
    startTimeline(w);
    // Done on frame 1, before over_btn exists. Being in front must hold against objects that a
    // later frame places, not only against those present now.
    w.root().bringToFront(w.object("kept_btn"));
    w.stage->keyUp(kAway);
    EXPECT_EQ(pressedAt(w, 90, 120), "kept_btn");
    // Beyond kept_btn's right end, over_btn is still hit: it is covered, not missing.
    EXPECT_EQ(pressedAt(w, 150, 120), "over_btn");
}

TEST(DisplayTree, MoveToAMissingLabelChangesNothingAndWarnsOnce)
{
    for (int key : {kMissingStop, kMissingPlay}) {
        World w;
        timelineHooks(w);
        startTimeline(w);
        // Starts from frame 2, so that falling back to the first frame would be noticed.
        w.stage->keyUp(kAway);
        w.log.clear();

        // Created after the setup, so that only what the key causes is counted.
        const CapturedReports reports;
        w.stage->keyUp(key);
        const std::string err = reports.text();
        // Each report ends its line, so one newline means one warning. The next check looks for
        // the missing label in it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("\"Nowhere\""), std::string::npos) << err;
        EXPECT_EQ(w.root().currentFrame(), 2);
        // Matters most for the key that asks to play: a failed move must not set the clip going
        // either.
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
        // The names expected on this frame, in depth order from back to front.
        const char* children;
        // The child to bring forward after this row's check, so the effect first shows in the next
        // row. Empty for none.
        const char* toFront;
    };
    // Every move compares the children before and after. From frame 2 to 5, for example, only
    // "all" spans both: f1to3, f2 and f2to4 leave, while f3to5 and f5 are new. Near the end, "all"
    // is brought forward on frame 3, so on 4 it lies above the new f4, and it is still last on 1.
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
    // Shared pointers keep the departed children alive, so that onStage() can still be asked of
    // them after the move.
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
            // at() throws if the name is not on this frame, so a mistyped row cannot pass
            // unnoticed.
            w.root().bringToFront(*now.at(row.toFront));
        }
        for (const auto& [name, object] : before) {
            if (auto it = now.find(name); it != now.end()) {
                // A name found on both sides must be the same object, not a new one placed under
                // the old name.
                EXPECT_EQ(it->second, object) << name << " is kept on frame " << row.frame;
            } else {
                EXPECT_FALSE(object->onStage()) << name << " has left by frame " << row.frame;
            }
        }
        // The next move is compared with this frame. Letting go of the old map also frees the
        // children that have left.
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
    // The sound belongs to the frame on which the clip ends up. When frame 2's script goes
    // straight on to 3, only the tweet is heard.
    const Row rows[] = {{false, 2, {"Chirp"}}, {true, 3, {"Tweet"}}};
    for (const auto& row : rows) {
        World w;
        w.hooks["Sounds"] = [&row](Clip& root) {
            // Both branches stop the root, so the single tick below is the only advance.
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
    // Read through the world at each arrival, so a test may set it at any time after the start.
    // While it is empty, nothing extra runs.
    std::function<void(Clip&)> arrived; // runs after each logged arrival under the root

    TickWorld()
    {
        // The root stops on every frame, so ticks move only the clips below it and the root
        // changes frame only when a test says so.
        hooks["Ticks"] = [this](Clip& root) { logFrames(*this, root, true); };
        hooks["Ticker"] = [this](Clip& c) {
            logFrames(*this, c, false, [this, &c](int) {
                if (arrived) {
                    arrived(c);
                }
            });
        };
        start("ticks", {"Ticks", "Ticker"});
        // Drops the lines of the start, so that tests see only what their ticks cause.
        log.clear();
    }

    // Shorthand for object<Clip>(). It passes the caller's place on, so a failure still names the
    // test's line.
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
    // All are stopped before any is started, so that the starting order is wholly the reverse of
    // the tree's.
    for (const char* path : clips) {
        w.clip(path).stop();
    }
    for (const char* path : clips) {
        w.clip(path).play();
    }
    w.stage->tick();
    // Each clip goes from frame 1 to 2. b comes before its own children, and they come before its
    // sibling c.
    EXPECT_EQ(w.log, (std::vector<std::string>{"a:2", "b:2", "b1:2", "b2:2", "c:2"}));

    w.log.clear();
    w.root().bringToFront(w.object("a"));
    w.stage->tick();
    // a now lies on top, so it advances last. Having two frames, the clips loop back from 2 to 1.
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:1", "b1:1", "b2:1", "c:1", "a:1"}));

    // b1's arrival takes the root to frame 2: c leaves before its turn and does not advance.
    w.log.clear();
    w.arrived = [&w](Clip& c) {
        if (c.name() == "b1") {
            w.root().gotoAndStop(2);
        }
    };
    w.stage->tick();
    // "Root:2" stands right after b1, because the move happens inside that arrival. The clips that
    // remain still get their turn in the same tick.
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:2", "b1:2", "Root:2", "b2:2", "a:2"}));
}

TEST(DisplayTick, TickReachesListenersInTreeOrderButNoneRemoved)
{
    TickWorld w;
    // Switched on for the last tick only. The listeners read it by reference, so they need not be
    // added again.
    bool aTakesTheRootOn = false;
    // Added from the last and deepest up: delivery is still parents first, in depth order, then the stage.
    for (const char* path : {"c", "b/b2", "b/b_btn", "b/b1", "b", "a", ""}) {
        DisplayObject& target = w.object(path);
        // Stopped so that no frame lines mix with the tick lines. b_btn is not a clip, so the cast
        // gives null and it is skipped.
        if (auto* clip = target.as<Clip>()) {
            clip->stop();
        }
        target.addListener(EventType::Tick, {&w, 0}, [&w, &aTakesTheRootOn](const Event& e) {
            // Logs the object being served and not a fixed name, so the log is the order of
            // delivery itself.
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
    // b moves behind its siblings in the order together with its children, and b_btn keeps its
    // place between them.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root", "a", "c", "b", "b1", "b_btn", "b2", "stage"}));

    // c leaves before its turn and hears nothing.
    w.log.clear();
    aTakesTheRootOn = true;
    w.stage->tick();
    // "Root:2", with its frame number, comes from the frame script that a's listener set off. The
    // plain names come from the tick.
    EXPECT_EQ(w.log, (std::vector<std::string>{"Root", "a", "Root:2", "b", "b1", "b_btn", "b2", "stage"}));
}

// At rest means a tick would change nothing: no clip plays, and every tick listener on the display
// (the stage's own included) has said that its next tick changes nothing.
TEST(DisplayTick, TheStageIsAtRestOnlyWhenNothingPlaysAndEveryTickListenerRests)
{
    TickWorld w;
    EXPECT_FALSE(w.stage->atRest()) << "the clips under the root play";
    // The root needs no stop here, since its own frame script has already stopped it.
    for (const char* path : {"a", "b", "b/b1", "b/b2", "c"}) {
        w.clip(path).stop();
    }
    EXPECT_TRUE(w.stage->atRest());

    bool still = false;
    w.object("c").addListener(EventType::Tick, {&w, 0}, [](const Event&) {});
    EXPECT_FALSE(w.stage->atRest()) << "a listener that says nothing of rest is never at rest";
    // The key ties this answer to the listener added above under the same key.
    w.object("c").setTickRest({&w, 0}, [&still] { return still; });
    EXPECT_FALSE(w.stage->atRest());
    // The callback is asked again on each atRest(), so changing the flag is enough.
    still = true;
    EXPECT_TRUE(w.stage->atRest());

    w.stage->addListener(EventType::Tick, {&w, 1}, [](const Event&) {});
    EXPECT_FALSE(w.stage->atRest()) << "the stage's own tick listener";
    w.stage->removeListener(EventType::Tick, {&w, 1});
    EXPECT_TRUE(w.stage->atRest());

    // A restless listener on an object that has left the display no longer counts.
    still = false;
    // Frame 2 does not hold c, so its listener, which has just become restless again, leaves the
    // display with it.
    w.root().gotoAndStop(2);
    EXPECT_TRUE(w.stage->atRest()) << "c is on frame 1 only";
    w.clip("a").play();
    EXPECT_FALSE(w.stage->atRest());
}

// The pointer fixture: overlapping buttons, a hidden one, a clip with a caption, a masked clip.
struct PointerWorld : World {
    // Sets the hook and then starts, so the root finds it when it is created. The listeners carry
    // five different keys, so none can take the place of another.
    PointerWorld()
    {
        hooks["Pointer"] = [this](Clip& root) {
            // Gives each place on the way up the same kind of handler under its own label. The
            // label is a string literal, so keeping just the pointer is enough.
            auto logPress = [this](const char* who) {
                return [this, who](const Event& e) {
                    log.push_back(std::string(who) + " <- " + (e.target != nullptr ? nameOf(*e.target) : "-"));
                };
            };
            // The frame script copies logPress, because the hook's local is gone by the time frame
            // 1 runs.
            root.addFrameScript(1, [this, &root, logPress] {
                auto* box = &objectAt<Clip>(root.stage(), "box");
                objectAt(root.stage(), "box/in_btn").addListener(EventType::Press, {this, 1}, logPress("in_btn"));
                box->addListener(EventType::Press, {this, 2}, logPress("box"));
                root.addListener(EventType::Press, {this, 3}, logPress("root"));
                root.stage().addListener(EventType::Press, {this, 4}, logPress("stage"));
                root.stage().addListener(EventType::Release, {this, 5}, [this](const Event& e) {
                    log.push_back(std::string("release <- ") + (e.target != nullptr ? nameOf(*e.target) : "-"));
                });
            });
        };
        start("pointer", {"Pointer"});
    }

    // What a press at a stage point reaches, as the stage listener sees it.
    std::string pressAt(double x, double y)
    {
        // Starts from an empty log, so the first matching line below is the stage's view of this
        // press and not of an earlier one.
        log.clear();
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
        for (const auto& line : log) {
            if (line.rfind("stage <- ", 0) == 0) {
                // Skips the 9 characters of "stage <- ". A press on nothing gives "-", while "no
                // press" would mean that the stage heard nothing at all.
                return line.substr(9);
            }
        }
        return "no press";
    }
};

TEST(DisplayPointer, PressBubblesFromTheTargetThroughItsClipsToTheStage)
{
    PointerWorld w;
    w.press("box/in_btn");
    EXPECT_EQ(
        w.log, (std::vector<std::string>{"in_btn <- in_btn", "box <- in_btn", "root <- in_btn", "stage <- in_btn"}));

    // A graphic is no target of its own: the press goes to the clip that holds it.
    w.log.clear();
    // With the box at 100, 200, this is its own point 50, 70, which is off in_btn, so the button's
    // listener stays silent.
    w.stage->pointerDown(150, 270);
    EXPECT_EQ(w.log, (std::vector<std::string>{"box <- box", "root <- box", "stage <- box"}));
}

TEST(DisplayPointer, StageGetsEveryReleaseAlsoOffAnyObject)
{
    PointerWorld w;
    w.log.clear();
    w.stage->pointerUp(470, 790);
    w.release("box/in_btn");
    // x is negative, so this point lies left of the stage. The release is still delivered, without
    // a target.
    w.stage->pointerUp(-10, 2000);
    EXPECT_EQ(w.log, (std::vector<std::string>{"release <- -", "release <- in_btn", "release <- -"}));
}

TEST(DisplayPointer, InvisibleObjectsTakeNoPress)
{
    PointerWorld w;
    EXPECT_EQ(w.pressAt(20, 110), "floor_btn") << "ghost_btn lies on top but is hidden";
    // The same point is pressed before and after hiding the clip. This first answer shows that
    // there was something to hit.
    EXPECT_EQ(w.pressAt(20, 620), "shroud_btn");
    w.object("shroud").setVisible(false);
    EXPECT_EQ(w.pressAt(20, 620), "-") << "a hidden clip hides its children";
}

TEST(DisplayPointer, BringToFrontChangesTheHitOrderOnly)
{
    PointerWorld w;
    EXPECT_EQ(w.pressAt(75, 20), "high_btn");
    auto* low = &w.object("low_btn");
    // Counted before the change, so that a child lost or placed twice would show at the end.
    const auto before = w.root().children().size();
    w.root().bringToFront(*low);
    EXPECT_EQ(w.pressAt(75, 20), "low_btn");
    // low_btn does not reach x 125, so coming to the front gives it nothing there.
    EXPECT_EQ(w.pressAt(125, 20), "high_btn");
    EXPECT_EQ(w.at("low_btn"), low);
    EXPECT_EQ(low->x(), 0);
    EXPECT_EQ(low->y(), 0);
    EXPECT_TRUE(low->visible());
    EXPECT_EQ(w.root().children().size(), before);
}

TEST(DisplayPointer, MaskedChildrenAreHitOnlyInsideTheMask)
{
    PointerWorld w;
    // Same x, and 20 apart in y: the mask ends somewhere between the two points, while the button
    // goes on beneath it.
    EXPECT_EQ(w.pressAt(250, 440), "deep_btn");
    EXPECT_EQ(w.pressAt(250, 460), "-") << "inside the button's hit area, outside its clip's mask";
}

TEST(DisplayPointer, ClipReadsThePointerInItsOwnCoordinates)
{
    PointerWorld w;
    w.stage->pointerMove(150, 260);
    auto* box = &w.object<Clip>("box");
    auto* nest = &w.object<Clip>("box/nest");
    EXPECT_EQ(box->mouseX(), 50);
    EXPECT_EQ(box->mouseY(), 60);
    // Positions add up along the tree: the nest is 30, 100 inside the box at 100, 200, so it
    // stands at 130, 300. The pointer reads 150 - 130 = 20 and 260 - 300 = -40, and negative
    // values are allowed.
    EXPECT_EQ(nest->mouseX(), 20);
    EXPECT_EQ(nest->mouseY(), -40);
    // Moving the box by 50 shifts the nest to 350 and changes its reading to -90 with no new
    // pointer event, so coordinates are worked out when asked for.
    box->setY(250);
    EXPECT_EQ(nest->mouseY(), -90);
}

TEST(DisplayPointer, ButtonSoundPlaysOnPress)
{
    PointerWorld w;
    w.press("low_btn");
    EXPECT_TRUE(w.mixer.playing().empty()) << "a button without a sound plays nothing";
    // Lets go off every object, so the first press is over before the next begins.
    w.stage->pointerUp(470, 790);
    w.press("Chime_btn");
    EXPECT_EQ(w.mixer.playing(), (std::vector<std::string>{"Chime"}));
    w.stage->pointerUp(470, 790);
    // Unchanged after the release, so the sound started on the press and did not start a second
    // time.
    EXPECT_EQ(w.mixer.playing(), (std::vector<std::string>{"Chime"})) << "the sound does not wait for a click";
}

} // namespace
} // namespace fg
