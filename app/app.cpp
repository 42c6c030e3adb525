/*
 * Fills the registry by calling each area's register function in turn, and loops over the shared
 * list of page tables so that every class in it is bound alike.
 */
#include "app/app.hpp"

#include "app/app_root.hpp"
#include "app/menus/bird_id.hpp"
#include "app/menus/menu_choices.hpp"
#include "app/menus/start_menu.hpp"
#include "extras/extras.hpp"
#include "guide/guide.hpp"

namespace fg {

void registerApp(Registry& registry)
{
    registerAppRoot(registry);
    registerStartMenus(registry);
    registerChoiceClips(registry, kMenuChoiceRows);
    registerBirdId(registry);
    for (const PageTables* tables : kEveryClassPageTables) {
        registerPageTables(registry, *tables);
    }
    registerExtras(registry);
}

} // namespace fg
