// How fast each scrolled list of the app follows a finger: every list is found on the screens the root shows
// (and on each frame of the clips there that scroll lists of their own), pressed, and dragged; the step it takes
// in the next frame gives the share of the way it closes on the finger.
#include "app/app_root.hpp"
#include "common/drag_scroller.hpp"
#include "extras/area_page.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"
#include "guide/guide.hpp"
#include "page_harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fg {
namespace {

using namespace fg::test;

// How far the finger moves in the frame that is watched.
constexpr double kPull = 120;

// The share of the way a list closes on the finger in one frame, as 1 / the number given: a finger pressed on
// the list moves up and one frame passes. 0 when no point of the list takes a press.
int easingOf(App& app, const DisplayObject& content)
{
    const Grip grip = gripOf(app, content);
    if (grip.span() <= 0) {
        return 0;
    }
    Stage& stage = app.stage();
    const double y = (grip.top + grip.bottom) / 2;
    stage.pointerMove(grip.x, y);
    stage.pointerDown(grip.x, y);
    const double before = content.y();
    stage.pointerMove(grip.x, y - kPull);
    stage.tick();
    const double step = before - content.y();
    // Let go off the stage, so that no button under the finger takes a click, and let the list settle.
    stage.pointerUp(-1, -1);
    for (int i = 0; i < 60; ++i) {
        stage.tick();
    }
    return step > 0 ? static_cast<int>(std::lround(kPull / step)) : 0;
}

struct Measured {
    std::string holderClass;
    std::string content;
    int easing;
};

// Every list a clip on the display scrolls and that was not measured before.
void measureShown(App& app, std::set<std::pair<std::string, std::string>>& seen, std::vector<Measured>& out)
{
    std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>> lists;
    forEachObject(app.stage().root(), [&lists](DisplayObject& o) {
        const auto* clip = o.as<Clip>();
        const auto* holder = clip != nullptr ? dynamic_cast<const ScrollHolder*>(clip->behaviour()) : nullptr;
        if (holder == nullptr || !clip->shown()) {
            return;
        }
        for (const DragScroller* s : holder->scrollers()) {
            if (auto content = s->content.lock(); content != nullptr && content->onStage() && content->shown()) {
                lists.emplace_back(clip->symbol().className, std::move(content));
            }
        }
    });
    for (const auto& [holderClass, content] : lists) {
        if (seen.insert({holderClass, content->name()}).second && content->onStage()) {
            out.push_back({holderClass, content->name(), easingOf(app, *content)});
        }
    }
}

std::vector<Measured> measureEveryList()
{
    App app;
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<Measured> out;
    for (const ScreenRow& row : screenTable()) {
        app.arrive(row.label.empty() ? "1" : std::string(row.label));
        measureShown(app, seen, out);
        // The clips on the screen that scroll lists show them on frames of their own.
        std::vector<std::weak_ptr<Clip>> holders;
        forEachObject(app.stage().root(), [&holders, &app](DisplayObject& o) {
            auto* clip = o.as<Clip>();
            if (clip != nullptr && clip != &app.stage().root() && clip->totalFrames() > 1 && clip->shown() &&
                dynamic_cast<const ScrollHolder*>(clip->behaviour()) != nullptr) {
                holders.push_back(clip->self());
            }
        });
        for (const auto& weak : holders) {
            for (int f = 1; f <= 40; ++f) {
                const auto clip = weak.lock();
                if (clip == nullptr || !clip->onStage() || f > clip->totalFrames()) {
                    break;
                }
                clip->gotoAndStop(f);
                measureShown(app, seen, out);
            }
        }
    }
    return out;
}

template <typename Rows, typename Field> std::set<std::string, std::less<>> classesOf(const Rows& rows, Field field)
{
    std::set<std::string, std::less<>> out;
    for (const auto& row : rows) {
        out.emplace(row.*field);
    }
    return out;
}

TEST(ListEasing, TheCarnivoreDuckAndVisitListsCloseByATenthAndEveryOtherListByASixth)
{
    std::set<std::string, std::less<>> pages;
    std::set<std::string, std::less<>> panels;
    for (const PageTables* tables : kEveryClassPageTables) {
        for (const auto table : tables->pages) {
            pages.merge(classesOf(table, &SpeciesPageRow::pageClass));
        }
        panels.merge(classesOf(tables->panels, &CulturalPanelRow::panelClass));
    }
    // Each family of lists, by the classes of the clips that scroll them: the root's own lists ease by a sixth
    // but for the three named.
    struct Family {
        const char* what;
        std::set<std::string, std::less<>> classes;
        int easing;
        std::set<std::string, std::less<>> slower = {};
    };
    const Family families[] = {
        {"the root's lists", {std::string(kRootClass)}, 6, {"carnivoreMenu", "DuckMenu", "MitigationMenu"}},
        {"species pages' descriptions and statuses", pages, 6},
        {"cultural panels", panels, 6},
        {"area pages", classesOf(kAreaPageRows, &AreaPageRow::pageClass), 6},
        {"text scrollers", classesOf(kTextScrollerRows, &TextScrollerRow::className), 6},
        {"pull-out panels", classesOf(kPullOutPanelRows, &PullOutPanelRow::panelClass), 6},
    };

    const std::vector<Measured> lists = measureEveryList();
    std::map<std::string, int> found;
    for (const Measured& m : lists) {
        const Family* family = nullptr;
        for (const Family& f : families) {
            family = f.classes.contains(m.holderClass) ? &f : family;
        }
        ASSERT_NE(family, nullptr) << m.holderClass << " scrolls " << m.content << " and is in no family";
        ++found[family->what];
        const int easing = family->slower.contains(m.content) ? 10 : family->easing;
        EXPECT_EQ(m.easing, easing) << m.content << " of " << m.holderClass << " (" << family->what << ")";
    }
    for (const Family& f : families) {
        EXPECT_GT(found[f.what], 0) << "no list of " << f.what << " was found";
    }
    std::set<std::string> slow;
    for (const Measured& m : lists) {
        if (m.holderClass == kRootClass && m.easing == 10) {
            slow.insert(m.content);
        }
    }
    EXPECT_EQ(slow, (std::set<std::string>{"DuckMenu", "MitigationMenu", "carnivoreMenu"}));
}

} // namespace
} // namespace fg
