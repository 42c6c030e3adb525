#include "extras/link_clips.hpp"

namespace fg {

namespace {

// The Visit list and the locator map: two ways to the seven restoration areas.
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

// The three activity panels whose buttons cross-link into the other branches; the root scrolls every panel.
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

// Each pronunciation page's scrolled content: its words are its own buttons and sounds, and its `Pron` leads to the
// other page of the same guide.
constexpr Choice kToTovash2[] = {{"Pron", "TovashPronounce2"}};
constexpr Choice kToTovash1[] = {{"Pron", "TovashPronounce1"}};
constexpr Choice kToHedr2[] = {{"Pron", "HedrPronounce2"}};
constexpr Choice kToHedr1[] = {{"Pron", "HedrPronounce1"}};

// The cultural notes' links to the pronunciation guides, in their scrolled text.
constexpr Choice kCultureNoteLinks[] = {
    {"PronunTvs1", "TovashPronounce1"},
    {"PronunHedr1", "HedrPronounce1"},
};

constexpr ChoiceClipRow kLinkClips[] = {
    {"MenuMainMitigation_1318", kVisitList},
    {"LocatorMap_mc_1330", kLocatorMap},
    {"SpeciesCount_mc_1406", kSpeciesCount},
    {"TrackID_mc_1410", kTrackId},
    {"Tovash_mc_1416", kTovash},
    {"dragPronunciationDesc_mc_1383", kToTovash2},
    {"dragPronunciation2Desc_mc_1385", kToTovash1},
    {"dragHedrPronunciationDesc_mc_1387", kToHedr2},
    {"dragHedravanPronunciation2Desc_mc_1389", kToHedr1},
    {"CultureNoteSlider_1304", kCultureNoteLinks},
};

} // namespace

constexpr std::span<const ChoiceClipRow> kLinkClipRows = kLinkClips;

} // namespace fg
