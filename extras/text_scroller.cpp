#include "extras/text_scroller.hpp"

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"
#include "extras/link_clip.hpp"

#include <cstdint>
#include <iostream>
#include <string_view>

namespace fg {

namespace {

struct TextScrollerRow {
    std::string_view className;
    ScreenLabel screen; // the root's screen that shows the text
    std::int32_t upper;
    std::int32_t lower;
};

// The cultural notes may come to rest below the clip's origin: their upper bound is positive.
constexpr TextScrollerRow kTexts[] = {
    {"CultureTxt_mc_1303", "CulturalNotes", 250, -3500},
    {"ClimateChangeTxt_mc_1307", "ClimateChange", -10, -2300},
};

constexpr std::int32_t kEase = 6;
constexpr std::string_view kContent = "dragMe";

// Neither stops the clip nor silences sounds.
class TextScroller final : public Behaviour {
public:
    TextScroller(Clip& clip, const TextScrollerRow& row)
    {
        clip.addFrameScript(1, [this, &clip, &row] {
            DisplayObject* content = clip.child(kContent);
            if (content == nullptr) {
                std::cerr << "warning: " << clip.symbol().name << " has no '" << kContent << "'\n";
                return;
            }
            scroll_.setUp(clip, *content, kEase, row.upper, row.lower);
        });
    }

private:
    DragScroller scroll_;
};

constexpr Choice kCultureNoteLinks[] = {
    {"PronunTvs1", "TovashPronounce1"},
    {"PronunHedr1", "HedrPronounce1"},
};
constexpr LinkClipRow kLinkClips[] = {
    {"CultureNoteSlider_1304", kCultureNoteLinks},
};

} // namespace

void registerTextScrollers(Registry& registry)
{
    for (const TextScrollerRow& row : kTexts) {
        ClassNeeds needs;
        needs.objects.push_back({"", 1, std::string(kContent), kindBit(SymbolKind::Clip)});
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<TextScroller>(c, row); },
            std::move(needs));
    }
    registerLinkClips(registry, kLinkClips);
}

} // namespace fg
