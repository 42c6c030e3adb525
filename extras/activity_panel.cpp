#include "extras/activity_panel.hpp"

#include "extras/link_clip.hpp"

namespace fg {

namespace {

constexpr Choice kSpeciesCount[] = {
    {"restorationAreasBtn", "MitigationMenu"},
    {"ReportOb", "Observation"},
};
constexpr Choice kTrackId[] = {
    {"ReportOb", "Observation"},
    {"IdentifyOb", "FieldGuideMenu"},
};
// The language panel's CoyoteDesc button, copied from a species page, is left without a handler.
constexpr Choice kTovash[] = {
    {"LookUpId", "FieldGuideMenu"},
    {"Pronun", "TovashPronounce1"},
    {"PronunHedr", "HedrPronounce1"},
};

constexpr LinkClipRow kActivityPanels[] = {
    {"SpeciesCount_mc_1406", kSpeciesCount},
    {"TrackID_mc_1410", kTrackId},
    {"Tovash_mc_1416", kTovash},
};

} // namespace

void registerActivityPanels(Registry& registry)
{
    registerLinkClips(registry, kActivityPanels);
}

} // namespace fg
