/*
 * Registers one PullOutPanel class for each row of kPanels. The constructor only hangs scripts on
 * frames; wiring and scrolling happen when the clip arrives there, first on frame 1, then on the
 * open frame. Each arrival stops the clip, and the button wired there plays it on. needsOf states
 * the same frames and objects as demands on the content, so the two must change together.
 */
#include "extras/pull_out_panel.hpp"

#include "common/drag_scroller.hpp"
#include "common/family.hpp"
#include "common/named_child.hpp"

#include <algorithm>

namespace fg {

namespace {

constexpr PullOutPanelRow kPanels[] = {
    {"HowToMapObsSlider_1392", "GTAbtRprn", 18, "DoneMenuLevel3_btn", 32, PanelScroller{"HowToMap", -470, -750}},
    {"CreditsSlider_9", "GoToCredits", 18, "DoneMenuLevel3_btn", 32, std::nullopt},
    {"ShowMeRiparianSlider_mc_1312", "AboutRiparianPull", 8, "AboutRiparianClosePull", 0, std::nullopt},
    {"AmericanwidgeonNamesSlider_607", "NamesUp_btn", 22, "DoneMenuLevel3_btn", 42, std::nullopt},
};

// Frame 1 stops the clip, so a run that began there would halt at once. The closing run steps past
// its own stop in the same way, at 19 when openFrame is 18.
constexpr int kOpeningStart = 2;

class PullOutPanel final : public ScrollHolder {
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
            if (row_.scroller) {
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
        if (auto* button = namedButton(clip_, name)) {
            button->addListener(
                EventType::Click, {&row_, tag}, [this, runFrom](const Event&) { clip_.gotoAndPlay(runFrom); });
        }
    }

    void scrollHelp()
    {
        const PanelScroller& s = *row_.scroller;
        if (DisplayObject* content = namedChild(clip_, s.content)) {
            scrollTovash_.setUp(clip_, *content, kEase, s.upper, s.lower);
        }
    }

    Clip& clip_;
    // A reference, so the row must outlive the panel; its address is also half of each listener's
    // key.
    const PullOutPanelRow& row_;
    // The observation help's HowToMap: the panel's own state under the suffix the app gives it, apart from the
    // root's state of the same suffix.
    DragScroller scrollTovash_;
};

ClassNeeds needsOf(const PullOutPanelRow& row)
{
    ClassNeeds needs;
    // Counts the first frame of the closing run even without a return frame: 18 and 32 need 32
    // frames, 8 and 0 need 9.
    needs.minFrames = std::max(row.openFrame + 1, row.returnFrame);
    needs.objects.push_back({1, std::string(row.openButton), kindBit(SymbolKind::Button)});
    needs.objects.push_back({row.openFrame, std::string(row.closeButton), kindBit(SymbolKind::Button)});
    if (row.scroller) {
        needs.objects.push_back({row.openFrame, std::string(row.scroller->content), kindBit(SymbolKind::Clip)});
    }
    return needs;
}

} // namespace

constexpr std::span<const PullOutPanelRow> kPullOutPanelRows = kPanels;

void registerPullOutPanels(Registry& registry)
{
    registerRows<PullOutPanel>(registry, kPanels, &PullOutPanelRow::panelClass, needsOf);
}

} // namespace fg
