#pragma once

// The shipped app, started headless on the shipped content and driven through the command driver.

#include "app/app.hpp"
#include "lookup.hpp"
#include "platform/content/library.hpp"
#include "platform/headless/driver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace fg::test {

inline const Registry& appRegistry()
{
    static const Registry registry = [] {
        Registry r;
        registerApp(r);
        return r;
    }();
    return registry;
}

inline std::shared_ptr<const Library> appContent()
{
    static const std::shared_ptr<const Library> library = [] {
        auto loaded = loadContent(FG_CONTENT_DIR, appRegistry().needs());
        for (const auto& p : loaded.problems) {
            ADD_FAILURE() << p.line();
        }
        return loaded.library;
    }();
    return library;
}

// A fixture folder under tests/fixtures, checked against the app's behaviours.
inline std::shared_ptr<const Library> fixtureContent(const std::string& name)
{
    auto loaded = loadContent(std::string(FG_FIXTURES_DIR) + "/" + name, appRegistry().needs());
    for (const auto& p : loaded.problems) {
        ADD_FAILURE() << p.line();
    }
    return loaded.library;
}

// How a finger drags: the frames it takes to move, the frames it is held still, what is looked at while it is
// still down, and the frames left to pass once it has let go.
struct Drag {
    int steps = 20;
    int hold = 40;
    int settle = 90;
    std::function<void()> held = nullptr;
};

class App {
public:
    App()
        : App(appContent())
    {
    }

    // The app's behaviours on another content, such as a fixture that shows one of them plainly.
    explicit App(std::shared_ptr<const Library> content)
        : stage_(std::move(content), appRegistry(), {mixer_, browser_, exit_})
        , driver_(stage_, mixer_, browser_, exit_)
    {
        stage_.start();
    }

    // Runs driver commands, one a line, and returns what they print.
    std::string run(const std::string& commands)
    {
        std::ostringstream out;
        std::istringstream in(commands);
        std::string line;
        while (std::getline(in, line)) {
            driver_.execute(line, out);
        }
        return out.str();
    }

    std::string screen()
    {
        const Clip& root = stage_.root();
        return root.currentLabel().empty() ? std::to_string(root.currentFrame()) : root.currentLabel();
    }

    // A click as a finger makes it; fails the test when the object cannot be clicked.
    void click(const std::string& path)
    {
        const std::string out = run("click " + path);
        ASSERT_EQ(out, "ok\n") << "click " << path << " on " << screen();
    }

    // A button further down a scrolled list or text is reached as a person reaches it: by flicking the content
    // up until the button can be clicked.
    void clickReachable(const std::string& path)
    {
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (run("click " + path) == "ok\n") {
                return;
            }
            flick(240, 560, 260);
        }
        FAIL() << "cannot reach " << path << " on " << screen() << ": " << run("click " + path);
    }

    // Test set-up: the root shows a screen, as if a button had sent it there.
    void show(const std::string& label)
    {
        if (label == "1") {
            stage_.root().gotoAndStop(1);
        } else {
            stage_.root().gotoAndStop(label);
        }
        ASSERT_EQ(screen(), label);
    }

    // Arrives on a screen from another one, as a person does, so that its clips are created by the arrival.
    void arrive(const std::string& label)
    {
        show(label == "StartMenu2" ? "FieldGuideMenu" : "StartMenu2");
        show(label);
    }

    // The object at a path, or null: for checking whether something is there.
    DisplayObject* find(const std::string& path)
    {
        std::string error;
        return driver_.find(path, error);
    }

    // The object at a path, as a T; a path that finds none fails the test with the driver's error and ends it.
    template <typename T = DisplayObject> T& object(const std::string& path, Where where = Where::current())
    {
        return objectAt<T>(stage_, path, where);
    }

    // Drags with a held finger from one point to another over some frames, holds it there, then lets go and lets
    // the content settle. A press that starts on a button and ends over it is a click.
    void drag(double x, double fromY, double toY, const Drag& how = {})
    {
        stage_.pointerMove(x, fromY);
        stage_.pointerDown(x, fromY);
        for (int i = 1; i <= how.steps; ++i) {
            stage_.pointerMove(x, fromY + (toY - fromY) * i / how.steps);
            stage_.tick();
        }
        for (int i = 0; i < how.hold; ++i) {
            stage_.tick();
        }
        if (how.held) {
            how.held();
        }
        stage_.pointerUp(x, toY);
        for (int i = 0; i < how.settle; ++i) {
            stage_.tick();
        }
    }

    // A quick flick: the finger lets go before the list has caught up, so nothing under it is clicked.
    void flick(double x, double fromY, double toY) { drag(x, fromY, toY, {.steps = 3, .hold = 0}); }

    // No sound plays.
    bool silent() { return run("sounds\n") == "sounds 0\n"; }

    Stage& stage() { return stage_; }
    RecordingMixer& mixer() { return mixer_; }
    RecordingBrowser& browser() { return browser_; }
    Exit& exitService() { return exit_; }

private:
    RecordingMixer mixer_;
    RecordingBrowser browser_;
    Exit exit_;
    Stage stage_;
    Driver driver_;
};

} // namespace fg::test
