// Pointer events: what a press hits, how it bubbles, and what the stage hears of it.
#include "display_world.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

using namespace fg::test;

// The pointer fixture: overlapping buttons, a hidden one, a clip with a caption, a masked clip.
struct PointerWorld : World {
    // The hook has to be in place before start(), which creates the clip that runs it.
    PointerWorld()
    {
        hooks["Pointer"] = [this](Clip& root) {
            // Builds a handler that logs "who <- target", with "-" where the event has no target.
            // Comparing the two names shows how far an event has bubbled.
            auto logPress = [this](const char* who) {
                return [this, who](const Event& e) {
                    log.push_back(std::string(who) + " <- " + (e.target != nullptr ? nameOf(*e.target) : "-"));
                };
            };
            // By the time frame 1's script runs, box and its children can be found by path from
            // the stage.
            root.addFrameScript(1, [this, &root, logPress] {
                auto* box = &objectAt<Clip>(root.stage(), "box");
                objectAt(root.stage(), "box/in_btn").addListener(EventType::Press, {this, 1}, logPress("in_btn"));
                box->addListener(EventType::Press, {this, 2}, logPress("box"));
                root.addListener(EventType::Press, {this, 3}, logPress("root"));
                root.stage().addListener(EventType::Press, {this, 4}, logPress("stage"));
                root.stage().addListener(EventType::Release, {this, 5}, [this](const Event& e) {
                    log.push_back(std::string("release <- ") + (e.target != nullptr ? nameOf(*e.target) : "-"));
                });
            });
        };
        start("pointer", {"Pointer"});
    }

    // What a press at a stage point reaches, as the stage listener sees it.
    std::string pressAt(double x, double y)
    {
        log.clear();
        // Press and release form a whole gesture, so one call leaves no button held for the next.
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
        for (const auto& line : log) {
            // Only the stage's line counts. "stage <- " is 9 characters long, and what follows is
            // the target's name, or "-" when the press hit nothing.
            if (line.rfind("stage <- ", 0) == 0) {
                return line.substr(9);
            }
        }
        return "no press";
    }
};

// Each listener sees the same target, in_btn, while the event climbs from the button through its
// clips.
TEST(DisplayPointer, PressBubblesFromTheTargetThroughItsClipsToTheStage)
{
    PointerWorld w;
    w.press("box/in_btn");
    EXPECT_EQ(
        w.log, (std::vector<std::string>{"in_btn <- in_btn", "box <- in_btn", "root <- in_btn", "stage <- in_btn"}));

    // A graphic is no target of its own: the press goes to the clip that holds it.
    w.log.clear();
    w.stage->pointerDown(150, 270);
    EXPECT_EQ(w.log, (std::vector<std::string>{"box <- box", "root <- box", "stage <- box"}));
}

TEST(DisplayPointer, StageGetsEveryReleaseAlsoOffAnyObject)
{
    PointerWorld w;
    w.log.clear();
    w.stage->pointerUp(470, 790);
    // No press came before this release, and it is still heard with the button as its target.
    w.release("box/in_btn");
    w.stage->pointerUp(-10, 2000);
    EXPECT_EQ(w.log, (std::vector<std::string>{"release <- -", "release <- in_btn", "release <- -"}));
}

TEST(DisplayPointer, InvisibleObjectsTakeNoPress)
{
    PointerWorld w;
    EXPECT_EQ(w.pressAt(20, 110), "floor_btn") << "ghost_btn lies on top but is hidden";
    // Checked while shroud is visible, so that the miss below can only come from hiding the clip.
    EXPECT_EQ(w.pressAt(20, 620), "shroud_btn");
    w.object("shroud").setVisible(false);
    EXPECT_EQ(w.pressAt(20, 620), "-") << "a hidden clip hides its children";
}

// x 75 lies where the two buttons overlap, and x 125 lies on high_btn alone. Only the answer at
// the overlap may change; identity, position, visibility and child count stay.
TEST(DisplayPointer, BringToFrontChangesTheHitOrderOnly)
{
    PointerWorld w;
    EXPECT_EQ(w.pressAt(75, 20), "high_btn");
    auto* low = &w.object("low_btn");
    const auto before = w.root().children().size();
    w.root().bringToFront(*low);
    EXPECT_EQ(w.pressAt(75, 20), "low_btn");
    EXPECT_EQ(w.pressAt(125, 20), "high_btn");
    EXPECT_EQ(w.at("low_btn"), low);
    EXPECT_EQ(low->x(), 0);
    EXPECT_EQ(low->y(), 0);
    EXPECT_TRUE(low->visible());
    EXPECT_EQ(w.root().children().size(), before);
}

TEST(DisplayPointer, MaskedChildrenAreHitOnlyInsideTheMask)
{
    PointerWorld w;
    // The two presses differ only in y, so the mask's lower edge lies between 440 and 460.
    EXPECT_EQ(w.pressAt(250, 440), "deep_btn");
    EXPECT_EQ(w.pressAt(250, 460), "-") << "inside the button's hit area, outside its clip's mask";
}

TEST(DisplayPointer, ClipReadsThePointerInItsOwnCoordinates)
{
    PointerWorld w;
    w.stage->pointerMove(150, 260);
    auto* box = &w.object<Clip>("box");
    auto* nest = &w.object<Clip>("box/nest");
    // The box stands at 100, 200, so the pointer reads 150 - 100 = 50 and 260 - 200 = 60. The nest
    // stands at 130, 300 on the stage, which gives 20 and -40.
    EXPECT_EQ(box->mouseX(), 50);
    EXPECT_EQ(box->mouseY(), 60);
    EXPECT_EQ(nest->mouseX(), 20);
    EXPECT_EQ(nest->mouseY(), -40);
    box->setY(250);
    // The pointer has not moved again. The reading follows the parent's new place: 260 - 350 =
    // -90.
    EXPECT_EQ(nest->mouseY(), -90);
}

TEST(DisplayPointer, ButtonSoundPlaysOnPress)
{
    PointerWorld w;
    w.press("low_btn");
    EXPECT_TRUE(w.mixer.playing().empty()) << "a button without a sound plays nothing";
    // Ends the first press, so that the next one is a gesture of its own.
    w.stage->pointerUp(470, 790);
    w.press("Chime_btn");
    EXPECT_EQ(w.mixer.playing(), (std::vector<std::string>{"Chime"}));
    w.stage->pointerUp(470, 790);
    EXPECT_EQ(w.mixer.playing(), (std::vector<std::string>{"Chime"})) << "the sound does not wait for a click";
}

} // namespace
} // namespace fg
