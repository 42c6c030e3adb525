#include "guide/pages/cultural_panel.hpp"

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

namespace fg {

namespace {

// A panel stands still; only its list of names scrolls.
class CulturalPanel final : public Behaviour {
public:
    CulturalPanel(Clip& clip, const CulturalPanelRow& row)
    {
        clip.addFrameScript(1, [this, &clip, &row] {
            clip.stop();
            stopAllSounds(clip);
            if (DisplayObject* list = clip.child("SalamCult")) {
                scroll2.setUp(clip, *list, kEase, kCulturalPanelUpper, row.lower);
            } else {
                std::cerr << "warning: " << clip.symbol().name << " has no 'SalamCult'\n";
            }
        });
    }

    DragScroller scroll2;
};

} // namespace

void registerCulturalPanels(Registry& registry, std::span<const CulturalPanelRow> rows)
{
    for (const CulturalPanelRow& row : rows) {
        if (const std::string_view problem = panelProblem(row); !problem.empty()) {
            throw std::invalid_argument(
                "cultural panel '" + std::string(row.panelClass) + "': " + std::string(problem));
        }
        ClassNeeds needs;
        needs.objects.push_back({"", 1, "SalamCult", kindBit(SymbolKind::Clip)});
        registry.add(
            std::string(row.panelClass), [&row](Clip& c) { return std::make_unique<CulturalPanel>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
