#include "extras/extras.hpp"

#include "extras/activity_panel.hpp"
#include "extras/area_page.hpp"
#include "extras/pronunciation.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"
#include "extras/visit_menu.hpp"

namespace fg {

void registerExtras(Registry& registry)
{
    registerVisitMenus(registry);
    registerAreaPages(registry);
    registerPullOutPanels(registry);
    registerTextScrollers(registry);
    registerPronunciationPages(registry);
    registerActivityPanels(registry);
}

} // namespace fg
