#pragma once

// Driving species pages and panels as a person does: reaching a page through the menus the app wires, using its
// tabs, and sweeping a scrolled content with a finger.
#include "app_harness.hpp"

#include "app/app_root.hpp"
#include "app/menus/menu_choices.hpp"
#include "guide/pages/page_tables.hpp"

#include <span>
#include <stdexcept>
#include <string_view>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fg::test {

// Calls `f` on the object and on everything under it.
inline void forEachObject(DisplayObject& object, const std::function<void(DisplayObject&)>& f)
{
    f(object);
    if (auto* clip = object.as<Clip>()) {
        for (const auto& child : clip->children()) {
            forEachObject(*child, f);
        }
    }
}

// The first clip of a class that is shown, or null.
inline Clip* shownClipOfClass(App& app, std::string_view className)
{
    Clip* found = nullptr;
    forEachObject(app.stage().root(), [&](DisplayObject& o) {
        if (found == nullptr && o.kind() == ObjectKind::Clip && o.symbol().className == className && o.shown()) {
            found = o.as<Clip>();
        }
    });
    return found;
}

// A button on a screen that sends the root to another screen.
struct Route {
    std::string menu; // the screen the button stands on
    std::string choice; // the button
    std::string screen; // where it leads
};

// Every button a screen offers, read from the tables the app wires them from: those its own script wires, then
// those of the menu clips it shows. The app is left on the screen.
inline std::vector<Route> choicesOn(App& app, const std::string& screen)
{
    app.show(screen);
    std::vector<Route> routes;
    for (const ScreenRow& row : screenTable()) {
        if (row.label != screen) {
            continue;
        }
        for (const Attachment& a : row.attachments) {
            if (const auto* go = std::get_if<act::GoTo>(&a)) {
                routes.push_back({screen, std::string(go->button), std::string(go->target)});
            }
        }
    }
    forEachObject(app.stage().root(), [&](DisplayObject& o) {
        for (const ChoiceClipRow& clip : kMenuChoiceRows) {
            if (o.kind() != ObjectKind::Clip || o.symbol().className != clip.className) {
                continue;
            }
            for (const Choice& c : clip.choices) {
                routes.push_back({screen, std::string(c.button), std::string(c.target)});
            }
        }
    });
    return routes;
}

// For each screen, the first button of the screens in the root's order that leads there.
inline const std::map<std::string, Route>& routesToScreens()
{
    static const std::map<std::string, Route> routes = [] {
        std::map<std::string, Route> found;
        App app;
        for (const ScreenRow& row : screenTable()) {
            if (!row.label.empty()) {
                for (Route& r : choicesOn(app, std::string(row.label))) {
                    found.emplace(r.screen, std::move(r));
                }
            }
        }
        return found;
    }();
    return routes;
}

// One species page as a person reaches it: its row, and the menu and the button there that open it (empty when
// no menu offers the page).
struct PageCase {
    const SpeciesPageRow* row = nullptr;
    std::string screen;
    std::string menu;
    std::string choice;
};

inline std::vector<PageCase> pageCases(const PageTables& tables)
{
    std::vector<PageCase> cases;
    for (const std::span<const SpeciesPageRow> table : tables.pages) {
        for (const SpeciesPageRow& row : table) {
            PageCase c{&row, std::string(row.screen), "", ""};
            const auto route = routesToScreens().find(c.screen);
            if (route != routesToScreens().end()) {
                c.menu = route->second.menu;
                c.choice = route->second.choice;
            }
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

inline const PageCase& pageCaseOf(const std::vector<PageCase>& cases, std::string_view screen)
{
    for (const PageCase& c : cases) {
        if (c.screen == screen) {
            return c;
        }
    }
    throw std::out_of_range("no page for the screen " + std::string(screen));
}

// Whether the choice must take a click as the menu first shows, or may first be brought into view by a flick.
enum class Reach { AtOnce, Scrolling };

// Arrives on the menu that offers the page and takes its choice.
inline void open(App& app, const PageCase& c, Reach reach = Reach::Scrolling)
{
    ASSERT_FALSE(c.menu.empty()) << "no menu offers " << c.screen;
    app.arrive(c.menu);
    if (reach == Reach::AtOnce) {
        app.click("//" + c.choice);
    } else {
        app.clickReachable("//" + c.choice);
    }
    ASSERT_EQ(app.screen(), c.screen);
}

// The tabs of a page: the button, the frame it shows and that frame's label.
struct Tab {
    std::string button;
    int frame;
    std::string label;
};

inline std::vector<Tab> tabsOf(const SpeciesPageRow& row)
{
    std::vector<Tab> tabs = {
        {"Coyote", 1, "Coyote"}, {"CoyoteDesc", 2, "CoyoteDesc"}, {"CoyoteStatus", 3, "CoyoteStatus"}};
    if (row.frames == 4) {
        tabs.push_back({"CoyoteTrack", 4, std::string(row.trackLabel)});
    }
    return tabs;
}

// The frame the species page shows: "frame N LABEL".
inline std::string pageFrame(App& app)
{
    return app.run("frame SpeciesPage\n");
}

inline std::string frameLine(int frame, const std::string& label)
{
    return "frame " + std::to_string(frame) + " " + label + "\n";
}

struct Sweep {
    double held = 0; // the content's y with the finger still down, once it has caught up
    double settled = 0; // its y after the release, once it has come to rest
};

// One sweep of a finger on a content: down at (x, from), moved to `to` over some frames, held until the content
// has caught up, let go, and left to settle.
inline Sweep sweep(App& app, const std::string& path, double x, double from, double to)
{
    Sweep s;
    app.drag(x, from, to, {.hold = 60, .settle = 150, .held = [&] { s.held = app.object(path).y(); }});
    s.settled = app.object(path).y();
    return s;
}

inline bool within(const DisplayObject* hit, const DisplayObject& content)
{
    for (const DisplayObject* o = hit; o != nullptr; o = o->parent()) {
        if (o == &content) {
            return true;
        }
    }
    return false;
}

// The longest vertical stretch of stage points where a press lands on the content: x, top and bottom.
struct Grip {
    double x = 0, top = 0, bottom = 0;
    [[nodiscard]] double span() const { return bottom - top; }
};

inline Grip gripOf(App& app, const DisplayObject& content)
{
    const Rect area = app.stage().visibleHitArea(content);
    Grip best;
    for (double fx : {0.5, 0.3, 0.7, 0.15, 0.85}) {
        const double x = area.x + area.w * fx;
        double top = -1;
        double bottom = -1;
        for (double y = area.y + 4; y < area.y + area.h - 4; y += 8) {
            if (within(app.stage().hitTest(x, y).get(), content)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (bottom - top > best.span()) {
            best = {x, top, bottom};
        }
    }
    return best;
}

// One stroke of a finger pressed on the content and taken to the top (up) or the foot of the stage, held there
// while `held` looks, then let go and `settle` frames left to pass.
inline void stroke(App& app, const DisplayObject& content, bool up, int settle, const std::function<void()>& held = {})
{
    const Grip grip = gripOf(app, content);
    ASSERT_GT(grip.span(), 40) << "too little of " << content.name() << " takes a press";
    const double toY = up ? 4 : app.stage().height() - 4;
    app.drag(grip.x, up ? grip.bottom : grip.top, toY, {.hold = 80, .settle = settle, .held = held});
}

// Strokes the content on until a held finger has taken it well past the bound, then lets it go: it must ease back
// onto the bound.
inline void expectSettlesOn(App& app, const std::string& path, double bound, bool up)
{
    const DisplayObject& content = app.object(path);
    for (int i = 0; i < 40; ++i) {
        bool past = false;
        stroke(app, content, up, 10, [&] { past = up ? content.y() < bound - 100 : content.y() > bound + 100; });
        if (past) {
            app.run("tick 150\n");
            EXPECT_NEAR(content.y(), bound, 0.5) << path << (up ? " dragged up" : " dragged down");
            return;
        }
    }
    ADD_FAILURE() << path << " never followed the finger past " << bound;
}

// A content that no scroller moves stays where it was placed, whatever the finger does.
inline void expectStaysPut(App& app, const std::string& path)
{
    const DisplayObject& placed = app.object(path);
    const double authored = placed.y();
    stroke(app, placed, true, 60);
    EXPECT_EQ(placed.y(), authored) << path;
}

} // namespace fg::test
