#include "extras/pull_out_panel.hpp"

#include "common/drag_scroller.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string_view>

namespace fg {

namespace {

// A content on the open frame that drags inside the panel, in the panel's own coordinates.
struct PanelScroller {
    std::string_view content;
    std::int32_t ease;
    std::int32_t upper;
    std::int32_t lower;
};

// The sliding is authored animation; the panel only starts its two runs and rests in its two states. The
// closing run starts on the frame after the open frame.
struct PullOutPanelRow {
    std::string_view panelClass;
    std::string_view openButton; // on frame 1
    int openFrame;
    std::string_view closeButton; // on the open frame
    int returnFrame; // its arrival sends the panel on to frame 1; 0: the timeline runs on from its last frame
    const PanelScroller* scroller; // null: nothing in the panel scrolls
};

constexpr PanelScroller kHowToMap{"HowToMap", 6, -470, -750};

constexpr PullOutPanelRow kPanels[] = {
    {"HowToMapObsSlider_1392", "GTAbtRprn", 18, "DoneMenuLevel3_btn", 32, &kHowToMap},
    {"CreditsSlider_9", "GoToCredits", 18, "DoneMenuLevel3_btn", 32, nullptr},
    {"ShowMeRiparianSlider_mc_1312", "AboutRiparianPull", 8, "AboutRiparianClosePull", 0, nullptr},
    {"AmericanwidgeonNamesSlider_607", "NamesUp_btn", 22, "DoneMenuLevel3_btn", 42, nullptr},
};

constexpr int kOpeningStart = 2;

class PullOutPanel final : public Behaviour {
public:
    PullOutPanel(Clip& clip, const PullOutPanelRow& row)
        : clip_(clip)
        , row_(row)
    {
        clip.addFrameScript(1, [this] {
            clip_.stop();
            wire(row_.openButton, 0, kOpeningStart);
        });
        clip.addFrameScript(row.openFrame, [this] {
            clip_.stop();
            if (row_.scroller != nullptr) {
                scrollHelp();
            }
            wire(row_.closeButton, 1, row_.openFrame + 1);
        });
        if (row.returnFrame != 0) {
            clip.addFrameScript(row.returnFrame, [this] { clip_.gotoAndPlay(1); });
        }
    }

private:
    // The button that starts the next run. The handler tests nothing: a click starts its run again from
    // wherever the panel stands.
    void wire(std::string_view name, int tag, int runFrom)
    {
        auto* button = clip_.childAs<Button>(name);
        if (button == nullptr) {
            std::cerr << "warning: " << clip_.symbol().name << " has no button '" << name << "' on frame "
                      << clip_.currentFrame() << '\n';
            return;
        }
        button->addListener(
            EventType::Click, {&row_, tag}, [this, runFrom](const Event&) { clip_.gotoAndPlay(runFrom); });
    }

    void scrollHelp()
    {
        const PanelScroller& s = *row_.scroller;
        DisplayObject* content = clip_.child(s.content);
        if (content == nullptr) {
            std::cerr << "warning: " << clip_.symbol().name << " has no '" << s.content << "'\n";
            return;
        }
        scrollTovash_.setUp(clip_, *content, s.ease, s.upper, s.lower);
    }

    Clip& clip_;
    const PullOutPanelRow& row_;
    // The observation help's HowToMap: the panel's own state under the suffix the app gives it, apart from the
    // root's state of the same suffix.
    DragScroller scrollTovash_;
};

ClassNeeds needsOf(const PullOutPanelRow& row)
{
    ClassNeeds needs;
    needs.minFrames = std::max(row.openFrame + 1, row.returnFrame);
    needs.objects.push_back({"", 1, std::string(row.openButton), kindBit(SymbolKind::Button)});
    needs.objects.push_back({"", row.openFrame, std::string(row.closeButton), kindBit(SymbolKind::Button)});
    if (row.scroller != nullptr) {
        needs.objects.push_back({"", row.openFrame, std::string(row.scroller->content), kindBit(SymbolKind::Clip)});
    }
    return needs;
}

} // namespace

void registerPullOutPanels(Registry& registry)
{
    for (const PullOutPanelRow& row : kPanels) {
        registry.add(
            std::string(row.panelClass), [&row](Clip& c) { return std::make_unique<PullOutPanel>(c, row); },
            needsOf(row));
    }
}

} // namespace fg
