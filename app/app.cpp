#include "app/app.hpp"

#include "app/app_root.hpp"
#include "app/menus/bird_id.hpp"
#include "app/menus/choice_list.hpp"
#include "app/menus/group_menu.hpp"
#include "app/menus/menu_cover.hpp"
#include "app/menus/start_menu.hpp"
#include "extras/extras.hpp"
#include "guide/guide.hpp"

namespace fg {

void registerApp(Registry& registry)
{
    registerAppRoot(registry);
    registerStartMenus(registry);
    registerGroupMenus(registry);
    registerMenuCovers(registry);
    registerBirdId(registry);
    registerChoiceLists(registry);
    for (auto tablesOf : kEveryClassPageTables) {
        registerPageTables(registry, tablesOf());
    }
    registerExtras(registry);
}

} // namespace fg
