#include "extras/area_page.hpp"

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

namespace fg {

namespace {

struct Bounds {
    std::int32_t upper;
    std::int32_t lower;
};

// The values that set one area page apart from the others. A text without bounds is not scrolled: its frame
// only stops the page, so a sound that is playing plays on.
struct AreaPageRow {
    std::string_view pageClass;
    ScreenLabel screen; // the root's screen that shows the page
    std::optional<Bounds> desc;
    std::optional<Bounds> wildlife;
    std::optional<Bounds> habitat;
};

// "LFR2" has no page class of its own; LFR2Page is made like the others with the family's commonest bounds.
constexpr AreaPageRow kAreaPages[] = {
    {"LFR1Pages_1378", "LFR1", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -700}},
    {"LFR2Page", "LFR2", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -750}},
    {"LFR3Pages_1370", "LFR3", Bounds{-300, -900}, Bounds{-300, -750}, Bounds{-300, -750}},
    {"LFR4Pages_1362", "LFR4", Bounds{-300, -750}, Bounds{-300, -950}, Bounds{-300, -700}},
    {"LFR5Pages_1366", "LFR5", Bounds{-300, -950}, Bounds{-300, -750}, std::nullopt},
    {"LLB1Pages_1347", "LLB1", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -2200}},
    {"LLB2Pages_1358", "LLB2", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -900}},
};

constexpr std::int32_t kEase = 6;

// Every page carries the labels and tab names of the first page made, whichever area it shows.
struct Tab {
    std::string_view button;
    std::string_view label;
};
constexpr Tab kTabs[] = {
    {"LLB1Desc", "LLB1Desc"},
    {"LLB1Wildlife", "LLB1Wildlife"},
    {"LLB1Habitat", "LLB1Habitat"},
    {"LLB1Photo", "LLB1"},
};
constexpr int kFrames = 4;

struct AreaScrollers {
    DragScroller scrollllb1a; // the description
    DragScroller scrollllb1; // the wildlife
    DragScroller scrollllb1Hab; // the habitat
};

struct TextFrame {
    int frame;
    std::string_view label;
    std::string_view content;
    DragScroller AreaScrollers::*scroller;
    std::optional<Bounds> AreaPageRow::*bounds;
};
constexpr TextFrame kTextFrames[] = {
    {2, "LLB1Desc", "LLB1DescDrag", &AreaScrollers::scrollllb1a, &AreaPageRow::desc},
    {3, "LLB1Wildlife", "LLB1WildlifeDrag", &AreaScrollers::scrollllb1, &AreaPageRow::wildlife},
    {4, "LLB1Habitat", "LLB1HabitatDrag", &AreaScrollers::scrollllb1Hab, &AreaPageRow::habitat},
};

class AreaPage final : public Behaviour {
public:
    AreaPage(Clip& clip, const AreaPageRow& row)
        : clip_(clip)
        , row_(row)
    {
        clip.addFrameScript(1, [this] { showPhoto(); });
        for (const TextFrame& f : kTextFrames) {
            clip.addFrameScript(f.frame, [this, &f] { showText(f); });
        }
    }

private:
    void showPhoto()
    {
        clip_.stop();
        stopAllSounds(clip_);
        // The tabs stand on every frame as the same objects, so wiring them here serves all four frames.
        for (const Tab& tab : kTabs) {
            auto* button = clip_.childAs<Button>(tab.button);
            if (button == nullptr) {
                std::cerr << "warning: " << clip_.symbol().name << " has no tab '" << tab.button << "'\n";
                continue;
            }
            button->addListener(
                EventType::Click, {&tab, 0}, [this, &tab](const Event&) { clip_.gotoAndStop(tab.label); });
        }
    }

    void showText(const TextFrame& f)
    {
        clip_.stop();
        const std::optional<Bounds>& bounds = row_.*f.bounds;
        if (!bounds) {
            return;
        }
        stopAllSounds(clip_);
        DisplayObject* content = clip_.child(f.content);
        if (content == nullptr) {
            std::cerr << "warning: " << clip_.symbol().name << " has no '" << f.content << "' on frame " << f.frame
                      << '\n';
            return;
        }
        (scrollers_.*f.scroller).setUp(clip_, *content, kEase, bounds->upper, bounds->lower);
    }

    Clip& clip_;
    const AreaPageRow& row_;
    AreaScrollers scrollers_;
};

ClassNeeds needsOf(const AreaPageRow& row)
{
    ClassNeeds needs;
    needs.minFrames = kFrames;
    needs.labels.push_back({"LLB1", 1});
    for (const TextFrame& f : kTextFrames) {
        needs.labels.push_back({std::string(f.label), f.frame});
        if (row.*f.bounds) {
            needs.objects.push_back({"", f.frame, std::string(f.content), kindBit(SymbolKind::Clip)});
        }
    }
    for (const Tab& tab : kTabs) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            needs.objects.push_back({"", frame, std::string(tab.button), kindBit(SymbolKind::Button)});
        }
    }
    return needs;
}

} // namespace

void registerAreaPages(Registry& registry)
{
    for (const AreaPageRow& row : kAreaPages) {
        registry.add(
            std::string(row.pageClass), [&row](Clip& c) { return std::make_unique<AreaPage>(c, row); }, needsOf(row));
    }
}

} // namespace fg
