/*
 * Registers ten cover clip classes that each have one button, the way back to the menu above. A
 * behaviour is built from a table row and wires its button when the clip's frame 1 script runs.
 * Scripts and factories refer to the rows instead of copying them, so the table has to stay in
 * static storage.
 */
#include "app/menus/menu_cover.hpp"

#include "common/choice.hpp"

namespace fg {

namespace {

struct MenuCoverRow {
    std::string_view className;
    Choice back;
};

constexpr MenuCoverRow kMenuCovers[] = {
    {"BirdMenu_mc_33", {"coverRtn_btn", "FieldGuideMenu"}},
    {"AmphibianMenuBG_45", {"coverRtn_btn", "AmphibianMenu"}},
    {"FrogMenuBG_66", {"coverRtn_btn", "AmphibianMenu"}},
    {"LizardMenuBG_182", {"coverRtn_btn", "ReptileMenu"}},
    {"BatMenuBG_279", {"coverRtn_btn", "MammalMenu"}},
    {"RabbitMenuBG_306", {"coverRtn_btn", "MammalMenu"}},
    {"UngulateMenuBG_318", {"coverRtn_btn", "MammalMenu"}},
    {"DucksMenuBG_528", {"coverRtn_btn", "BirdMenuB"}},
    {"GrouseMenuBG_897", {"coverRtn_btn", "BirdMenuB"}},
    {"FishMenuBGMinnow_1222", {"coverRtn_btn", "FishMenu"}},
};

class MenuCover final : public Behaviour {
public:
    MenuCover(Clip& clip, const MenuCoverRow& row)
    {
        // The span of length 1 points at the row's own Choice, so one button goes through the same
        // call as a list.
        clip.addFrameScript(1, [&clip, &row] { wireChoices(clip, {&row.back, 1}); });
    }
};

} // namespace

void registerMenuCovers(Registry& registry)
{
    for (const MenuCoverRow& row : kMenuCovers) {
        ClassNeeds needs;
        needButtons(needs, {&row.back, 1});
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<MenuCover>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
