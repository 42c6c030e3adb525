// The bird pages through the real app: every bird choice opens its page on the overview, the return leads back to
// the menu that offered it, descriptions and statuses settle within their bounds, calls stop at a tab change, and
// sounds stop on arrival as each group's screens say.
#include "app_harness.hpp"

#include "guide/guide.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fg::testing {
namespace {

// Every bird screen, the menu that offers it and the choice that leads there, in the order of the menus.
struct BirdScreen {
    std::string screen;
    std::string menu;
    std::string choice;
};

const std::vector<BirdScreen> kBirdScreens = {
    {"TundraSwan", "DuckMenu", "CoyoteChoiceBtn"},
    {"Trumpeter", "DuckMenu", "RedFoxBtn"},
    {"CanadaGoose", "DuckMenu", "BlackBearBtn"},
    {"Mallard", "DuckMenu", "GrizzlyBearBtn"},
    {"BWTeal", "DuckMenu", "STWeaselBtn"},
    {"Shoveler", "DuckMenu", "ShovBtn"},
    {"Widgeon", "DuckMenu", "GTMinkBtn"},
    {"Bufflehead", "DuckMenu", "Martenbtn"},
    {"WoodDuck", "DuckMenu", "SkunkBtn"},
    {"Pintail", "DuckMenu", "otterbtn"},
    {"CinnamonTeal", "DuckMenu", "bobcatbtn"},
    {"Gadwall", "DuckMenu", "Lionbtn"},
    {"Canvasback", "DuckMenu", "Raccoonbtn"},
    {"Merganser", "DuckMenu", "Merganserbtn"},
    {"Loon", "LoonMenu", "CoyoteChoiceBtn"},
    {"Sandpiper", "SandpiperMenu", "SandpiperChoiceBtn"},
    {"Snipe", "SandpiperMenu", "GTSnipe"},
    {"Curlew", "SandpiperMenu", "GTCurlew"},
    {"Killdeer", "SandpiperMenu", "GTKilldeer"},
    {"Coot", "RailMenu", "CootChoiceBtn"},
    {"RingBilledGull", "GullMenu", "RingbilledChoiceBtn"},
    {"CaliforniaGull", "GullMenu", "CaliforniaGullChoiceBtn"},
    {"GreatBlueHeron", "HeronMenu", "HeronChoiceBtn"},
    {"Pelican", "HeronMenu", "PelicanChoiceBtn"},
    {"Cormorant", "HeronMenu", "CormorantChoiceBtn"},
    {"Osprey", "HawkMenu", "OspreyChoiceBtn"},
    {"Eagle", "HawkMenu", "BaldEagleChoiceBtn"},
    {"Harrier", "HawkMenu", "HarrierChoiceBtn"},
    {"Redtail", "HawkMenu", "RedtailChoiceBtn"},
    {"Prairie", "HawkMenu", "PrairieFalconChoiceBtn"},
    {"Peregrine", "HawkMenu", "PeregrineChoiceBtn"},
    {"GHOwl", "OwlMenu", "GHOwlChoiceBtn"},
    {"LEOwl", "OwlMenu", "LongEaredOwlChoiceBtn"},
    {"Short-Ear", "OwlMenu", "ShortEaredOwlChoiceBtn"},
    {"Pygmy", "OwlMenu", "PygmyOwlChoiceBtn"},
    {"Screech", "OwlMenu", "ScreechOwlChoiceBtn"},
    {"RuffedGrouse", "GrouseMenu", "RuffedGrouseChoiceBtn"},
    {"Sapsucker", "WoodpeckerMenu", "SapsuckerChoiceBtn"},
    {"Downy", "WoodpeckerMenu", "DownyChoiceBtn"},
    {"Hairy", "WoodpeckerMenu", "HairyChoiceBtn"},
    {"Flicker", "WoodpeckerMenu", "FlickerChoiceBtn"},
    {"Pileated", "WoodpeckerMenu", "PileatedChoiceBtn"},
    {"Kingfisher", "KingfisherMenu", "SapsuckerChoiceBtn"},
    {"WillowFlycatcher", "SongbirdMenu", "GTFlycatcher"},
    {"EasternKingbird", "SongbirdMenu", "GTEastKingbird"},
    {"TreeSwallow", "SongbirdMenu", "GTTreeSwallow"},
    {"BankSwallow", "SongbirdMenu", "GTBankSwallow"},
    {"CliffSwallow", "SongbirdMenu", "GTCliffSwallow"},
    {"RoughWingedSwallow", "SongbirdMenu", "GTRWSwallow"},
    {"VioletGreenSwallow", "SongbirdMenu", "GTVGSwallow"},
    {"BlackCappedChickadee", "SongbirdMenu", "GTBCChickadee"},
    {"HouseWren", "SongbirdMenu", "GTHouseWren"},
    {"CanyonWren", "SongbirdMenu", "GTCanyonWren"},
    {"Swainson'sThrush", "SongbirdMenu", "GTSwainsonThursh"},
    {"TownsendsSolitaire", "SongbirdMenu", "GTSolitare"},
    {"GrayCatbird", "SongbirdMenu", "GTCatbird"},
    {"Cowbird", "SongbirdMenu", "GTCowbird"},
    {"Oriole", "SongbirdMenu", "GTOriole"},
    {"Goldfinch", "SongbirdMenu", "GTGoldfinch"},
    {"Dipper", "SongbirdMenu", "GTDipper"},
    {"Waxwing", "SongbirdMenu", "GTWaxwing"},
    {"Warbler", "SongbirdMenu", "GTYellowWarbler"},
    {"Redwing", "SongbirdMenu", "GTRWBlackbird"},
    {"Yellowheaded", "SongbirdMenu", "GTYHBlackbird"},
    {"Crow", "JayMenu", "GTCrowBtn"},
    {"Magpie", "JayMenu", "GTMagpieBtn"},
    {"Nutcracker", "JayMenu", "GTNutcrackerBtn"},
    {"Raven", "JayMenu", "GTRavenBtn"},
};

// The screens whose page has no class of its own, and the class each binds under.
const std::map<std::string, std::string> kClasslessPages = {{"WoodDuck", "WoodDuckPage"},
    {"RoughWingedSwallow", "RoughWingedSwallowPage"}, {"HouseWren", "HouseWrenPage"}, {"CanyonWren", "CanyonWrenPage"},
    {"Swainson'sThrush", "SwainsonsThrushPage"}, {"Cowbird", "CowbirdPage"}, {"Oriole", "OriolePage"},
    {"Redwing", "RedwingPage"}};

std::vector<const SpeciesPageRow*> allRows()
{
    std::vector<const SpeciesPageRow*> rows;
    for (std::span<const SpeciesPageRow> table : kBirdPageTables.pages) {
        for (const SpeciesPageRow& row : table) {
            rows.push_back(&row);
        }
    }
    return rows;
}

const SpeciesPageRow& rowOf(const std::string& screen)
{
    for (const SpeciesPageRow* row : allRows()) {
        if (row->screen == screen) {
            return *row;
        }
    }
    throw std::out_of_range("no bird row for " + screen);
}

bool isDuckScreen(const BirdScreen& s)
{
    return s.menu == "DuckMenu";
}

void collect(DisplayObject& object, std::vector<DisplayObject*>& out)
{
    out.push_back(&object);
    if (auto* clip = object.as<Clip>()) {
        for (const auto& child : clip->children()) {
            collect(*child, out);
        }
    }
}

std::vector<DisplayObject*> everything(App& app)
{
    std::vector<DisplayObject*> out;
    collect(app.stage().root(), out);
    return out;
}

Clip* clipOfClass(App& app, std::string_view className)
{
    for (DisplayObject* o : everything(app)) {
        if (o->kind() == ObjectKind::Clip && o->symbol().className == className) {
            return o->as<Clip>();
        }
    }
    return nullptr;
}

int panelsOnDisplay(App& app)
{
    int n = 0;
    for (DisplayObject* o : everything(app)) {
        for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
            n += o->symbol().className == panel.panelClass ? 1 : 0;
        }
    }
    return n;
}

DisplayObject* descendant(const Clip& clip, std::string_view name)
{
    for (const auto& child : clip.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (const auto* inner = child->as<Clip>()) {
            if (DisplayObject* found = descendant(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Arrives on the group menu from the bird class menu, then takes the screen's choice.
void choose(App& app, const BirdScreen& s)
{
    app.show("BirdMenuB");
    app.show(s.menu);
    app.clickReachable("//" + s.choice);
}

// The page shown on a bird screen, reached through its menu.
Clip* openPage(App& app, const BirdScreen& s)
{
    choose(app, s);
    EXPECT_EQ(app.screen(), s.screen);
    Clip* page = clipOfClass(app, rowOf(s.screen).pageClass);
    EXPECT_NE(page, nullptr) << "no page of class " << rowOf(s.screen).pageClass << " on " << s.screen;
    return page;
}

bool within(const DisplayObject* hit, const DisplayObject& content)
{
    for (const DisplayObject* o = hit; o != nullptr; o = o->parent()) {
        if (o == &content) {
            return true;
        }
    }
    return false;
}

// The longest vertical stretch of stage points where a press lands on the content: x, top and bottom.
struct Grip {
    double x = 0, top = 0, bottom = 0;
    [[nodiscard]] double span() const { return bottom - top; }
};

Grip gripOf(App& app, const DisplayObject& content)
{
    const Rect area = app.stage().visibleHitArea(content);
    Grip best;
    for (double fx : {0.5, 0.3, 0.7, 0.15, 0.85}) {
        const double x = area.x + area.w * fx;
        double top = -1;
        double bottom = -1;
        for (double y = area.y + 4; y < area.y + area.h - 4; y += 8) {
            if (within(app.stage().hitTest(x, y).get(), content)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (bottom - top > best.span()) {
            best = {x, top, bottom};
        }
    }
    return best;
}

// Presses on the content and moves the finger by dy, holding it until the content has caught up; the
// finger stays down.
void holdAndMove(App& app, const Grip& grip, double dy)
{
    const double from = dy < 0 ? grip.bottom : grip.top;
    app.stage().pointerMove(grip.x, from);
    app.stage().pointerDown(grip.x, from);
    for (int i = 1; i <= 10; ++i) {
        app.stage().pointerMove(grip.x, from + dy * i / 10);
        app.stage().tick();
    }
    for (int i = 0; i < 80; ++i) {
        app.stage().tick();
    }
}

void letGo(App& app, int settleTicks)
{
    app.stage().pointerUp(app.stage().pointerX(), app.stage().pointerY());
    for (int i = 0; i < settleTicks; ++i) {
        app.stage().tick();
    }
}

// Drags the content in one direction until the held finger has taken it past the bound, then lets go: it follows
// the finger beyond the bound and eases back onto it.
void expectEasesBackTo(App& app, DisplayObject& content, double bound, double direction)
{
    for (int drags = 0; drags < 20; ++drags) {
        const Grip grip = gripOf(app, content);
        ASSERT_GT(grip.span(), 40) << "too little of " << content.name() << " takes a press";
        const double reach = grip.span() - 8;
        holdAndMove(app, grip, direction * reach);
        if ((content.y() - bound) * direction > std::min(100.0, reach / 2)) {
            letGo(app, 150);
            EXPECT_NEAR(content.y(), bound, 0.5) << content.name() << " eases back to " << bound;
            return;
        }
        letGo(app, 10);
    }
    ADD_FAILURE() << content.name() << " was never dragged past " << bound;
}

// Resting at its lower bound, the content shows its end at the foot of what its holder shows: a bound that
// disagrees with the content would hide the end or show an empty foot.
void expectEndShowsAtTheFoot(App& app, const DisplayObject& content)
{
    const Rect shown = app.stage().visibleHitArea(*content.parent());
    const Rect own = content.localBounds();
    const double end = content.globalY() + own.y + own.h;
    EXPECT_LE(end, shown.y + shown.h + 0.5) << content.name() << " hides its end";
    EXPECT_GE(end, shown.y + shown.h - 50) << content.name() << " leaves an empty foot";
}

void expectSettlesWithinBounds(App& app, DisplayObject& content, double upper, double lower)
{
    expectEasesBackTo(app, content, upper, 1);
    expectEasesBackTo(app, content, lower, -1);
    expectEndShowsAtTheFoot(app, content);
}

bool silent(App& app)
{
    return app.run("sounds\n") == "sounds 0\n";
}

TEST(BirdPages, EveryBirdScreenHasOneRowThatReturnsToTheMenuOfferingIt)
{
    std::map<std::string, int> seen;
    for (const SpeciesPageRow* row : allRows()) {
        seen[std::string(row->screen)] += 1;
    }
    EXPECT_EQ(seen.size(), kBirdScreens.size());
    for (const BirdScreen& s : kBirdScreens) {
        SCOPED_TRACE(s.screen);
        EXPECT_EQ(seen[s.screen], 1);
        const SpeciesPageRow& row = rowOf(s.screen);
        EXPECT_EQ(row.returnLabel, s.menu);
        EXPECT_EQ(row.returnButton, "CarnivRtn_btn");
        EXPECT_EQ(row.trackLabel, "CoyoteTrack");
        if (kClasslessPages.count(s.screen) != 0) {
            EXPECT_EQ(row.pageClass, kClasslessPages.at(s.screen));
        }
    }
    std::set<std::string> panels;
    for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
        EXPECT_TRUE(panels.insert(std::string(panel.panelClass)).second) << panel.panelClass << " has two rows";
        EXPECT_EQ(seen[std::string(panel.screen)], 1) << panel.panelClass << " stands with no bird screen";
    }
}

// The class screens stop sounds on arrival and so does the page's overview; the duck screens leave it to the page.
// Each cultural panel created with the screen stops them once more.
TEST(BirdPages, EachChoiceOpensItsPageOnTheOverviewInSilence)
{
    for (const BirdScreen& s : kBirdScreens) {
        SCOPED_TRACE(s.screen);
        App app;
        app.show("BirdMenuB");
        app.show(s.menu);
        app.run("play\n");
        const int before = app.mixer().stopAllCount();
        app.clickReachable("//" + s.choice);
        ASSERT_EQ(app.screen(), s.screen);
        const Clip* page = clipOfClass(app, rowOf(s.screen).pageClass);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->currentFrame(), 1);
        EXPECT_EQ(page->currentLabel(), "Coyote");
        EXPECT_TRUE(silent(app));
        const int stops = app.mixer().stopAllCount() - before;
        EXPECT_EQ(stops, (isDuckScreen(s) ? 1 : 2) + panelsOnDisplay(app));
    }
}

TEST(BirdPages, EveryTabShowsItsFrameAndTheReturnLeadsToTheMenuFromTheLastFrame)
{
    for (const BirdScreen& s : kBirdScreens) {
        SCOPED_TRACE(s.screen);
        App app;
        Clip* page = openPage(app, s);
        ASSERT_NE(page, nullptr);
        const SpeciesPageRow& row = rowOf(s.screen);
        std::vector<std::string> tabs = {"CoyoteDesc", "CoyoteStatus", "Coyote"};
        if (row.frames == 4) {
            tabs.emplace_back("CoyoteTrack");
        }
        for (const std::string& tab : tabs) {
            app.click("//" + tab);
            EXPECT_EQ(page->currentLabel(), tab == "CoyoteTrack" ? std::string(row.trackLabel) : tab);
        }
        EXPECT_EQ(page->currentFrame(), row.frames);
        app.click("//" + std::string(row.returnButton));
        EXPECT_EQ(app.screen(), s.menu);

        // Chosen again, the page opens on its overview whatever it showed when it was left.
        app.clickReachable("//" + s.choice);
        const Clip* again = clipOfClass(app, row.pageClass);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->currentLabel(), "Coyote");
    }
}

TEST(BirdPages, DescriptionsAndStatusesSettleWithinTheirBoundsAfterDraggingPastThem)
{
    for (const BirdScreen& s : kBirdScreens) {
        SCOPED_TRACE(s.screen);
        const SpeciesPageRow& row = rowOf(s.screen);
        App app;
        Clip* page = openPage(app, s);
        ASSERT_NE(page, nullptr);

        app.click("//CoyoteDesc");
        DisplayObject* desc = page->child("CoyoteDescDrag");
        ASSERT_NE(desc, nullptr);
        expectSettlesWithinBounds(app, *desc, row.descUpper, row.descLower);

        app.click("//CoyoteStatus");
        if (row.status.scrolls()) {
            DisplayObject* status = page->child(row.status.content);
            ASSERT_NE(status, nullptr);
            expectSettlesWithinBounds(app, *status, row.status.upper, row.status.lower);
        } else if (DisplayObject* still = page->child("GrizzlyBearStatus")) {
            // A status that no scroller moves stays where it was placed, pressed and dragged or not.
            const double placed = still->y();
            const Grip grip = gripOf(app, *still);
            if (grip.span() > 0) {
                holdAndMove(app, grip, -std::max(grip.span(), 100.0));
                letGo(app, 30);
            }
            EXPECT_EQ(still->y(), placed);
        }
    }
}

// A call plays until the page shows another frame; dragging the description does not cut it.
TEST(BirdPages, ACallPlaysUntilATabChangesTheFrame)
{
    for (const BirdScreen& s : kBirdScreens) {
        SCOPED_TRACE(s.screen);
        const SpeciesPageRow& row = rowOf(s.screen);
        if (row.songButton.empty()) {
            continue;
        }
        App app;
        Clip* page = openPage(app, s);
        ASSERT_NE(page, nullptr);
        // The song button stands where the content places it: look for it on each frame in turn.
        std::string shownOn;
        for (const char* tab : {"Coyote", "CoyoteDesc", "CoyoteStatus", "CoyoteTrack"}) {
            if (std::string_view(tab) == "CoyoteTrack" && row.frames == 3) {
                break;
            }
            app.click(std::string("//") + tab);
            if (descendant(*page, row.songButton) != nullptr) {
                shownOn = tab;
                break;
            }
        }
        ASSERT_FALSE(shownOn.empty()) << "no " << row.songButton << " on any frame";
        app.click("//" + std::string(row.songButton));
        EXPECT_FALSE(silent(app)) << "the call plays";
        if (DisplayObject* desc = page->child("CoyoteDescDrag")) {
            holdAndMove(app, gripOf(app, *desc), -150);
            letGo(app, 10);
            EXPECT_FALSE(silent(app)) << "a drag does not cut the call";
        }
        // The tab of the frame already shown changes nothing; another one silences the call.
        app.click("//" + shownOn);
        EXPECT_FALSE(silent(app));
        app.click(shownOn == "Coyote" ? "//CoyoteDesc" : "//Coyote");
        EXPECT_TRUE(silent(app));
    }
}

// Each panel comes with its screen and settles within its own bounds.
TEST(BirdPanels, EachPanelSettlesWithinItsBounds)
{
    for (const CulturalPanelRow& panel : kBirdPageTables.panels) {
        const std::string screen(panel.screen);
        SCOPED_TRACE(screen);
        const auto it = std::find_if(
            kBirdScreens.begin(), kBirdScreens.end(), [&](const BirdScreen& s) { return s.screen == screen; });
        ASSERT_NE(it, kBirdScreens.end());
        App app;
        Clip* page = openPage(app, *it);
        ASSERT_NE(page, nullptr);
        // The panel stands with the page, on the frames the content gives it: look for it on each in turn.
        Clip* shown = clipOfClass(app, panel.panelClass);
        for (const char* tab : {"CoyoteDesc", "CoyoteStatus", "CoyoteTrack"}) {
            if (shown != nullptr) {
                break;
            }
            app.click(std::string("//") + tab);
            shown = clipOfClass(app, panel.panelClass);
        }
        ASSERT_NE(shown, nullptr) << "no " << panel.panelClass << " with " << screen;
        DisplayObject* names = shown->child("SalamCult");
        ASSERT_NE(names, nullptr);
        expectSettlesWithinBounds(app, *names, -250, panel.lower);
    }
}

// The widgeon's pull-out names stand with its page and stop no sound: the call plays on while they open and shut.
TEST(BirdPanels, TheWidgeonNamesOpenAndShutOverThePageWhileTheCallPlays)
{
    const auto widgeon = std::find_if(
        kBirdScreens.begin(), kBirdScreens.end(), [](const BirdScreen& s) { return s.screen == "Widgeon"; });
    App app;
    Clip* page = openPage(app, *widgeon);
    ASSERT_NE(page, nullptr);
    Clip* names = clipOfClass(app, "AmericanwidgeonNamesSlider_607");
    ASSERT_NE(names, nullptr);
    app.click("//CoyoteSong_btn");
    const int stops = app.mixer().stopAllCount();

    app.click("//NamesUp_btn");
    app.run("tick 21\n");
    EXPECT_EQ(names->currentFrame(), 22);
    EXPECT_FALSE(silent(app)) << "the call plays on while the names open";
    app.click("//DoneMenuLevel3_btn");
    app.run("tick 20\n");
    EXPECT_EQ(names->currentFrame(), 1);
    EXPECT_EQ(app.mixer().stopAllCount(), stops);
    EXPECT_EQ(page->currentLabel(), "Coyote");
    EXPECT_EQ(app.screen(), "Widgeon");
}

} // namespace
} // namespace fg::testing
