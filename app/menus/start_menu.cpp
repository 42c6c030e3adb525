/*
 * Gives two start menu clip classes the same branch buttons, wired on frame 1, and stops each on
 * its own rest frame. Registration pairs each row with its behaviour and with the frames and
 * buttons it needs.
 */
#include "app/menus/start_menu.hpp"

#include "common/family.hpp"

namespace fg {

namespace {

// Both menus carry the same five branch buttons.
constexpr Choice kBranchButtons[] = {
    {"GoToID", "FieldGuideMenu"},
    {"GoToVisit", "MitigationMenu"},
    {"GoToObserve", "Observation"},
    {"GoToActivities", "Activities"},
    {"CulturalNotesBtn", "CulturalNotes"},
};

constexpr StartMenuRow kStartMenus[] = {
    {"StartMenu_mc_1", 32, kBranchButtons},
    {"StartMenu2_mc_15", 1, kBranchButtons},
};

class StartMenu final : public Behaviour {
public:
    StartMenu(Clip& clip, const StartMenuRow& row)
    {
        clip.addFrameScript(1, [&clip, &row] {
            if (row.restFrame == 1) {
                clip.stop();
            }
            wireChoices(clip, row.choices);
        });
        // With restFrame 32 the clip runs on from frame 1 with its buttons already wired and stops
        // here; with 1 the first script has stopped it, so no second one is added.
        if (row.restFrame != 1) {
            clip.addFrameScript(row.restFrame, [&clip] { clip.stop(); });
        }
    }
};

ClassNeeds needsOf(const StartMenuRow& row)
{
    ClassNeeds needs;
    // The stop script sits on restFrame, so the clip must have at least that many frames.
    needs.minFrames = row.restFrame;
    needButtons(needs, row.choices);
    return needs;
}

} // namespace

constexpr std::span<const StartMenuRow> kStartMenuRows = kStartMenus;

void registerStartMenus(Registry& registry)
{
    registerRows<StartMenu>(registry, kStartMenus, &StartMenuRow::className, needsOf);
}

} // namespace fg
