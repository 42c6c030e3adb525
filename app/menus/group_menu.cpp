/*
 * Registers five menu clip classes whose buttons lead to other screens. registerGroupMenus walks a
 * static table and gives the registry, for each row, a class name, the buttons that class needs
 * and a factory for its behaviour. The behaviour only adds a script for frame 1, and the buttons
 * are wired when that script runs. Factories and scripts hold references into the table, which
 * therefore has to outlive them.
 */
#include "app/menus/group_menu.hpp"

#include "common/choice.hpp"

namespace fg {

namespace {

struct GroupMenuRow {
    std::string_view className;
    std::span<const Choice> buttons;
    ScreenLabel coverTarget;
};

constexpr Choice kFieldGuide[] = {
    {"GoToReptile", "ReptileMenu"},
    {"GoToFish", "FishMenu"},
    {"GoToMammal", "MammalMenu"},
    {"GoToAmphibian", "AmphibianMenu"},
    {"GoToBird", "BirdMenuB"},
};
constexpr Choice kAmphibians[] = {
    {"SalamanderBtn", "SalamanderMenu"},
    {"FrogToadBtn", "FrogMenu"},
};
constexpr Choice kReptiles[] = {
    {"GTSnakeMenu", "SnakeMenu"},
    {"GTturtleBtn", "TurtleMenu"},
    {"GTLizardMenu", "LizardMenu"},
};
constexpr Choice kFish[] = {
    {"GTSalmonid", "SalmonMenu"},
    {"button_1Minnow", "MinnowMenu"},
    {"GTSuckerMenu", "SuckerMenu"},
    {"GTSculpinMenu", "SculpinMenu"},
    {"GTPikeBassMenu", "PikeBassMenu"},
};
constexpr Choice kMammals[] = {
    {"GTCarnivoreMnu", "CarnivoreMenu"},
    {"GTRodentsMenu", "RodentsMenu"},
    {"GTBatMenu", "BatMenu"},
    {"Rabbit", "RabbitMenu"},
    {"GTUngulateBtn", "UngulateMenu"},
};

constexpr GroupMenuRow kGroupMenus[] = {
    {"FieldIDGuideMenu_16", kFieldGuide, "StartMenu2"},
    {"AmphibianMenu_22", kAmphibians, "FieldGuideMenu"},
    {"ReptileMenu_30", kReptiles, "FieldGuideMenu"},
    {"FishMenu_32", kFish, "FieldGuideMenu"},
    {"MammalMenu_44", kMammals, "FieldGuideMenu"},
};

class GroupMenu final : public Behaviour {
public:
    GroupMenu(Clip& clip, const GroupMenuRow& row)
    {
        // The return is wired first, then the group buttons; the menu is not stopped.
        clip.addFrameScript(1, [&clip, &row] {
            // A clip without this button still gets its group buttons, as the null check skips the
            // return alone.
            if (auto* back = clip.childAs<Button>("coverRtn_btn")) {
                wireGoTo(*back, {&row, 0}, row.coverTarget);
            }
            wireChoices(clip, row.buttons);
        });
    }
};

} // namespace

void registerGroupMenus(Registry& registry)
{
    for (const GroupMenuRow& row : kGroupMenus) {
        ClassNeeds needs;
        // The return is kept outside row.buttons, so needButtons does not cover it and it is
        // declared here as a button.
        needs.objects.push_back({"", 1, "coverRtn_btn", kindBit(SymbolKind::Button)});
        needButtons(needs, row.buttons);
        registry.add(
            std::string(row.className), [&row](Clip& c) { return std::make_unique<GroupMenu>(c, row); },
            std::move(needs));
    }
}

} // namespace fg
