/*
 * Explores the app breadth first from launch by clicking its buttons, and keeps for each screen
 * the script that first reached it. The display helpers here name objects by path, walk what is
 * shown and gather scrolled contents, and the search uses them to list the buttons of a screen and
 * to tell which of them a flick might uncover. Routes and the sets of silencing classes and frames
 * are worked out on first use and then kept for the rest of the run.
 */
#include "monkey_routes.hpp"

#include "app/app_root.hpp"
#include "guide/guide.hpp"

#include <algorithm>
#include <deque>
#include <utility>

namespace fg::test {

// A frame without a label is named by its number, so an unlabelled first frame gives "1", the key
// from which the route search starts.
std::string screenOf(const Stage& stage)
{
    const Clip& root = stage.root();
    return root.currentLabel().empty() ? std::to_string(root.currentFrame()) : root.currentLabel();
}

std::string pathOf(const DisplayObject& o)
{
    std::vector<std::string> parts;
    // Climbs from the object to the root, so the parts are gathered innermost first and joined in
    // reverse below. The root itself gives an empty path.
    for (const DisplayObject* at = &o; at->parent() != nullptr; at = at->parent()) {
        const Clip& parent = *at->parent();
        // A name is used only if the parent's lookup by that name returns this very object. A
        // sibling hidden behind a namesake gets its place instead, counted from 1: the third child
        // is "#3".
        if (!at->name().empty() && parent.child(at->name()) == at) {
            parts.push_back(at->name());
            continue;
        }
        const auto& kids = parent.children();
        const auto it = std::find_if(kids.begin(), kids.end(), [at](const auto& k) { return k.get() == at; });
        parts.push_back("#" + std::to_string(it - kids.begin() + 1));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        path += (path.empty() ? "" : "/") + *it;
    }
    return path;
}

void forEachShown(const Clip& clip, const std::function<void(const DisplayObject&)>& f)
{
    for (const auto& c : clip.children()) {
        // Skipping a hidden clip skips all that is inside it too, even children that are
        // themselves marked visible.
        if (!c->visible()) {
            continue;
        }
        f(*c);
        if (const auto* inner = dynamic_cast<const Clip*>(c.get())) {
            forEachShown(*inner, f);
        }
    }
}

std::vector<const Button*> shownButtons(const Stage& stage)
{
    std::vector<const Button*> out;
    forEachShown(stage.root(), [&](const DisplayObject& o) {
        if (const auto* b = dynamic_cast<const Button*>(&o); b != nullptr && !stage.visibleHitArea(o).empty()) {
            out.push_back(b);
        }
    });
    return out;
}

std::vector<Scrolled> scrolledContents(const Stage& stage)
{
    std::vector<Scrolled> out;
    auto take = [&out](const Clip& clip) {
        if (const auto* holder = dynamic_cast<const ScrollHolder*>(clip.behaviour())) {
            for (const DragScroller* s : holder->scrollers()) {
                if (auto content = s->content.lock(); content != nullptr && content->onStage()) {
                    out.push_back({s, std::move(content)});
                }
            }
        }
    };
    // The walk below visits only what lies under the root, so the root's own scrollers are taken
    // separately.
    take(stage.root());
    forEachShown(stage.root(), [&](const DisplayObject& o) {
        if (const auto* clip = dynamic_cast<const Clip*>(&o)) {
            take(*clip);
        }
    });
    return out;
}

namespace {

// Clicks through the driver; the script keeps the click only when it was taken.
bool clicks(App& app, Script& script, const std::string& path)
{
    const std::string line = "click " + path;
    if (app.run(line + "\n") != "ok\n") {
        return false;
    }
    script.push_back(line);
    return true;
}

// A finger flicking a list up from the middle of the stage, as a person reaches what lies further down it.
const Script kFlickUp = {"press 240 560", "move 240 460", "tick", "move 240 360", "tick", "move 240 260", "tick",
    "release 240 260", "tick 90"};
// Each flick carries the finger 560 - 260 = 300 up, so twelve allow 3600 of finger travel before a
// button is given up.
constexpr int kMaxFlicks = 12;

// The buttons of the display, shown or scrolled out of sight, each with whether a flick may bring it into reach.
std::vector<std::pair<std::string, bool>> buttonsToTry(const Stage& stage)
{
    std::vector<const DisplayObject*> contents;
    for (const auto& s : scrolledContents(stage)) {
        contents.push_back(s.content.get());
    }
    std::vector<std::pair<std::string, bool>> out;
    forEachShown(stage.root(), [&](const DisplayObject& o) {
        if (o.kind() != ObjectKind::Button) {
            return;
        }
        // True when the button itself or any clip above it is the content of a scroller.
        bool scrolled = false;
        for (const DisplayObject* at = &o; at != nullptr && !scrolled; at = at->parent()) {
            scrolled = std::find(contents.begin(), contents.end(), at) != contents.end();
        }
        out.emplace_back(pathOf(o), scrolled);
    });
    return out;
}

Routes findRoutes()
{
    Routes routes;
    std::deque<std::string> queue;
    // The first script to reach a screen wins. A screen already known is not queued again, which
    // is what brings the search to an end.
    auto reached = [&](const std::string& screen, const Script& script) {
        if (routes.emplace(screen, script).second) {
            queue.push_back(screen);
        }
    };
    reached("1", {});
    while (!queue.empty()) {
        const std::string from = queue.front();
        queue.pop_front();
        // Each route is a plain script from launch: a button that leaves the screen, or one out of reach, is tried
        // again on a fresh launch; the others are tried one after another where the last left the screen.
        std::unique_ptr<App> app;
        Script script;
        auto relaunch = [&] {
            app = std::make_unique<App>();
            // Replays the stored route on a new App, so that script and the app's state agree
            // again. Every later command must go both to the app and into script to keep them so.
            script = routes.at(from);
            for (const auto& line : script) {
                app->run(line + "\n");
            }
        };
        relaunch();
        // The list is made once and holds paths, not pointers, so it stays usable when relaunch
        // replaces the App.
        for (const auto& [path, flickable] : buttonsToTry(app->stage())) {
            if (app->exitService().requested() || screenOf(app->stage()) != from) {
                relaunch();
            }
            bool taken = clicks(*app, script, path);
            if (!taken && flickable) {
                // Flicks start from a fresh launch, so the route does not carry along clicks made
                // for earlier buttons.
                relaunch();
                // Also stops if a flick itself leaves the screen, since the path belongs to the
                // screen being searched.
                for (int flicks = 0; !taken && flicks < kMaxFlicks && screenOf(app->stage()) == from; ++flicks) {
                    for (const auto& line : kFlickUp) {
                        script.push_back(line);
                        app->run(line + "\n");
                    }
                    taken = clicks(*app, script, path);
                }
            }
            // A click that asks the app to exit leads to no screen and is not recorded. One that
            // stays on the same screen changes nothing, as that screen already has its route.
            if (taken && !app->exitService().requested()) {
                reached(screenOf(app->stage()), script);
            }
        }
    }
    return routes;
}

} // namespace

const Routes& routes()
{
    static const Routes r = findRoutes();
    return r;
}

const std::set<std::string, std::less<>>& silencingClasses()
{
    // The transparent comparison lets the set be searched by a string view without building a
    // string.
    static const std::set<std::string, std::less<>> classes = [] {
        std::set<std::string, std::less<>> out;
        for (const PageTables* tables : kEveryClassPageTables) {
            for (const auto& group : tables->pages) {
                for (const auto& row : group) {
                    out.emplace(row.pageClass);
                }
            }
            for (const auto& panel : tables->panels) {
                out.emplace(panel.panelClass);
            }
        }
        return out;
    }();
    return classes;
}

const std::set<int>& silencingFrames()
{
    static const std::set<int> frames = [] {
        std::set<int> out;
        for (const ScreenRow& row : screenTable()) {
            if (row.silence) {
                out.insert(row.frame);
            }
        }
        return out;
    }();
    return frames;
}

} // namespace fg::test
