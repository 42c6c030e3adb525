#include "guide/pages/cultural_panel.hpp"

#include "common/drag_scroller.hpp"
#include "common/family.hpp"
#include "common/named_child.hpp"
#include "common/screen.hpp"

#include <stdexcept>
#include <string>

namespace fg {

namespace {

// A panel stands still; only its list of names scrolls.
class CulturalPanel final : public ScrollHolder {
public:
    CulturalPanel(Clip& clip, const CulturalPanelRow& row)
    {
        clip.addFrameScript(1, [this, &clip, &row] {
            clip.stop();
            stopAllSounds(clip);
            if (DisplayObject* list = namedChild(clip, kCulturalPanelList)) {
                scroll2.setUp(clip, *list, kEase, kCulturalPanelUpper, row.lower);
            }
        });
    }

    DragScroller scroll2;
};

// A row with a problem is refused before anything of it is registered.
ClassNeeds needsOf(const CulturalPanelRow& row)
{
    if (const std::string_view problem = panelProblem(row); !problem.empty()) {
        throw std::invalid_argument("cultural panel '" + std::string(row.panelClass) + "': " + std::string(problem));
    }
    ClassNeeds needs;
    needs.objects.push_back({1, std::string(kCulturalPanelList), kindBit(SymbolKind::Clip)});
    return needs;
}

} // namespace

void registerCulturalPanels(Registry& registry, std::span<const CulturalPanelRow> rows)
{
    registerRows<CulturalPanel>(registry, rows, &CulturalPanelRow::panelClass, needsOf);
}

} // namespace fg
