/*
 * Turns each SDL event into one InputAction, of kind None when there is nothing to do. InputMapper
 * answers window and renderer events itself and hands mouse and finger events to a PointerArbiter,
 * key and text events to a KeyReader. Both keep state between events, so one mapper has to see
 * them all in order: a missed release leaves the pointer held, and text is judged by the key press
 * before it.
 */
#include "platform/sdl/input.hpp"

#include "platform/display/keys.hpp"

#include <string_view>

namespace fg {

namespace {

// Keys that stand for the device's menu key on a desktop keyboard.
constexpr SDL_Keycode kMenuKeys[] = {SDLK_MENU, SDLK_APPLICATION, SDLK_F10};

InputAction pointer(InputAction::Kind kind, double px, double py, const Viewport& v)
{
    return {kind, v.toStageX(px), v.toStageY(py), 0};
}

} // namespace

int stageKeyCode(SDL_Keycode key)
{
    for (const SDL_Keycode menu : kMenuKeys) {
        if (key == menu) {
            return kMenuKeyCode;
        }
    }
    return static_cast<int>(key);
}

InputAction InputMapper::translate(const SDL_Event& event, const Viewport& viewport, int windowW, int windowH)
{
    using Kind = InputAction::Kind;
    switch (event.type) {
    case SDL_QUIT: return {Kind::Quit};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return {Kind::Resized};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: return {Kind::Redraw};
        case SDL_WINDOWEVENT_LEAVE:
            // A mouse that leaves the window hovers over nothing any more; a held one keeps dragging.
            if (!held()) {
                return {Kind::PointerMove, -1, -1, 0};
            }
            return {};
        default: return {};
        }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: return {Kind::Reset};
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A window 720 points wide with 1440 output pixels gives sx = 2, so a mouse at 100 lands
        // on pixel 200; a window size of zero falls back to 1 instead of dividing by it.
        const double sx = windowW > 0 ? static_cast<double>(viewport.outputW) / windowW : 1;
        const double sy = windowH > 0 ? static_cast<double>(viewport.outputH) / windowH : 1;
        return pointer_.translate(event, viewport, sx, sy);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return keys_.translate(event);
    default: return {};
    }
}

InputAction PointerArbiter::translate(const SDL_Event& event, const Viewport& viewport, double sx, double sy)
{
    using Kind = InputAction::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Touches also arrive as mouse events; the finger events below handle them.
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) {
            return {};
        }
        return pointer(Kind::PointerMove, event.motion.x * sx, event.motion.y * sy, viewport);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) {
            return {};
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A release whose press was dropped, say because a finger held the pointer then, finds
        // mouseHeld_ false and is dropped too, so presses and releases stay paired.
        if (down == mouseHeld_) {
            return {};
        }
        mouseHeld_ = down;
        return pointer(down ? Kind::PointerDown : Kind::PointerUp, event.button.x * sx, event.button.y * sy, viewport);
    }
    default: break;
    }
    // One finger is the pointer; others touching at the same time are ignored.
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL gives finger positions as fractions of the window, so they scale by the output size
    // alone, without sx and sy: 0.25 of 1440 is pixel 360.
    const double px = static_cast<double>(f.x) * viewport.outputW;
    const double py = static_cast<double>(f.y) * viewport.outputH;
    if (event.type == SDL_FINGERDOWN) {
        if (held()) {
            return {};
        }
        finger_ = f.fingerId;
        return pointer(Kind::PointerDown, px, py, viewport);
    }
    // A finger whose press was refused stays unheard until it lifts, even once the pointer is free
    // again.
    if (!finger_ || *finger_ != f.fingerId) {
        return {};
    }
    if (event.type == SDL_FINGERUP) {
        finger_.reset();
        InputAction up = pointer(Kind::PointerUp, px, py, viewport);
        up.leaves = true;
        return up;
    }
    return pointer(Kind::PointerMove, px, py, viewport);
}

InputAction KeyReader::translate(const SDL_Event& event)
{
    using Kind = InputAction::Kind;
    switch (event.type) {
    case SDL_KEYDOWN:
        textKey_ = event.key.keysym.sym;
        // Set before the early return below, so that a repeat's text is marked as heard too. A key
        // whose own code is 95 needs no KeyPress after its KeyDown, while a shifted minus key has
        // code 45 and leaves its text to be heard.
        textHeard_ = event.key.repeat != 0 || stageKeyCode(textKey_) == kTypedKeyCode;
        // A held key repeats its press; the app hears it once.
        if (event.key.repeat != 0 || event.key.keysym.sym == SDLK_UNKNOWN) {
            return {};
        }
        return {Kind::KeyDown, 0, 0, stageKeyCode(event.key.keysym.sym)};
    case SDL_KEYUP:
        // Only the last pressed key's release clears the state; letting go of an earlier key must
        // not reopen the text of the newer one.
        if (event.key.keysym.sym == textKey_) {
            textKey_ = SDLK_UNKNOWN;
            textHeard_ = false;
        }
        if (event.key.keysym.sym == SDLK_UNKNOWN) {
            return {};
        }
        return {Kind::KeyUp, 0, 0, stageKeyCode(event.key.keysym.sym)};
    case SDL_TEXTINPUT:
        // Text comes just after the press of its key, or alone from an input method.
        if (textHeard_ || std::string_view(event.text.text) != "_") {
            return {};
        }
        textHeard_ = true;
        return {Kind::KeyPress, 0, 0, kTypedKeyCode};
    default: return {};
    }
}

} // namespace fg
