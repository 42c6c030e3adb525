#include "app/menus/start_menu.hpp"

#include "common/choice.hpp"

namespace fg {

namespace {

// Both menus carry the same five branch buttons, wired in this order.
constexpr Choice kBranchButtons[] = {
    {"GoToID", "FieldGuideMenu"},
    {"GoToVisit", "MitigationMenu"},
    {"GoToObserve", "Observation"},
    {"GoToActivities", "Activities"},
    {"CulturalNotesBtn", "CulturalNotes"},
};

struct StartMenuRow {
    std::string_view className;
    // The animated menu plays on from frame 1 and stops on its last scripted frame; the still
    // one stops on frame 1.
    int restFrame;
};

constexpr StartMenuRow kStartMenus[] = {
    {"StartMenu_mc_1", 32},
    {"StartMenu2_mc_15", 1},
};

class StartMenu final : public Behaviour {
public:
    StartMenu(Clip& clip, const StartMenuRow& row)
    {
        clip.addFrameScript(1, [&clip, &row] {
            if (row.restFrame == 1) {
                clip.stop();
            }
            wireChoices(clip, kBranchButtons);
        });
        if (row.restFrame != 1) {
            clip.addFrameScript(row.restFrame, [&clip] { clip.stop(); });
        }
    }
};

} // namespace

void registerStartMenus(Registry& registry)
{
    for (const StartMenuRow& row : kStartMenus) {
        ClassNeeds needs;
        needs.minFrames = row.restFrame;
        needButtons(needs, kBranchButtons);
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<StartMenu>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
