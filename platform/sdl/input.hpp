#pragma once

#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <optional>

namespace fg {

// The key code the stage receives for a key of the keyboard: the keys that stand for the
// device's menu key become kMenuKeyCode, every other key keeps its SDL keycode.
int stageKeyCode(SDL_Keycode key);

// Key code 95 is typed as `_`, which most layouts put on a shifted key whose own code is another;
// the typed character reaches the stage as 95 too.
inline constexpr int kTypedKeyCode = '_';

// What one window event asks of the app.
struct InputAction {
    // KeyPress: a typed character, a press and release of its code at once.
    enum class Kind {
        None,
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        KeyPress,
        Quit,
        Resized,
        Redraw,
        Reset
    };
    Kind kind = Kind::None;
    double x = 0, y = 0; // stage coordinates, for the pointer
    int code = 0; // for keys
    bool leaves = false; // after a PointerUp, the pointer hovers nothing: a finger has lifted
};

// One pointer made of the left mouse button and one finger: whichever presses first holds it until
// it lets go, and what the other does meanwhile is not heard. A lifted finger hovers nothing, while
// a mouse hovers where it rests.
class PointerArbiter {
public:
    // sx and sy turn the mouse's window points into the viewport's output pixels.
    InputAction translate(const SDL_Event& event, const Viewport& viewport, double sx, double sy);
    [[nodiscard]] bool held() const { return mouseHeld_ || finger_.has_value(); }

private:
    std::optional<SDL_FingerID> finger_;
    bool mouseHeld_ = false;
};

// Keys keep their layout's code, a held key presses once, and a typed `_` is key 95 once, whether
// or not its key's own code is 95.
class KeyReader {
public:
    InputAction translate(const SDL_Event& event);

private:
    // The key pressed last, whose press the next text comes from, and whether that press has been
    // heard as code 95 already (the layout's own `_` key, a repeat, or its text counted once).
    SDL_Keycode textKey_ = SDLK_UNKNOWN;
    bool textHeard_ = false;
};

// Turns window events into stage input: the pointer's events through a PointerArbiter, positions
// from window points to stage coordinates, and keys through a KeyReader.
class InputMapper {
public:
    // windowW and windowH are the window's size in points, which mouse events use; the viewport is
    // in output pixels, which may be more on a high-density screen.
    InputAction translate(const SDL_Event& event, const Viewport& viewport, int windowW, int windowH);

    [[nodiscard]] bool held() const { return pointer_.held(); }

private:
    PointerArbiter pointer_;
    KeyReader keys_;
};

} // namespace fg
