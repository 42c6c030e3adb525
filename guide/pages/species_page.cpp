#include "guide/pages/species_page.hpp"

#include "common/family.hpp"
#include "common/named_child.hpp"

#include <stdexcept>
#include <string>

namespace fg {

namespace {

class SpeciesPage final : public ScrollHolder {
public:
    SpeciesPage(Clip& clip, const SpeciesPageRow& row)
        : clip_(clip)
        , row_(row)
    {
        clip.addFrameScript(1, [this] {
            arrive();
            wire();
        });
        clip.addFrameScript(2, [this] {
            arrive();
            if (DisplayObject* desc = namedChild(clip_, kPageDesc)) {
                scrollers_.scroll2.setUp(clip_, *desc, kEase, row_.descUpper, row_.descLower);
            }
        });
        clip.addFrameScript(3, [this] {
            arrive();
            const PageStatus& status = row_.status;
            if (!status.scrolls()) {
                return;
            }
            if (DisplayObject* content = namedChild(clip_, status.content)) {
                (scrollers_.*status.state).setUp(clip_, *content, kEase, status.upper, status.lower);
            }
        });
        if (row.frames == 4) {
            clip.addFrameScript(4, [this] { arrive(); });
        }
    }

private:
    void arrive()
    {
        clip_.stop();
        stopAllSounds(clip_);
    }

    // Most pages wire their return first; the amphibian and reptile pages, whose return is AmphibRtn_btn, wire
    // it after their first three tabs.
    void wire()
    {
        const bool returnFirst = row_.returnButton != kAmphibRtn;
        if (returnFirst) {
            wireReturn();
        }
        int tag = 1;
        for (const PageTab& tab : kPageTabs) {
            wireTab(tab.button, tab.label, tag++);
        }
        if (!returnFirst) {
            wireReturn();
        }
        if (row_.frames == 4) {
            wireTab(kTrackTab, row_.trackLabel, tag);
        }
    }

    void wireReturn()
    {
        if (auto* back = namedButton(clip_, row_.returnButton)) {
            wireGoTo(*back, {&row_, 0}, row_.returnLabel);
        }
    }

    // A tab moves the page alone; the tab of the frame shown changes nothing, as any move to the frame shown.
    void wireTab(std::string_view name, std::string_view label, int tag)
    {
        if (auto* tab = namedButton(clip_, name)) {
            tab->addListener(EventType::Click, {&row_, tag}, [this, label](const Event&) { clip_.gotoAndStop(label); });
        }
    }

    Clip& clip_;
    const SpeciesPageRow& row_;
    PageScrollers scrollers_;
};

// A row with a problem is refused before anything of it is registered.
ClassNeeds needsOf(const SpeciesPageRow& row)
{
    if (const std::string_view problem = rowProblem(row); !problem.empty()) {
        throw std::invalid_argument("species page '" + std::string(row.pageClass) + "' (" + std::string(row.screen) +
            "): " + std::string(problem));
    }
    ClassNeeds needs;
    needs.minFrames = row.frames;
    for (int frame = 1; frame <= 3; ++frame) {
        needs.labels.push_back({std::string(kPageTabs[frame - 1].label), frame});
    }
    constexpr unsigned button = kindBit(SymbolKind::Button);
    constexpr unsigned clip = kindBit(SymbolKind::Clip);
    std::vector<std::string_view> onFrame1 = {row.returnButton};
    for (const PageTab& tab : kPageTabs) {
        onFrame1.push_back(tab.button);
    }
    if (row.frames == 4) {
        needs.labels.push_back({std::string(row.trackLabel), 4});
        onFrame1.push_back(kTrackTab);
    }
    // The song button carries its call as its own sound and no code: where it stands is the content's choice.
    for (std::string_view name : onFrame1) {
        needs.objects.push_back({1, std::string(name), button});
    }
    needs.objects.push_back({2, std::string(kPageDesc), clip});
    if (row.status.scrolls()) {
        needs.objects.push_back({3, std::string(row.status.content), row.status.button ? clip | button : clip});
    }
    return needs;
}

} // namespace

void registerSpeciesPages(Registry& registry, std::span<const SpeciesPageRow> rows)
{
    registerRows<SpeciesPage>(registry, rows, &SpeciesPageRow::pageClass, needsOf);
}

} // namespace fg
