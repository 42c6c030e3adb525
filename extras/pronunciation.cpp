#include "extras/pronunciation.hpp"

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"
#include "extras/link_clip.hpp"

#include <cstdint>
#include <iostream>
#include <string_view>

namespace fg {

namespace {

struct PronunciationRow {
    std::string_view pageClass;
    ScreenLabel screen; // the root's screen that shows the page
    std::int32_t lower;
};

constexpr PronunciationRow kPages[] = {
    {"Pronunciation_mc_1382", "TovashPronounce1", -2500},
    {"Pronunciation2_mc_1384", "TovashPronounce2", -3000},
    {"HedravanPronunciation_mc_1386", "HedrPronounce1", -3500},
    {"HedravanPronunciation2_mc_1388", "HedrPronounce2", -4000},
};

// Each page's scrolled content: its words are its own buttons and sounds, and its `Pron` leads to the other page
// of the same guide.
constexpr Choice kToTovash2[] = {{"Pron", "TovashPronounce2"}};
constexpr Choice kToTovash1[] = {{"Pron", "TovashPronounce1"}};
constexpr Choice kToHedr2[] = {{"Pron", "HedrPronounce2"}};
constexpr Choice kToHedr1[] = {{"Pron", "HedrPronounce1"}};
constexpr LinkClipRow kContents[] = {
    {"dragPronunciationDesc_mc_1383", kToTovash2},
    {"dragPronunciation2Desc_mc_1385", kToTovash1},
    {"dragHedrPronunciationDesc_mc_1387", kToHedr2},
    {"dragHedravanPronunciation2Desc_mc_1389", kToHedr1},
};

constexpr std::int32_t kEase = 6;
constexpr std::int32_t kUpper = -250;
// The name a species page gives its description; the pages were made from one.
constexpr std::string_view kContent = "CoyoteDescDrag";

class PronunciationPage final : public Behaviour {
public:
    PronunciationPage(Clip& clip, const PronunciationRow& row)
    {
        clip.addFrameScript(1, [this, &clip, &row] {
            clip.stop();
            stopAllSounds(clip);
            DisplayObject* content = clip.child(kContent);
            if (content == nullptr) {
                std::cerr << "warning: " << clip.symbol().name << " has no '" << kContent << "'\n";
                return;
            }
            scroll2_.setUp(clip, *content, kEase, kUpper, row.lower);
        });
    }

private:
    DragScroller scroll2_;
};

} // namespace

void registerPronunciationPages(Registry& registry)
{
    for (const PronunciationRow& row : kPages) {
        ClassNeeds page;
        page.objects.push_back({"", 1, std::string(kContent), kindBit(SymbolKind::Clip)});
        registry.add(
            std::string(row.pageClass), [&row](Clip& c) { return std::make_unique<PronunciationPage>(c, row); },
            std::move(page));
    }
    registerLinkClips(registry, kContents);
}

} // namespace fg
