#pragma once

#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <optional>

namespace fg {

// The key code the stage receives for a key of the keyboard: the keys that stand for the
// device's menu key become kMenuKeyCode, every other key keeps its SDL keycode.
int stageKeyCode(SDL_Keycode key);

// What one window event asks of the app.
struct InputAction {
    enum class Kind { None, PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit, Resized, Redraw, Reset };
    Kind kind = Kind::None;
    double x = 0, y = 0; // stage coordinates, for the pointer
    int code = 0; // for keys
};

// Turns window events into stage input: the left mouse button or one finger is the pointer,
// positions come back from window points to stage coordinates.
class InputMapper {
public:
    // windowW and windowH are the window's size in points, which mouse events use; the viewport is
    // in output pixels, which may be more on a high-density screen.
    InputAction translate(const SDL_Event& event, const Viewport& viewport, int windowW, int windowH);

    [[nodiscard]] bool held() const { return mouseHeld_ || finger_.has_value(); }

private:
    std::optional<SDL_FingerID> finger_;
    bool mouseHeld_ = false;
};

} // namespace fg
