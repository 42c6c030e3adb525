#include "app/app.hpp"

#include "app/app_root.hpp"
#include "app/menus/bird_id.hpp"
#include "app/menus/choice_list.hpp"
#include "app/menus/group_menu.hpp"
#include "app/menus/menu_cover.hpp"
#include "app/menus/start_menu.hpp"
#include "extras/extras.hpp"
#include "guide/birds/bird_pages.hpp"
#include "guide/fish_herps/fish_herp_pages.hpp"
#include "guide/mammals/mammal_pages.hpp"

namespace fg {

void registerApp(Registry& registry)
{
    registerAppRoot(registry);
    registerStartMenus(registry);
    registerGroupMenus(registry);
    registerMenuCovers(registry);
    registerBirdId(registry);
    registerChoiceLists(registry);
    registerMammalPages(registry);
    registerBirdPages(registry);
    registerFishHerpPages(registry);
    registerExtras(registry);
}

} // namespace fg
