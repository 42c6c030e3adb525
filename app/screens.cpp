/*
 * Builds the table that says what happens on each screen of the app: its label, its frame, whether
 * sounds are silenced, whether the root stops, and what is attached to its buttons and scrolled
 * content. Short helpers wrap the common attachments, and four row builders, screen, species, area
 * and activity, fix the flags that a kind of screen shares. makeTable lists the rows through them,
 * and screenTable builds that list once and hands out the same one from then on. The rows only
 * describe actions; nothing is wired here.
 */
#include "app/app_root.hpp"

namespace fg {

namespace {

using S = AppRootScrollers;

// The carnivore, duck and Visit lists ease more slowly than every other content.
constexpr std::int32_t kSlowEase = 10;

// Pairs a button with the label it opens. The same button name may stand in several rows with
// different targets: LTSalBtn opens SalamanderPages on SalamanderMenu, Cottontail on RabbitMenu
// and Whitetail on UngulateMenu, so a name has to be read together with its row.
Attachment go(std::string_view button, ScreenLabel label)
{
    return act::GoTo{button, label};
}
// Carries no label, since the type of the attachment already fixes the destination. The two
// pronunciation guides use it on their first page, where other screens name a label through go.
Attachment toFrame1(std::string_view button)
{
    return act::GoToFrame1{button};
}
// state is a pointer to member, so a row names which scroller of AppRootScrollers to use without
// needing an instance while the table is built. The twelve scrolled screens each name a different
// one. upper and lower are neighbours of the same type, so a swap would compile; in each row upper
// is the larger, as with 175 and -700 on BirdMenuB.
Attachment scroll(
    std::string_view content, DragScroller S::*state, std::int32_t ease, std::int32_t upper, std::int32_t lower)
{
    // The content name is separate from the screen label even where both read the same, as on
    // DuckMenu.
    return act::Scroll{content, {state, ease, upper, lower}};
}

// The small class buttons of the class menus always lead to the same class.
Attachment toAmphibians()
{
    // Used by the four class menus other than AmphibianMenu, so a renamed button or label is
    // changed here once.
    return go("SmlGoToAmphibianBtn", "AmphibianMenu");
}
// A class menu leaves out the helper for its own class: ReptileMenu attaches the other four and
// not this one.
Attachment toReptiles()
{
    return go("SmlGoToReptileBtn", "ReptileMenu");
}
Attachment toFish()
{
    return go("SmlGoToFishBtn", "FishMenu");
}
Attachment toBirds()
{
    // The target is BirdMenuB, the row at frame 30, and the spelling has to follow that label.
    return go("SmlGoToBirdBtn", "BirdMenuB");
}
Attachment toMammals()
{
    // MammalMenu sits at frame 36, but the helper knows only the label, so a new frame number in
    // the table does not touch it.
    return go("SmlGoToMammalBtn", "MammalMenu");
}

// A screen whose script stops the root and, where asked, every sound, then attaches in order.
ScreenRow screen(ScreenLabel label, int frame, bool silence, std::vector<Attachment> attachments = {})
{
    // The literal true is the flag that stops the root, so a row made here always stops it.
    // attachments is taken by value and moved into the row, which saves a second copy, and it
    // defaults to empty for screens such as SnakeMenu, whose choices are in the menu clip lists
    // instead.
    return {label, frame, silence, true, std::move(attachments)};
}
// The species screens only stop the root, and on most bird groups silence it.
ScreenRow species(ScreenLabel label, int frame, bool silence)
{
    // The empty list means that nothing is attached from here: Mallard becomes frame 155 with no
    // silencing, a stop and no buttons.
    return {label, frame, silence, true, {}};
}
// The area screens neither stop the root nor silence it: their pages do that.
ScreenRow area(ScreenLabel label, int frame)
{
    // Both flags are false, first silence and then stop. Each area gets the same two ways back, to
    // MitigationMenu and to MitigationLocator; only label and frame differ. The number in a label
    // does not give the frame order: LFR4 is at 366 and LFR1 at 370.
    return {
        label, frame, false, false, {go("MitMenuRtn_btn", "MitigationMenu"), go("MitMapRtn_btn", "MitigationLocator")}};
}
// Builds the six activity screens, which differ only in label, frame, panel, scroller and bounds.
// Silencing and kEase are fixed here, so an activity that needs another ease has to be written
// with screen and scroll directly.
ScreenRow activity(ScreenLabel label, int frame, std::string_view panel, DragScroller S::*state, std::int32_t upper,
    std::int32_t lower)
{
    // MitMenuRtn_btn goes to Activities here but to MitigationMenu on the area screens. For Count
    // the result is frame 441, silenced and stopped, with the return attached first and then
    // SpeciesCount scrolled between 200 and -1200.
    return screen(label, frame, true, {go("MitMenuRtn_btn", "Activities"), scroll(panel, state, kEase, upper, lower)});
}

// Names for the silence argument of the row builders. kQuiet is false and leaves sounds as they
// are; it does not mute anything.
constexpr bool kQuiet = false;
constexpr bool kSilence = true;

// A new screen needs a row with its own label and frame, and a button whose target is spelled like
// that label. The button may be attached in another row here or stand in the lists of the menu
// clips: Bullsnake at frame 76 is opened from the snake list, WesternSkink at frame 84 from the
// LizardMenu row.
std::vector<ScreenRow> makeTable()
{
    // Rows run in rising frame order with no frame used twice, which keeps a menu next to its
    // species: HawkMenu at 203 is followed by its six at 204 to 209. The numbers have gaps, such
    // as 136 to 151, so the position of a row in the list is not its frame. Braced initialisation
    // copies each row into the vector, a cost paid once because of how screenTable holds the
    // result.
    std::vector<ScreenRow> t = {
        // Start and field guide.
        screen("", 1, kQuiet, {act::HomePage{"GoToVTRC"}, act::HideOptions{kOptionsPanel}, act::MenuKey{}}),
        screen("StartMenu2", 3, kQuiet, {act::HomePage{"GoToVTRC"}}),
        screen(
            "FieldGuideMenu", 9, kQuiet, {go("GoToClimateChng", "ClimateChange"), go("GoToRiparian", "RiparianAreas")}),

        // Class menus: each wires the four other classes.
        screen("AmphibianMenu", 15, kSilence, {toReptiles(), toFish(), toBirds(), toMammals()}),
        screen("ReptileMenu", 20, kSilence, {toAmphibians(), toFish(), toBirds(), toMammals()}),
        screen("FishMenu", 25, kSilence, {toReptiles(), toBirds(), toAmphibians(), toMammals()}),
        screen("BirdMenuB", 30, kSilence,
            {scroll("BirdMenuScroller", &S::scrollBrd, kEase, 175, -700), toReptiles(), toFish(), toAmphibians(),
                toMammals()}),
        screen("MammalMenu", 36, kSilence, {toReptiles(), toFish(), toBirds(), toAmphibians()}),

        // Amphibians.
        screen("SalamanderMenu", 53, kSilence, {go("LTSalBtn", "SalamanderPages")}),
        species("SalamanderPages", 54, kQuiet),
        screen("FrogMenu", 55, kSilence),
        species("WesternToad", 56, kQuiet),
        species("LeopardFrog", 57, kQuiet),
        species("SpottedFrog", 58, kQuiet),
        species("ChorusFrog", 59, kQuiet),
        species("TailedFrog", 60, kQuiet),
        species("BullFrog", 61, kQuiet),

        // Reptiles.
        screen("SnakeMenu", 71, kSilence),
        species("WesternGarter", 72, kQuiet),
        species("CommonGarter", 73, kQuiet),
        species("EasternRacer", 74, kQuiet),
        species("RubberBoa", 75, kQuiet),
        species("Bullsnake", 76, kQuiet),
        species("Rattlesnake", 77, kQuiet),
        screen("TurtleMenu", 80, kSilence, {go("WPTurtBtn", "WesternPaintedTurtle")}),
        species("WesternPaintedTurtle", 81, kQuiet),
        screen("LizardMenu", 83, kSilence,
            {go("WesternSkinkBtn", "WesternSkink"), go("AlligatorLizardBtn", "NorthernAlligatorLizard"),
                go("FenceLizardBtn", "WesternFenceLizard")}),
        species("WesternSkink", 84, kQuiet),
        species("NorthernAlligatorLizard", 85, kQuiet),
        species("WesternFenceLizard", 86, kQuiet),

        // Mammals.
        screen("RodentsMenu", 89, kSilence, {scroll("rodentMenu", &S::scrollRod, kEase, 220, -300)}),
        species("HouseMousePages", 90, kQuiet),
        species("DeerMousePages", 91, kQuiet),
        species("MeadowVolePages", 92, kQuiet),
        species("WaterVolePages", 93, kQuiet),
        species("MuskratPages", 94, kQuiet),
        species("BeaverPages", 95, kQuiet),
        species("RedSquirrelPages", 96, kQuiet),
        species("YellowPineChipPages", 97, kQuiet),
        species("NoFlyingSquirrelPages", 98, kQuiet),
        species("GrndSquirrelPages", 99, kQuiet),
        screen("BatMenu", 103, kSilence),
        species("TownsendBigEaredBatPages", 104, kQuiet),
        species("LongEaredMyotis", 105, kQuiet),
        species("NorthernWaterShrew", 106, kQuiet),
        screen("RabbitMenu", 110, kSilence, {go("LTSalBtn", "Cottontail")}),
        species("Cottontail", 111, kQuiet),
        screen("UngulateMenu", 114, kSilence,
            {go("LTSalBtn", "Whitetail"), go("LTSalBtn2", "MuleDeer"), go("LTSalBtn3", "Elk"), go("LTSalBtn4", "Moose"),
                go("LTSalBtn5", "Bighorn")}),
        species("Whitetail", 115, kQuiet),
        species("MuleDeer", 116, kQuiet),
        species("Elk", 117, kQuiet),
        species("Moose", 118, kQuiet),
        species("Bighorn", 119, kQuiet),
        screen("CarnivoreMenu", 123, kSilence, {scroll("carnivoreMenu", &S::scroll, kSlowEase, 250, -400)}),
        species("CoyotePages", 124, kQuiet),
        species("RedFoxPages", 125, kQuiet),
        species("GrizzlyBearPages", 126, kQuiet),
        species("BlackBearPages", 127, kQuiet),
        species("ShortTailedWeaselPages", 128, kQuiet),
        species("MinkPages", 129, kQuiet),
        species("LongTailedWeaselPages", 130, kQuiet),
        species("SkunkPages", 131, kQuiet),
        species("OtterPages", 132, kQuiet),
        species("BobcatPages", 133, kQuiet),
        species("MountainLionPages", 134, kQuiet),
        species("RaccoonPages", 135, kQuiet),
        species("Wolf", 136, kQuiet),

        // Birds. The duck pages silence themselves; every other bird screen silences on arrival too.
        screen("DuckMenu", 151, kSilence, {scroll("DuckMenu", &S::scrollDuck, kSlowEase, 250, -550)}),
        species("TundraSwan", 152, kQuiet),
        species("Trumpeter", 153, kQuiet),
        species("CanadaGoose", 154, kQuiet),
        species("Mallard", 155, kQuiet),
        species("BWTeal", 156, kQuiet),
        species("Shoveler", 157, kQuiet),
        species("Widgeon", 158, kQuiet),
        species("Bufflehead", 159, kQuiet),
        species("WoodDuck", 160, kQuiet),
        species("Pintail", 161, kQuiet),
        species("CinnamonTeal", 162, kQuiet),
        species("Gadwall", 163, kQuiet),
        species("Canvasback", 164, kQuiet),
        species("Merganser", 165, kQuiet),
        screen("LoonMenu", 174, kSilence, {go("CoyoteChoiceBtn", "Loon")}),
        species("Loon", 175, kSilence),
        screen("SandpiperMenu", 177, kSilence,
            {go("SandpiperChoiceBtn", "Sandpiper"), go("GTSnipe", "Snipe"), go("GTCurlew", "Curlew"),
                go("GTKilldeer", "Killdeer")}),
        species("Sandpiper", 178, kSilence),
        species("Snipe", 179, kSilence),
        species("Curlew", 180, kSilence),
        species("Killdeer", 181, kSilence),
        screen("RailMenu", 184, kSilence, {go("CootChoiceBtn", "Coot")}),
        species("Coot", 185, kSilence),
        screen("GullMenu", 189, kSilence,
            {go("RingbilledChoiceBtn", "RingBilledGull"), go("CaliforniaGullChoiceBtn", "CaliforniaGull")}),
        species("RingBilledGull", 190, kSilence),
        species("CaliforniaGull", 191, kSilence),
        screen("HeronMenu", 195, kSilence,
            {go("HeronChoiceBtn", "GreatBlueHeron"), go("PelicanChoiceBtn", "Pelican"),
                go("CormorantChoiceBtn", "Cormorant")}),
        species("GreatBlueHeron", 196, kSilence),
        species("Pelican", 197, kSilence),
        species("Cormorant", 198, kSilence),
        screen("HawkMenu", 203, kSilence,
            {go("OspreyChoiceBtn", "Osprey"), go("BaldEagleChoiceBtn", "Eagle"), go("HarrierChoiceBtn", "Harrier"),
                go("RedtailChoiceBtn", "Redtail"), go("PrairieFalconChoiceBtn", "Prairie"),
                go("PeregrineChoiceBtn", "Peregrine")}),
        species("Osprey", 204, kSilence),
        species("Eagle", 205, kSilence),
        species("Harrier", 206, kSilence),
        species("Redtail", 207, kSilence),
        species("Prairie", 208, kSilence),
        species("Peregrine", 209, kSilence),
        screen("OwlMenu", 214, kSilence,
            {go("GHOwlChoiceBtn", "GHOwl"), go("LongEaredOwlChoiceBtn", "LEOwl"),
                go("ShortEaredOwlChoiceBtn", "Short-Ear"), go("PygmyOwlChoiceBtn", "Pygmy"),
                go("ScreechOwlChoiceBtn", "Screech")}),
        species("GHOwl", 215, kSilence),
        species("LEOwl", 216, kSilence),
        species("Short-Ear", 217, kSilence),
        species("Pygmy", 218, kSilence),
        species("Screech", 219, kSilence),
        screen("GrouseMenu", 222, kSilence, {go("RuffedGrouseChoiceBtn", "RuffedGrouse")}),
        species("RuffedGrouse", 223, kSilence),
        screen("WoodpeckerMenu", 226, kSilence,
            {go("SapsuckerChoiceBtn", "Sapsucker"), go("DownyChoiceBtn", "Downy"), go("HairyChoiceBtn", "Hairy"),
                go("FlickerChoiceBtn", "Flicker"), go("PileatedChoiceBtn", "Pileated")}),
        species("Sapsucker", 227, kSilence),
        species("Downy", 228, kSilence),
        species("Hairy", 229, kSilence),
        species("Flicker", 230, kSilence),
        species("Pileated", 231, kSilence),
        screen("KingfisherMenu", 235, kSilence, {go("SapsuckerChoiceBtn", "Kingfisher")}),
        species("Kingfisher", 236, kSilence),
        screen("SongbirdMenu", 239, kSilence, {scroll("SongBirdMenuScroller", &S::scrollSngBrd, kEase, 220, -1500)}),
        species("WillowFlycatcher", 240, kSilence),
        species("EasternKingbird", 241, kSilence),
        species("TreeSwallow", 242, kSilence),
        species("BankSwallow", 243, kSilence),
        species("CliffSwallow", 244, kSilence),
        species("RoughWingedSwallow", 245, kSilence),
        species("VioletGreenSwallow", 246, kSilence),
        species("BlackCappedChickadee", 247, kSilence),
        species("HouseWren", 248, kSilence),
        species("CanyonWren", 249, kSilence),
        species("Swainson'sThrush", 250, kSilence),
        species("TownsendsSolitaire", 251, kSilence),
        species("GrayCatbird", 252, kSilence),
        species("Cowbird", 253, kSilence),
        species("Oriole", 254, kSilence),
        species("Goldfinch", 255, kSilence),
        species("Dipper", 256, kSilence),
        species("Waxwing", 257, kSilence),
        species("Warbler", 258, kSilence),
        species("Redwing", 259, kSilence),
        species("Yellowheaded", 260, kSilence),
        screen("JayMenu", 268, kSilence),
        species("Crow", 269, kSilence),
        species("Magpie", 270, kSilence),
        species("Nutcracker", 271, kSilence),
        species("Raven", 272, kSilence),

        // Fish.
        screen("SalmonMenu", 299, kSilence),
        species("BullTrout", 302, kQuiet),
        species("WCT", 303, kQuiet),
        species("MountainWF", 304, kQuiet),
        species("BrookTrout", 305, kQuiet),
        species("BrownTrout", 306, kQuiet),
        species("Rainbow", 307, kQuiet),
        screen("MinnowMenu", 312, kSilence),
        species("NorthernPikeminnow", 313, kQuiet),
        species("LongnoseDace", 314, kQuiet),
        species("RedsideShiner", 315, kQuiet),
        screen("SuckerMenu", 318, kSilence),
        species("LongnoseSucker", 319, kQuiet),
        species("LargescaleSucker", 320, kQuiet),
        screen("SculpinMenu", 322, kSilence),
        species("SlimySculpin", 323, kQuiet),
        screen("PikeBassMenu", 327, kSilence, {go("PikeChoiceBtn", "Pike"), go("BassChoiceBtn", "Bass")}),
        species("Pike", 328, kQuiet),
        species("Bass", 329, kQuiet),

        // Branch screens.
        screen("CulturalNotes", 340, kQuiet, {go("ReturnToStart", "StartMenu2")}),
        screen("ClimateChange", 343, kQuiet, {go("ReturnToStart", "FieldGuideMenu")}),
        screen("RiparianAreas", 346, kQuiet, {go("ReturnToStart", "FieldGuideMenu")}),
        screen("MitigationMenu", 359, kSilence,
            {scroll("MitigationMenu", &S::scroll3, kSlowEase, 300, -300), go(kCoverRtn, "StartMenu2")}),
        screen("MitigationLocator", 360, kQuiet, {go("MitMenuRtn_btn", "MitigationMenu")}),
        area("LLB1", 364),
        area("LLB2", 365),
        area("LFR4", 366),
        area("LFR5", 367),
        area("LFR3", 368),
        area("LFR2", 369),
        area("LFR1", 370),
        // Page 2 of each guide keeps page 1's return, the same object across both frames.
        screen("TovashPronounce1", 383, kQuiet, {toFrame1(kCoverRtn)}),
        screen("TovashPronounce2", 384, kQuiet),
        screen("HedrPronounce1", 388, kQuiet, {toFrame1(kCoverRtn)}),
        screen("HedrPronounce2", 389, kQuiet),
        screen("Observation", 421, kSilence,
            {go(kCoverRtn, "StartMenu2"), act::WebMap{"maps_btn"}, act::ReportForm{"Observ_btn"}}),
        screen("Activities", 439, kSilence,
            {go("Count", "Count"), go("Tracks", "Tracks"), go("Adopt", "Adopt"), go("Tovash", "Tovash"),
                go(kCoverRtn, "StartMenu2"), go("Journal", "Journal"), go("Fun", "Fun")}),
        activity("Count", 441, "SpeciesCount", &S::scrollllb1a, 200, -1200),
        activity("Tracks", 442, "TrackID", &S::scrollTrack, 200, -950),
        activity("Adopt", 443, "AdoptArea", &S::scrollAdopt, 300, -750),
        activity("Tovash", 444, "LearnTovash", &S::scrollTovash, 300, -750),
        activity("Journal", 445, "WriteJournal", &S::scrollJournal, 300, -1500),
        activity("Fun", 446, "HaveFun", &S::scrollFun, 300, -1000),
    };
    return t;
}

} // namespace

// Callers share one read-only table, so references to its rows stay valid until the program's
// static objects are destroyed.
const std::vector<ScreenRow>& screenTable()
{
    // A static local is filled on the first call and not again, so code that asks for the table
    // while other globals are still being set up gets a complete one.
    static const std::vector<ScreenRow> table = makeTable();
    return table;
}

} // namespace fg
