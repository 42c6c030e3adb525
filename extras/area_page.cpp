#include "extras/area_page.hpp"

#include "common/drag_scroller.hpp"
#include "common/family.hpp"
#include "common/named_child.hpp"
#include "common/screen.hpp"

namespace fg {

namespace {

// "LFR2" has no page class of its own; LFR2Page is made like the others with the family's commonest bounds.
constexpr AreaPageRow kAreaPages[] = {
    {"LFR1Pages_1378", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -700}},
    {"LFR2Page", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -750}},
    {"LFR3Pages_1370", Bounds{-300, -900}, Bounds{-300, -750}, Bounds{-300, -750}},
    {"LFR4Pages_1362", Bounds{-300, -750}, Bounds{-300, -950}, Bounds{-300, -700}},
    {"LFR5Pages_1366", Bounds{-300, -950}, Bounds{-300, -750}, std::nullopt},
    {"LLB1Pages_1347", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -2200}},
    {"LLB2Pages_1358", Bounds{-300, -750}, Bounds{-300, -750}, Bounds{-300, -900}},
};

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

class AreaPage final : public ScrollHolder {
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
            if (auto* button = namedButton(clip_, tab.button)) {
                button->addListener(
                    EventType::Click, {&tab, 0}, [this, &tab](const Event&) { clip_.gotoAndStop(tab.label); });
            }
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
        if (DisplayObject* content = namedChild(clip_, f.content)) {
            (scrollers_.*f.scroller).setUp(clip_, *content, kEase, bounds->upper, bounds->lower);
        }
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
            needs.objects.push_back({f.frame, std::string(f.content), kindBit(SymbolKind::Clip)});
        }
    }
    for (const Tab& tab : kTabs) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            needs.objects.push_back({frame, std::string(tab.button), kindBit(SymbolKind::Button)});
        }
    }
    return needs;
}

} // namespace

constexpr std::span<const AreaPageRow> kAreaPageRows = kAreaPages;

void registerAreaPages(Registry& registry)
{
    registerRows<AreaPage>(registry, kAreaPages, &AreaPageRow::pageClass, needsOf);
}

} // namespace fg
