/*
 * Registers the link clips, area pages, pull-out panels and text scrollers with one registry in a
 * single call.
 */
#include "extras/extras.hpp"

#include "extras/area_page.hpp"
#include "extras/link_clips.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"

namespace fg {

void registerExtras(Registry& registry)
{
    registerChoiceClips(registry, kLinkClipRows);
    registerAreaPages(registry);
    registerPullOutPanels(registry);
    registerTextScrollers(registry);
}

} // namespace fg
