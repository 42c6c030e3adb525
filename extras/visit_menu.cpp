#include "extras/visit_menu.hpp"

#include "extras/link_clip.hpp"

namespace fg {

namespace {

constexpr Choice kVisitList[] = {
    {"Locator", "MitigationLocator"},
    {"LLB1", "LLB1"},
    {"LLB2", "LLB2"},
    {"LFR4", "LFR4"},
    {"LFR5", "LFR5"},
    {"LFR3", "LFR3"},
    {"LFR2", "LFR2"},
    {"LFR1", "LFR1"},
};

// The map's button for the first area carries a name of its own; the others are named after their areas.
constexpr Choice kLocatorMap[] = {
    {"LLB1mapbtn", "LLB1"},
    {"LLB2", "LLB2"},
    {"LFR4", "LFR4"},
    {"LFR5", "LFR5"},
    {"LFR3", "LFR3"},
    {"LFR1", "LFR1"},
    {"LFR2", "LFR2"},
};

constexpr LinkClipRow kVisitMenus[] = {
    {"MenuMainMitigation_1318", kVisitList},
    {"LocatorMap_mc_1330", kLocatorMap},
};

} // namespace

void registerVisitMenus(Registry& registry)
{
    registerLinkClips(registry, kVisitMenus);
}

} // namespace fg
