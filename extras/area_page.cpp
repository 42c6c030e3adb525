/*
 * Runs the area pages, whose frame 1 wires the tabs and whose frames 2 to 4 each show one text. A
 * table row gives a page its bounds, and kTextFrames ties each text to its scroller and its
 * bounds, so a single showText serves all three. Frame 1 has to run before the tabs respond.
 * needsOf states, from the same tables, what the content of a page must hold.
 */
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

struct AreaScrollers {
    DragScroller scrollllb1a; // the description
    DragScroller scrollllb1; // the wildlife
    DragScroller scrollllb1Hab; // the habitat
};

// The member pointers name a field without naming a page: showText applies them to its own row and
// scrollers.
struct TextFrame {
    const AreaText& text;
    DragScroller AreaScrollers::*scroller;
    std::optional<Bounds> AreaPageRow::*bounds;
};
constexpr TextFrame kTextFrames[] = {
    {kAreaTexts[0], &AreaScrollers::scrollllb1a, &AreaPageRow::desc},
    {kAreaTexts[1], &AreaScrollers::scrollllb1, &AreaPageRow::wildlife},
    {kAreaTexts[2], &AreaScrollers::scrollllb1Hab, &AreaPageRow::habitat},
};

class AreaPage final : public ScrollHolder {
public:
    AreaPage(Clip& clip, const AreaPageRow& row)
        : clip_(clip)
        , row_(row)
    {
        clip.addFrameScript(1, [this] { showPhoto(); });
        for (const TextFrame& f : kTextFrames) {
            // Capturing f by reference outlasts the loop, because it names an element of a static
            // table.
            clip.addFrameScript(f.text.frame, [this, &f] { showText(f); });
        }
    }

private:
    void showPhoto()
    {
        clip_.stop();
        stopAllSounds(clip_);
        // The tabs stand on every frame as the same objects, so wiring them here serves all four frames.
        for (const AreaTab& tab : kAreaTabs) {
            // The tab's address is the listener's key, so coming back to frame 1 by the photo tab
            // adds no second listener.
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
        // LFR5Pages_1366 has no habitat bounds, for example: its frame 4 stops the page and
        // returns here, before the sounds are silenced or a scroller is set up.
        if (!bounds) {
            return;
        }
        stopAllSounds(clip_);
        if (DisplayObject* content = namedChild(clip_, f.text.content)) {
            (scrollers_.*f.scroller).setUp(clip_, *content, kEase, bounds->upper, bounds->lower);
        }
    }

    Clip& clip_;
    const AreaPageRow& row_;
    // The listeners added by setUp point into these scrollers, so they must keep their address
    // while the page lives.
    AreaScrollers scrollers_;
};

ClassNeeds needsOf(const AreaPageRow& row)
{
    ClassNeeds needs;
    needs.minFrames = kAreaFrames;
    needs.labels.push_back({std::string(kAreaPhotoLabel), 1});
    for (const TextFrame& f : kTextFrames) {
        needs.labels.push_back({std::string(f.text.label), f.text.frame});
        // showText looks up the content only when there are bounds, so only then is it a need. The
        // label is needed either way, since a tab goes to it.
        if (row.*f.bounds) {
            needs.objects.push_back({f.text.frame, std::string(f.text.content), kindBit(SymbolKind::Clip)});
        }
    }
    for (const AreaTab& tab : kAreaTabs) {
        // Frame 1 wires the tabs for the whole page, so each must be present on every frame: four
        // tabs on four frames give 16 needs.
        for (int frame = 1; frame <= kAreaFrames; ++frame) {
            needs.objects.push_back({frame, std::string(tab.button), kindBit(SymbolKind::Button)});
        }
    }
    return needs;
}

} // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not.
constexpr std::span<const AreaPageRow> kAreaPageRows = kAreaPages;

void registerAreaPages(Registry& registry)
{
    registerRows<AreaPage>(registry, kAreaPages, &AreaPageRow::pageClass, needsOf);
}

} // namespace fg
