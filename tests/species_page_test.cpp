// The species page template: what its rows allow, and the behaviour that every page shares, on the coyote page.
#include "page_harness.hpp"

#include "guide/guide.hpp"
#include "guide/pages/cultural_panel.hpp"
#include "guide/pages/page_tables.hpp"
#include "guide/pages/species_page.hpp"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>

namespace fg::test {
namespace {

// The valid row that the tests below start from. The tracks label after the last braces is left to
// its default; rows that need it blank spell out an empty string there.
constexpr SpeciesPageRow kGood{
    "GoodPages_mc_1", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, grizzlyStatus(-300, -800), {}};

// A panel stands with the page of one screen of its tables; a panel whose screen shows no page is a fault of
// the tables, refused when they are compiled.
TEST(SpeciesPageRows, APanelStandsWithAPageOfItsTables)
{
    static constexpr std::span<const SpeciesPageRow> kPages[] = {std::span(&kGood, 1)};
    static constexpr CulturalPanelRow kWithPage[] = {{"Panel_1", -900, "GoodPages"}};
    // The name lacks the final s of GoodPages, so it matches no screen in kPages. Both checks run
    // in the compiler: a wrong answer stops the build instead of failing the test.
    static constexpr CulturalPanelRow kAstray[] = {{"Panel_1", -900, "GoodPage"}};
    static_assert(tablesValid({kPages, kWithPage}));
    static_assert(!tablesValid({kPages, kAstray}));
}

TEST(SpeciesPageRows, ARowWithAProblemIsRefusedNamingWhatIsWrong)
{
    EXPECT_EQ(rowProblem(kGood), "");

    // The description's state is no status's.
    constexpr PageStatus badSuffix{"GrizzlyBearStatus", &PageScrollers::scroll2, -300, -800};
    // The upper bound has to be the larger number: -900 as upper with -800 as lower is refused,
    // where -300 with -800 in kGood passes.
    constexpr PageStatus badBounds = grizzlyStatus(-900, -800);
    // The closing true together with a null scroller is the pairing that gets refused.
    constexpr PageStatus stillButton{"GrizzlyBearStatus", nullptr, 0, 0, true};
    struct Case {
        SpeciesPageRow row;
        std::string problem;
    };
    // Each row carries a single fault, so the text looked for can come from one rule only. The
    // fourth, for example, has an upper bound of -3000 under a lower bound of -2900. A new rule in
    // rowProblem needs a row here that breaks that rule alone.
    const Case cases[] = {
        {{"", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, kNoStatus, {}}, "needs a class"},
        {{"P", "GoodPages", 5, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, kNoStatus, {}}, "3 or 4 frames"},
        {{"P", "GoodPages", 4, "coverRtn_btn", "CarnivoreMenu", -200, -2900, kNoStatus, {}}, "return button"},
        {{"P", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -3000, -2900, kNoStatus, {}}, "upper bound"},
        {{"P", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, badSuffix, {}}, "suffix"},
        {{"P", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, badBounds, {}}, "upper bound"},
        {{"P", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, kNoStatus, {}, ""}, "tracks frame"},
        {{"P", "GoodPages", 4, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, stillButton, {}}, "scrolled status"},
    };
    // Every fault is checked twice: rowProblem must name it, and registration must throw with the
    // same words.
    for (const auto& c : cases) {
        EXPECT_THAT(std::string(rowProblem(c.row)), ::testing::HasSubstr(c.problem));
        Registry registry;
        try {
            registerSpeciesPages(registry, std::span(&c.row, 1));
            // This records the failure without leaving the loop body, so the factory check below
            // still runs.
            ADD_FAILURE() << "accepted a row with: " << c.problem;
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.problem));
        }
        // A refused row must leave no factory behind, which holds only if the row is checked
        // before its class is entered.
        EXPECT_EQ(registry.factory(c.row.pageClass), nullptr) << "nothing half-registered";
    }
    // A three-frame page needs no tracks label.
    const SpeciesPageRow threeFrames{
        "P", "GoodPages", 3, "CarnivRtn_btn", "CarnivoreMenu", -200, -2900, kNoStatus, {}, ""};
    // The same empty label was refused above with four frames; with three there is no tracks frame
    // for it to name.
    EXPECT_EQ(rowProblem(threeFrames), "");

    // The limit itself is allowed: -250 passes, while -200 is refused with a message that states
    // the limit.
    EXPECT_EQ(panelProblem({"Panel_1", -250}), "");
    EXPECT_THAT(std::string(panelProblem({"Panel_1", -200})), ::testing::HasSubstr("-250"));
    EXPECT_THAT(std::string(panelProblem({"", -900})), ::testing::HasSubstr("class"));
}

TEST(SpeciesPageRows, TheTemplateNeedsItsLabelsTabsAndContentsOnTheirFrames)
{
    Registry registry;
    registerSpeciesPages(registry, std::span(&kGood, 1));
    // The needs are filed under the row's class, while the Coyote names come from the template and
    // are the same for every row. From the row come the return button, the frame count and the
    // status object on frame 3.
    const ClassNeeds& needs = registry.needs().at("GoodPages_mc_1");
    EXPECT_EQ(needs.minFrames, 4);
    std::vector<std::pair<std::string, int>> objects;
    for (const auto& o : needs.objects) {
        objects.emplace_back(o.path, o.frame);
    }
    // The match is exact in both directions, so an object added to the template's needs fails here
    // until it is listed with its frame.
    EXPECT_THAT(objects,
        ::testing::UnorderedElementsAre(::testing::Pair("CarnivRtn_btn", 1), ::testing::Pair("Coyote", 1),
            ::testing::Pair("CoyoteDesc", 1), ::testing::Pair("CoyoteStatus", 1), ::testing::Pair("CoyoteTrack", 1),
            ::testing::Pair("CoyoteDescDrag", 2), ::testing::Pair("GrizzlyBearStatus", 3)));
    std::vector<std::pair<std::string, int>> labels;
    for (const auto& l : needs.labels) {
        labels.emplace_back(l.label, l.frame);
    }
    EXPECT_THAT(labels,
        ::testing::UnorderedElementsAre(::testing::Pair("Coyote", 1), ::testing::Pair("CoyoteDesc", 2),
            ::testing::Pair("CoyoteStatus", 3), ::testing::Pair("CoyoteTrack", 4)));
}

// Each class's pages have one row a screen, each offered by a menu, and every choice on those menus but their
// return opens a page of that class.
TEST(SpeciesPageRows, EveryPageIsOfferedByAMenuAndEveryChoiceThereOpensAPageOfItsClass)
{
    App app;
    for (const PageTables* tables : kEveryClassPageTables) {
        std::set<std::string> screens;
        std::set<std::string> menus;
        for (const PageCase& c : pageCases(*tables)) {
            // The second member of insert's result is false when the screen is already in the set,
            // which is how a duplicate row shows.
            EXPECT_TRUE(screens.insert(c.screen).second) << c.screen << " has two rows";
            EXPECT_FALSE(c.menu.empty()) << "no menu offers " << c.screen;
            // Many pages can share a menu; the set makes sure that each menu is walked once.
            menus.insert(c.menu);
        }
        for (const std::string& menu : menus) {
            for (const Route& r : choicesOn(app, menu)) {
                EXPECT_TRUE(r.choice == kCoverRtn || screens.count(r.screen) != 0)
                    << r.choice << " on " << menu << " leads to " << r.screen << ", which has no page of its class";
            }
        }
    }
}

// The coyote page, opened from the carnivore list as a person opens it.
class CoyotePage : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so every test starts with its own app on
    // frame 1 and no scrolling left from another.
    void SetUp() override { open(app, pageCaseOf(pageCases(kMammalPageTables), "CoyotePages")); }
    App app;
};

TEST_F(CoyotePage, ATabOfTheFrameShownLeavesAMovingDescriptionEasing)
{
    app.click("//CoyoteDesc");
    // A quick sweep up, let go at once: the description is still on its way to where the finger left it.
    app.drag(240, 700, 300, {.steps = 5, .hold = 0, .settle = 0});
    // This is where the description stands at the moment of release, not where it will come to
    // rest. It moves up as y falls, so each later reading has to be smaller.
    const double target = app.object("//CoyoteDescDrag").y();
    app.run("tick 3\n");
    const double moving = app.object("//CoyoteDescDrag").y();
    EXPECT_LT(moving, target) << "still easing";
    // The tab's own frame is already showing, so this click must not run the frame's set-up. A
    // second set-up would drop the target, and the description would not travel the further 50
    // units checked below.
    app.click("//CoyoteDesc");
    app.run("tick 200\n");
    EXPECT_LT(app.object("//CoyoteDescDrag").y(), moving - 50) << "kept its target: the set-up did not run again";
}

TEST_F(CoyotePage, TheDescriptionShownAgainIsCreatedAfreshAtItsAuthoredPlace)
{
    app.click("//CoyoteDesc");
    sweep(app, "//CoyoteDescDrag", 240, 700, 300);
    // The description has to be well away from -200 before the frame changes, or finding it at
    // -200 later would prove nothing.
    EXPECT_LT(app.object("//CoyoteDescDrag").y(), -500);
    app.click("//CoyoteStatus");
    EXPECT_EQ(app.find("//CoyoteDescDrag"), nullptr) << "stands on frame 2 alone";
    app.click("//CoyoteDesc");
    EXPECT_EQ(app.object("//CoyoteDescDrag").y(), -200);
    // Sixty ticks without input give a leftover target time to move the description away from
    // -200.
    app.run("tick 60\n");
    EXPECT_EQ(app.object("//CoyoteDescDrag").y(), -200) << "no target or drag left over";
}

TEST_F(CoyotePage, FrameOneShownAgainAddsNoSecondHandler)
{
    // Each round comes back to frame 1 twice, so four rounds show it eight more times. A handler
    // added at every showing would make the count 9 instead of 1.
    for (int i = 0; i < 4; ++i) {
        app.click("//CoyoteStatus");
        app.click("//Coyote");
        app.click("//CoyoteTrack");
        app.click("//Coyote");
    }
    for (const char* name : {"CarnivRtn_btn", "Coyote", "CoyoteDesc", "CoyoteStatus", "CoyoteTrack"}) {
        EXPECT_EQ(app.object(std::string("//") + name).listenerCount(EventType::Click), 1) << name;
    }
    EXPECT_EQ(app.object("//CoyoteSong_btn").listenerCount(EventType::Click), 0) << "the call is the button's own";
}

TEST_F(CoyotePage, ThePagesReleaseHandlerGoesWithThePage)
{
    app.click("//CarnivRtn_btn");
    // Other parts of the app may listen for releases too, so the count on the menu is the base and
    // only the difference is checked.
    const int onMenu = app.stage().listenerCount(EventType::Release);
    app.click("//CoyoteChoiceBtn");
    for (int i = 0; i < 3; ++i) {
        app.click("//CoyoteDesc");
        app.click("//Coyote");
    }
    // The loop ends on frame 1; this shows frame 2 again, so the count is taken while the
    // description is there to be dragged.
    app.click("//CoyoteDesc");
    EXPECT_EQ(app.stage().listenerCount(EventType::Release), onMenu + 1) << "one, however often frame 2 is shown";
    app.click("//CarnivRtn_btn");
    app.run("tick 2\n");
    EXPECT_EQ(app.stage().listenerCount(EventType::Release), onMenu);
}

TEST_F(CoyotePage, AReleaseAnywhereEndsTheDrag)
{
    app.click("//CoyoteDesc");
    Stage& stage = app.stage();
    stage.pointerMove(240, 600);
    stage.pointerDown(240, 600);
    stage.pointerMove(240, 400);
    app.run("tick 60\n");
    // No tick runs between this move and the release, so the drag ends while the description still
    // has some way to ease. The 200 ticks that follow let it come to rest before its place is
    // noted.
    stage.pointerMove(240, 90);
    stage.pointerUp(240, 90); // over the title, off the description
    app.run("tick 200\n");
    const double rested = app.object("//CoyoteDescDrag").y();
    // The pointer moves with no button down. A drag that had missed the release would follow it
    // down from 90 to 700.
    stage.pointerMove(240, 700);
    app.run("tick 60\n");
    EXPECT_EQ(app.object("//CoyoteDescDrag").y(), rested) << "the pointer no longer leads it";
    EXPECT_EQ(app.screen(), "CoyotePages");
}

} // namespace
} // namespace fg::test
