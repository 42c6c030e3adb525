#include "extras/pronunciation.hpp"

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"

#include <cstdint>
#include <iostream>
#include <string_view>

namespace fg {

namespace {

struct PronunciationRow {
    std::string_view pageClass;
    ScreenLabel screen; // the root's screen that shows the page
    std::string_view contentClass; // placed in the page as CoyoteDescDrag
    ScreenLabel pronTarget; // the other page of the same guide
    std::int32_t lower;
};

constexpr PronunciationRow kPages[] = {
    {"Pronunciation_mc_1382", "TovashPronounce1", "dragPronunciationDesc_mc_1383", "TovashPronounce2", -2500},
    {"Pronunciation2_mc_1384", "TovashPronounce2", "dragPronunciation2Desc_mc_1385", "TovashPronounce1", -3000},
    {"HedravanPronunciation_mc_1386", "HedrPronounce1", "dragHedrPronunciationDesc_mc_1387", "HedrPronounce2", -3500},
    {"HedravanPronunciation2_mc_1388", "HedrPronounce2", "dragHedravanPronunciation2Desc_mc_1389", "HedrPronounce1",
        -4000},
};

constexpr std::int32_t kEase = 6;
constexpr std::int32_t kUpper = -250;
// The name a species page gives its description; the pages were made from one.
constexpr std::string_view kContent = "CoyoteDescDrag";
constexpr std::string_view kPron = "Pron";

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

// The words are the content's own buttons and sounds; its one script wires the link to the other page.
class PronunciationContent final : public Behaviour {
public:
    PronunciationContent(Clip& clip, const PronunciationRow& row)
    {
        clip.addFrameScript(1, [&clip, &row] {
            if (auto* pron = clip.childAs<Button>(kPron)) {
                wireGoTo(*pron, {&row, 0}, row.pronTarget);
            } else {
                std::cerr << "warning: " << clip.symbol().name << " has no button '" << kPron << "'\n";
            }
        });
    }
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
        ClassNeeds content;
        content.objects.push_back({"", 1, std::string(kPron), kindBit(SymbolKind::Button)});
        registry.add(
            std::string(row.contentClass), [&row](Clip& c) { return std::make_unique<PronunciationContent>(c, row); },
            std::move(content));
    }
}

} // namespace fg
