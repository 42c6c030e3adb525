/*
 * Checks the list of items to paint that collectDrawList makes from a running Stage: their order,
 * positions and clips, and the looks of a button. Each test starts a new stage from the basic
 * fixture, changes it through its clips or its pointer calls, collects the list again and looks
 * items up by symbol name. A list holds the stage as it was when collected, so it must be taken
 * anew after each change.
 */
#include "platform/sdl/draw_list.hpp"

#include "platform/display/stage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fg {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto loaded = loadContent(std::string(FG_WINDOW_FIXTURES) + "/basic", {});
        // The message reads front() only when the check fails, and then the list of problems has
        // an entry.
        ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front().line();
        stage_ = std::make_unique<Stage>(loaded.library, registry_, Services{mixer_, browser_, exit_});
        stage_->start();
    }

    std::vector<DrawItem> draw()
    {
        std::vector<DrawItem> items;
        collectDrawList(*stage_, items);
        return items;
    }

    std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const auto& i : draw()) {
            out.push_back(i.symbol->name);
        }
        return out;
    }

    // The pointer leads into items, so the caller must keep that vector while it reads the item; a
    // temporary list will do only for a comparison with nullptr. The first match wins when a name
    // occurs twice.
    const DrawItem* find(const std::vector<DrawItem>& items, const std::string& name)
    {
        for (const auto& i : items) {
            if (i.symbol->name == name) {
                return &i;
            }
        }
        return nullptr;
    }

    // The stage is handed the four objects before it. Members are destroyed in reverse order, so
    // declaring it last makes it go first.
    Registry registry_;
    RecordingMixer mixer_;
    RecordingBrowser browser_;
    Exit exit_;
    std::unique_ptr<Stage> stage_;
};

TEST_F(DrawListTest, ListsWhatIsShownBackToFront)
{
    const std::vector<std::string> expected{"PanelShape", "RoundedShape", "TitleText", "GoUp", "GoCaption", "TallShape",
        "ListText", "NestedShape", "TilePicture", "StoryText"};
    EXPECT_EQ(names(), expected) << "the hidden shape is left out";
}

TEST_F(DrawListTest, PlacesEachGraphicAtItsPositionOnTheStage)
{
    const auto items = draw();
    struct Case {
        const char* name;
        double x, y;
    };
    for (const Case c : {Case{"NestedShape", 70, 470}, Case{"GoCaption", 140, 224}, Case{"ListText", 50, 320}}) {
        const DrawItem* i = find(items, c.name);
        ASSERT_NE(i, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(i->x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(i->y, c.y) << c.name;
    }
}

TEST_F(DrawListTest, MasksCutWhatLiesWithinThemAndFollowTheirClip)
{
    const auto first = draw();
    const DrawItem* outside = find(first, "PanelShape");
    ASSERT_NE(outside, nullptr);
    EXPECT_DOUBLE_EQ(outside->clip.w, 480) << "unmasked graphics may paint the whole stage";
    EXPECT_DOUBLE_EQ(outside->clip.h, 800);

    auto* window = stage_->root().childAs<Clip>("window");
    ASSERT_NE(window, nullptr);
    // The move must show both in the clip's y and in the shape's own y, 325 each below.
    window->setY(window->y() + 15);
    const auto items = draw();
    const DrawItem* inside = find(items, "TallShape");
    ASSERT_NE(inside, nullptr);
    EXPECT_DOUBLE_EQ(inside->clip.x, 40);
    EXPECT_DOUBLE_EQ(inside->clip.y, 325);
    EXPECT_DOUBLE_EQ(inside->clip.w, 400);
    EXPECT_DOUBLE_EQ(inside->clip.h, 100);
    EXPECT_DOUBLE_EQ(inside->y, 325);

    // The stage is 800 high, so at 900 no part of the mask is left on it and the shape must drop
    // out of the list.
    window->setY(900);
    EXPECT_EQ(find(draw(), "TallShape"), nullptr) << "a mask off the stage shows nothing";
}

TEST_F(DrawListTest, HidingAClipHidesEverythingInIt)
{
    stage_->root().child("outer")->setVisible(false);
    EXPECT_EQ(find(draw(), "NestedShape"), nullptr);
    stage_->root().child("outer")->setVisible(true);
    // The outer clip is visible again by now, so only its hidden child can keep the shape out.
    stage_->root().child("outer")->as<Clip>()->children().front()->setVisible(false);
    EXPECT_EQ(find(draw(), "NestedShape"), nullptr);
}

TEST_F(DrawListTest, AButtonShowsTheLookThePointerGivesIt)
{
    struct Step {
        const char* what;
        void (Stage::*act)(double, double);
        double x, y;
        const char* look;
    };
    // The steps build on each other, since the press lasts until the release: at 240, 240 a free
    // pointer gives GoOver, but one dragged back gives GoDown.
    const Step steps[] = {
        {"hover", &Stage::pointerMove, 240, 240, "GoOver"},
        {"press", &Stage::pointerDown, 240, 240, "GoDown"},
        {"drag off", &Stage::pointerMove, 20, 700, "GoUp"},
        {"drag back", &Stage::pointerMove, 240, 240, "GoDown"},
        {"release", &Stage::pointerUp, 240, 240, "GoOver"},
        {"move away", &Stage::pointerMove, 20, 700, "GoUp"},
    };
    for (const Step& s : steps) {
        ((*stage_).*s.act)(s.x, s.y);
        const auto items = draw();
        EXPECT_NE(find(items, s.look), nullptr) << s.what;
        EXPECT_NE(find(items, "GoCaption"), nullptr) << s.what << ": the caption is in every look";
    }
}

TEST_F(DrawListTest, AStillScreenGivesTheSameListFrameAfterFrame)
{
    const auto first = draw();
    stage_->tick();
    EXPECT_EQ(draw(), first);
    // A change of x alone must make two lists unequal, or comparing frames would miss the move.
    stage_->root().child("panel")->setX(21);
    EXPECT_NE(draw(), first);
}

} // namespace
} // namespace fg
