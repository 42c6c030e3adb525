/*
 * Checks how InputMapper turns SDL events into the actions the stage and the window act on. Small
 * helpers build the events by hand, and translate() takes each with the viewport and the window's
 * size in points, giving one action whose kind may be None. The mapper remembers between calls
 * what holds the pointer and which keys have typed, so the order of events decides the results.
 * Tests that run a table of sequences use a new mapper for each.
 */
#include "platform/sdl/input.hpp"

#include "platform/display/keys.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fg {
namespace {

using Kind = InputAction::Kind;

// By default a real mouse's left button; passing SDL_TOUCH_MOUSEID as which makes the event one
// that SDL derives from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than 0 marks a key-down that SDL sends because the key is still held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event typed(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text is a fixed array inside the event, so the copy is bounded and longer text would be
    // cut short.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

class InputTest : public ::testing::Test {
protected:
    // A window of 500 x 400 points showing 1000 x 800 pixels: the stage at scale 1 with bars of 260.
    InputAction send(const SDL_Event& e) { return mapper_.translate(e, viewport_, 500, 400); }
    Viewport viewport_ = Viewport::fit(480, 800, 1000, 800);
    // Kept for the whole test, so a press sent earlier still holds the pointer in later calls.
    InputMapper mapper_;
};

TEST_F(InputTest, TheLeftMouseButtonIsThePointerInStageCoordinates)
{
    const InputAction down = send(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100));
    EXPECT_EQ(down.kind, Kind::PointerDown);
    EXPECT_DOUBLE_EQ(down.x, 240); // 250 points = 500 pixels, 240 past the bar
    EXPECT_DOUBLE_EQ(down.y, 200);
    // 260 points are 520 pixels, less the bar of 260; y has no bar, so 150 points give 300.
    const InputAction drag = send(mouseMotion(260, 150));
    EXPECT_EQ(drag.kind, Kind::PointerMove);
    EXPECT_DOUBLE_EQ(drag.x, 260);
    EXPECT_DOUBLE_EQ(drag.y, 300);
    const InputAction up = send(mouseButton(SDL_MOUSEBUTTONUP, 260, 150));
    EXPECT_EQ(up.kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(up.y, 300);
    EXPECT_FALSE(up.leaves) << "a mouse hovers where it rests";
}

TEST_F(InputTest, OtherButtonsAndTouchMadeMouseEventsAreNotThePointer)
{
    EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100, SDL_BUTTON_RIGHT)).kind, Kind::None);
    EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).kind, Kind::None);
    EXPECT_EQ(send(mouseMotion(250, 100, SDL_TOUCH_MOUSEID)).kind, Kind::None);
    // The presses above were ignored and must not have taken the pointer, so this release has
    // nothing to end.
    EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONUP, 250, 100)).kind, Kind::None) << "a release with no press";
}

TEST_F(InputTest, OneFingerIsThePointerAndOthersAreIgnored)
{
    // Half of 1000 pixels less the bar of 260 is 240, and a quarter of 800 is 200: the same place
    // as the mouse at 250, 100.
    const InputAction down = send(finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F));
    EXPECT_EQ(down.kind, Kind::PointerDown);
    EXPECT_DOUBLE_EQ(down.x, 240);
    EXPECT_DOUBLE_EQ(down.y, 200);
    EXPECT_EQ(send(finger(SDL_FINGERDOWN, 8, 0.1F, 0.1F)).kind, Kind::None) << "a second finger";
    EXPECT_EQ(send(finger(SDL_FINGERMOTION, 8, 0.2F, 0.2F)).kind, Kind::None);
    EXPECT_EQ(send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)).kind, Kind::None) << "the mouse while a finger holds";
    EXPECT_EQ(send(finger(SDL_FINGERMOTION, 7, 0.5F, 0.5F)).kind, Kind::PointerMove);
    // The lifting of a finger that does not hold the pointer must not release it for finger 7.
    EXPECT_EQ(send(finger(SDL_FINGERUP, 8, 0.2F, 0.2F)).kind, Kind::None);
    const InputAction up = send(finger(SDL_FINGERUP, 7, 0.5F, 0.5F));
    EXPECT_EQ(up.kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(up.y, 400);
    EXPECT_TRUE(up.leaves) << "a lifted finger hovers nothing";
    // Finger 8 was ignored before, but once finger 7 has lifted a new touch by it counts.
    EXPECT_EQ(send(finger(SDL_FINGERDOWN, 8, 0.5F, 0.5F)).kind, Kind::PointerDown) << "the next touch";
}

// Whichever of the mouse and a finger presses first holds the pointer: the other gives no second
// press, and its release no early one.
TEST_F(InputTest, AFingerAndTheMouseTogetherGiveOnePressAndOneRelease)
{
    struct Case {
        const char* about;
        std::vector<SDL_Event> events;
        // One kind for each event, in the same order, with None where the event is swallowed.
        std::vector<Kind> kinds;
    };
    // In the first case the mouse holds the pointer, so the finger's touch, move and lift all give
    // None and the mouse's release ends the press. The second case is the reverse, and there the
    // mouse's moves are swallowed too.
    const Case cases[] = {
        {"a finger touches while the mouse button is held",
            {mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100), finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F),
                finger(SDL_FINGERMOTION, 7, 0.6F, 0.5F), finger(SDL_FINGERUP, 7, 0.6F, 0.5F),
                mouseButton(SDL_MOUSEBUTTONUP, 250, 100)},
            {Kind::PointerDown, Kind::None, Kind::None, Kind::None, Kind::PointerUp}},
        {"the mouse button goes down while a finger touches",
            {finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F), mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100), mouseMotion(260, 110),
                mouseButton(SDL_MOUSEBUTTONUP, 250, 100), finger(SDL_FINGERUP, 7, 0.5F, 0.5F)},
            {Kind::PointerDown, Kind::None, Kind::None, Kind::None, Kind::PointerUp}},
        {"the mouse is pressed again once the finger has lifted",
            {finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F), finger(SDL_FINGERUP, 7, 0.5F, 0.5F),
                mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100), finger(SDL_FINGERDOWN, 8, 0.5F, 0.5F),
                mouseButton(SDL_MOUSEBUTTONUP, 250, 100)},
            {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::None, Kind::PointerUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        InputMapper mapper;
        std::vector<Kind> kinds;
        for (const SDL_Event& e : c.events) {
            kinds.push_back(mapper.translate(e, viewport_, 500, 400).kind);
        }
        EXPECT_EQ(kinds, c.kinds);
        // A pointer still held at the end would block the next press from the other device.
        EXPECT_FALSE(mapper.held());
    }
}

TEST_F(InputTest, MenuKeysBecomeTheDeviceMenuKeyAndOthersKeepTheirCode)
{
    struct Case {
        SDL_Keycode sym;
        int code;
    };
    // Three keys share the menu code. The rest pass through unchanged: SDL's code for a printing
    // key is its character, so the underscore is 95, while F9 has a large value outside the
    // characters.
    const Case cases[] = {{SDLK_MENU, kMenuKeyCode}, {SDLK_APPLICATION, kMenuKeyCode}, {SDLK_F10, kMenuKeyCode},
        {SDLK_a, 'a'}, {SDLK_UNDERSCORE, 95}, {SDLK_ESCAPE, 27}, {SDLK_F9, static_cast<int>(SDLK_F9)}};
    for (const Case& c : cases) {
        const InputAction down = send(key(SDL_KEYDOWN, c.sym));
        EXPECT_EQ(down.kind, Kind::KeyDown) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(down.code, c.code) << SDL_GetKeyName(c.sym);
        // The release must carry the same code as the press, or a listener could not match the
        // two.
        const InputAction up = send(key(SDL_KEYUP, c.sym));
        EXPECT_EQ(up.kind, Kind::KeyUp) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(up.code, c.code) << SDL_GetKeyName(c.sym);
    }
}

// What the options panel sees of a sequence of events: each press of code 95 ends once, on its release or
// as a typed character, and every other key still arrives with its layout's code.
TEST_F(InputTest, ATypedUnderscoreIsKey95OnceWhateverTheLayout)
{
    struct Case {
        const char* about;
        std::vector<SDL_Event> events;
        // Counts finished presses of code 95, whether they came as a down and an up or as a single
        // KeyPress.
        int presses95;
        std::vector<int> otherCodes; // the codes of the other keys' presses and releases, in order
    };
    const SDL_Keycode shift = SDLK_LSHIFT;
    const int shiftCode = static_cast<int>(SDLK_LSHIFT);
    // In the first case the minus key keeps its own code and the typed text adds one press of 95.
    // In the second the key itself is 95, so its text must add nothing. Repeats add nothing
    // either, and a text of two underscores is not the key.
    const Case cases[] = {
        {"Shift and the minus key, as on most layouts",
            {key(SDL_KEYDOWN, shift), key(SDL_KEYDOWN, SDLK_MINUS), typed("_"), key(SDL_KEYUP, SDLK_MINUS),
                key(SDL_KEYUP, shift)},
            1, {shiftCode, '-', '-', shiftCode}},
        {"a layout whose own key is 95 also types `_`",
            {key(SDL_KEYDOWN, SDLK_UNDERSCORE), typed("_"), key(SDL_KEYUP, SDLK_UNDERSCORE)}, 1, {}},
        {"a held key types its repeats without pressing again",
            {key(SDL_KEYDOWN, SDLK_MINUS), typed("_"), key(SDL_KEYDOWN, SDLK_MINUS, 1), typed("_"),
                key(SDL_KEYDOWN, SDLK_MINUS, 1), typed("_"), key(SDL_KEYUP, SDLK_MINUS)},
            1, {'-', '-'}},
        {"two presses, two toggles",
            {key(SDL_KEYDOWN, SDLK_MINUS), typed("_"), key(SDL_KEYUP, SDLK_MINUS), key(SDL_KEYDOWN, SDLK_MINUS),
                typed("_"), key(SDL_KEYUP, SDLK_MINUS)},
            2, {'-', '-', '-', '-'}},
        {"text from an input method, with no key of its own", {typed("_")}, 1, {}},
        {"other text is no key", {key(SDL_KEYDOWN, SDLK_a), typed("a"), typed("__"), key(SDL_KEYUP, SDLK_a)}, 0,
            {'a', 'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        InputMapper mapper;
        int presses95 = 0, held95 = 0;
        std::vector<int> others;
        for (const SDL_Event& e : c.events) {
            const InputAction a = mapper.translate(e, viewport_, 500, 400);
            // Other keys are noted by code for both press and release; actions that are not keys
            // are passed over.
            if (a.code != 95) {
                if (a.kind == Kind::KeyDown || a.kind == Kind::KeyUp) {
                    others.push_back(a.code);
                }
                continue;
            }
            // A KeyPress is whole in itself and gets no release, so it counts at once; a KeyDown
            // counts only when its KeyUp comes.
            if (a.kind == Kind::KeyPress) {
                EXPECT_EQ(held95, 0) << "a typed `_` while the key 95 is held";
                ++presses95;
            } else if (a.kind == Kind::KeyDown) {
                ++held95;
            } else if (a.kind == Kind::KeyUp) {
                // The check sees the count before it is lowered, so a release without a press
                // fails here.
                EXPECT_EQ(held95--, 1);
                ++presses95;
            }
        }
        EXPECT_EQ(presses95, c.presses95);
        // A press of 95 left without its release would show as 1.
        EXPECT_EQ(held95, 0);
        EXPECT_EQ(others, c.otherCodes);
    }
}

TEST_F(InputTest, AHeldKeyPressesOnceAndStillReleases)
{
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_MENU)).kind, Kind::KeyDown);
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_MENU, 1)).kind, Kind::None);
    EXPECT_EQ(send(key(SDL_KEYDOWN, SDLK_MENU, 1)).kind, Kind::None);
    // The swallowed repeats must not make the mapper forget that the key is down.
    EXPECT_EQ(send(key(SDL_KEYUP, SDLK_MENU)).kind, Kind::KeyUp);
}

TEST_F(InputTest, LeavingTheWindowHoversOverNothingUnlessHeld)
{
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    const InputAction away = send(leave);
    EXPECT_EQ(away.kind, Kind::PointerMove);
    // A negative x lies left of the stage, where no button can be hovered.
    EXPECT_LT(away.x, 0);
    // Leaving is swallowed only while something holds the pointer, so the press comes first;
    // moving the pointer away then would break off the drag.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 250, 100));
    EXPECT_EQ(send(leave).kind, Kind::None) << "a drag goes on outside the window";
}

TEST_F(InputTest, WindowEventsAskForWhatTheWindowNeeds)
{
    // One event is reused, with its type changed before each group. SDL_Event is a union, so the
    // window field has meaning only under SDL_WINDOWEVENT.
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_EQ(send(e).kind, Kind::Quit);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(send(e).kind, Kind::Resized);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_EQ(send(e).kind, Kind::Redraw);
    e.type = SDL_RENDER_TARGETS_RESET;
    EXPECT_EQ(send(e).kind, Kind::Reset);
}

} // namespace
} // namespace fg
