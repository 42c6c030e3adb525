#include "extras/text_scroller.hpp"

#include "common/family.hpp"
#include "common/named_child.hpp"
#include "common/screen.hpp"

namespace fg {

namespace {

using S = TextScrollerStates;

constexpr bool kStopsAndSilences = true;
constexpr bool kRunsOn = false;

// The pronunciation pages scroll the content of the species page they were made from, named after its
// description. The cultural notes may come to rest below the clip's origin: their upper bound is positive.
constexpr TextScrollerRow kTexts[] = {
    {"Pronunciation_mc_1382", "CoyoteDescDrag", &S::scroll2, -250, -2500, kStopsAndSilences},
    {"Pronunciation2_mc_1384", "CoyoteDescDrag", &S::scroll2, -250, -3000, kStopsAndSilences},
    {"HedravanPronunciation_mc_1386", "CoyoteDescDrag", &S::scroll2, -250, -3500, kStopsAndSilences},
    {"HedravanPronunciation2_mc_1388", "CoyoteDescDrag", &S::scroll2, -250, -4000, kStopsAndSilences},
    {"CultureTxt_mc_1303", "dragMe", &S::scroll, 250, -3500, kRunsOn},
    {"ClimateChangeTxt_mc_1307", "dragMe", &S::scroll, -10, -2300, kRunsOn},
};

class TextScroller final : public ScrollHolder {
public:
    TextScroller(Clip& clip, const TextScrollerRow& row)
    {
        clip.addFrameScript(1, [this, &clip, &row] {
            if (row.stopsAndSilences) {
                clip.stop();
                stopAllSounds(clip);
            }
            if (DisplayObject* content = namedChild(clip, row.content)) {
                (states_.*row.state).setUp(clip, *content, kEase, row.upper, row.lower);
            }
        });
    }

private:
    TextScrollerStates states_;
};

ClassNeeds needsOf(const TextScrollerRow& row)
{
    ClassNeeds needs;
    needs.objects.push_back({1, std::string(row.content), kindBit(SymbolKind::Clip)});
    return needs;
}

} // namespace

constexpr std::span<const TextScrollerRow> kTextScrollerRows = kTexts;

void registerTextScrollers(Registry& registry)
{
    registerRows<TextScroller>(registry, kTexts, &TextScrollerRow::className, needsOf);
}

} // namespace fg
