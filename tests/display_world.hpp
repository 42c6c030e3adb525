#pragma once

// A stage on a small fixture content whose classes run hooks a test gives them, for the tests of the display
// tree's rules (display_*_test.cpp).
#include "fixture_stage.hpp"
#include "lookup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fg::test {

class Probe final : public Behaviour { };

using Hook = std::function<void(Clip&)>;

// A stage on a fixture content whose classes run the hooks a test gives them.
struct World : FixtureStage {
    std::vector<std::string> log;
    std::map<std::string, int, std::less<>> count;
    std::map<std::string, Hook, std::less<>> hooks;

    void start(const std::string& fixture, std::initializer_list<const char*> classes)
    {
        for (const char* name : classes) {
            registry.add(name, [this, cls = std::string(name)](Clip& c) -> std::unique_ptr<Behaviour> {
                if (auto it = hooks.find(cls); it != hooks.end()) {
                    it->second(c);
                }
                return std::make_unique<Probe>();
            });
        }
        startOn(fixture);
    }

    [[nodiscard]] Clip& root() const { return stage->root(); }

    // The object at a path, as a T; a path that finds none fails the test and ends it.
    template <typename T = DisplayObject>
    [[nodiscard]] T& object(std::string_view path, Where where = Where::current()) const
    {
        return objectAt<T>(*stage, path, where);
    }

    // Follows instance names joined by '/' from the root; null where there is none.
    [[nodiscard]] DisplayObject* at(std::string_view path) const
    {
        DisplayObject* o = &root();
        while (o != nullptr && !path.empty()) {
            const auto slash = path.find('/');
            auto* clip = o->as<Clip>();
            o = clip != nullptr ? clip->child(path.substr(0, slash)) : nullptr;
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return o;
    }

    void press(std::string_view path)
    {
        auto [x, y] = centre(path);
        stage->pointerMove(x, y);
        stage->pointerDown(x, y);
    }
    void release(std::string_view path)
    {
        auto [x, y] = centre(path);
        stage->pointerMove(x, y);
        stage->pointerUp(x, y);
    }
    void click(std::string_view path)
    {
        press(path);
        release(path);
    }

    [[nodiscard]] std::pair<double, double> centre(std::string_view path) const
    {
        const DisplayObject& o = object(path);
        const Rect r = o.localBounds().moved(o.globalX(), o.globalY());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

inline std::string nameOf(const DisplayObject& o)
{
    return o.name().empty() ? o.symbol().name : o.name();
}

// Every frame script of the clip logs "name:frame"; a stopping clip stops there first.
inline void logFrames(World& w, Clip& c, bool stop, const std::function<void(int)>& extra = {})
{
    for (int f = 1; f <= c.totalFrames(); ++f) {
        c.addFrameScript(f, [&w, &c, f, stop, extra] {
            if (stop) {
                c.stop();
            }
            w.log.push_back(nameOf(c) + ":" + std::to_string(f));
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
    kMissingStop = 9,
    kSameStop = 10,
    kSamePlay = 11,
    kMissingPlay = 12,
};

// The timeline fixture: its root stops on every frame, frame 1 wires two buttons, keys move it.
inline void timelineHooks(World& w)
{
    w.hooks["Timeline"] = [&w](Clip& root) {
        logFrames(w, root, true, [&w, &root](int f) {
            if (f != 1) {
                return;
            }
            for (const char* name : {"kept_btn", "again_btn"}) {
                root.childAs<Button>(name)->addListener(
                    EventType::Click, {&w, 1}, [&w, name](const Event&) { ++w.count[name]; });
            }
        });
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
            std::weak_ptr<Clip> self = page.self();
            leave->addListener(EventType::Click, {&w, 3}, [&w, leave, self](const Event&) {
                leave->stage().root().gotoAndStop("Away");
                // The page has left the display, but the button and its page last until the click returns.
                w.log.push_back(std::string("leave_btn ") + (leave->onStage() ? "on" : "off") + ", page " +
                    (self.expired() ? "gone" : "kept"));
            });
        });
    };
    w.hooks["Logger"] = [&w](Clip& c) { logFrames(w, c, false); };
}

inline void startTimeline(World& w)
{
    w.start("timeline", {"Timeline", "Page", "Logger"});
}

} // namespace fg::test
