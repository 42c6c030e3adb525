// A finger and a mouse on the real window, through the X server's own input (its XTest extension)
// as a hand would give it; SDL turns the mouse into a finger when asked to.
#include "platform/sdl/runtime_library.hpp"
#include "platform/sdl/viewport.hpp"
#include "run_app.hpp"
#include "screenshot.hpp"
#include "xvfb_screen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

// After every other header: Xlib's macros (None, Bool, Status) would rename what those declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fg::test {
namespace {

using namespace std::chrono_literals;

// XTest's header is not installed with its library.
using FakeMotion = int(Display*, int screen, int x, int y, unsigned long delay);
using FakeButton = int(Display*, unsigned button, int press, unsigned long delay);

// The X display, its libraries loaded at run time: the tests link no X library of their own.
class XHand {
public:
    explicit XHand(const std::string& name)
        : x11_("libX11.so.6")
        , xtst_("libXtst.so.6")
    {
        x11_.find(openDisplay_, "XOpenDisplay");
        x11_.find(closeDisplay_, "XCloseDisplay");
        x11_.find(queryTree_, "XQueryTree");
        x11_.find(fetchName_, "XFetchName");
        x11_.find(free_, "XFree");
        x11_.find(attributes_, "XGetWindowAttributes");
        x11_.find(getImage_, "XGetImage");
        x11_.find(sync_, "XSync");
        xtst_.find(motion_, "XTestFakeMotionEvent");
        xtst_.find(button_, "XTestFakeButtonEvent");
        if (x11_.error().empty() && xtst_.error().empty()) {
            display_ = openDisplay_(name.c_str());
        }
    }
    ~XHand()
    {
        if (display_ != nullptr) {
            closeDisplay_(display_);
        }
    }
    XHand(const XHand&) = delete;
    XHand& operator=(const XHand&) = delete;

    [[nodiscard]] bool ready() const { return display_ != nullptr; }

    // The window with that title on the screen, once it shows.
    std::optional<PixelRect> findWindow(const char* title, std::chrono::milliseconds patience)
    {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            std::optional<PixelRect> found;
            if (queryTree_(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) != 0) {
                for (unsigned i = 0; i < count && !found; ++i) {
                    char* name = nullptr;
                    XWindowAttributes a{};
                    if (fetchName_(display_, children[i], &name) != 0 && name != nullptr) {
                        if (std::strcmp(name, title) == 0 && attributes_(display_, children[i], &a) != 0 &&
                            a.map_state == IsViewable) {
                            found = PixelRect{a.x, a.y, a.width, a.height};
                        }
                        free_(name);
                    }
                }
                if (children != nullptr) {
                    free_(children);
                }
            }
            if (found) {
                return found;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    void moveTo(int x, int y) { send(motion_(display_, -1, x, y, 0)); }
    void press(bool down) { send(button_(display_, 1, down ? 1 : 0, 0)); }

    // The colour the screen shows at x, y.
    Colour at(int x, int y)
    {
        XImage* image = getImage_(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return {};
        }
        const unsigned long p = image->f.get_pixel(image, 0, 0);
        image->f.destroy_image(image);
        return rgb(static_cast<unsigned>(p & 0xffffff));
    }

private:
    void send(int /*sent*/) { sync_(display_, 0); }

    RuntimeLibrary x11_;
    RuntimeLibrary xtst_;
    Display* display_ = nullptr;
    decltype(&XOpenDisplay) openDisplay_ = nullptr;
    decltype(&XCloseDisplay) closeDisplay_ = nullptr;
    decltype(&XQueryTree) queryTree_ = nullptr;
    decltype(&XFetchName) fetchName_ = nullptr;
    decltype(&XFree) free_ = nullptr;
    decltype(&XGetWindowAttributes) attributes_ = nullptr;
    decltype(&XGetImage) getImage_ = nullptr;
    decltype(&XSync) sync_ = nullptr;
    FakeMotion* motion_ = nullptr;
    FakeButton* button_ = nullptr;
};

// The basic fixture's button and its looks (tests/window/window_test.cpp).
const Colour kButtonUp = rgb(0x3060c0);
const Colour kButtonOver = rgb(0x50a0e0);

TEST(Touch, ALiftedFingerLeavesNoButtonLookingHoveredWhileAMouseKeepsItsHover)
{
    ASSERT_TRUE(haveDisplay()) << "the window tests need a display: run them under xvfb-run";
    struct Case {
        const char* about;
        bool finger;
        Colour look;
    };
    const Case cases[] = {
        {"a finger taps the button", true, kButtonUp},
        {"the mouse clicks it", false, kButtonOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        // A display of its own: the hand moves the one pointer of its display, which another test's window
        // on a shared display could lie under.
        const XvfbScreen server(1024, 900);
        ASSERT_TRUE(server.ok()) << server.error();
        XHand hand(server.display());
        ASSERT_TRUE(hand.ready()) << "no XTest on this display";
        BinaryOptions o;
        o.argv = {FG_FIELDGUIDE, "--content", fixture("basic")};
        // SDL makes the mouse a finger on request; its own mouse events then follow the finger's.
        o.env = {{"SDL_MOUSE_TOUCH_EVENTS", c.finger ? "1" : "0"}, {"SDL_AUDIODRIVER", "dummy"},
            {"DISPLAY", server.display()}};
        o.timeout = 6s; // the app runs until it is killed
        std::thread app([&o] { runBinary(o); });
        const std::optional<PixelRect> window = hand.findWindow("Field guide", 5s);
        if (window) {
            std::this_thread::sleep_for(300ms);
            const Viewport v = Viewport::fit(480, 800, window->w, window->h);
            const auto screenX = [&](double x) { return window->x + wholePixel(v.toPixelX(x)); };
            const auto screenY = [&](double y) { return window->y + wholePixel(v.toPixelY(y)); };
            hand.moveTo(screenX(240), screenY(240)); // the middle of the button
            std::this_thread::sleep_for(100ms);
            hand.press(true);
            std::this_thread::sleep_for(100ms);
            hand.press(false);
            // A slow run (the sanitizers, a loaded machine) may take a while to draw the release: wait for the
            // look, then ask that it holds, so a hover worked out again afterwards still fails.
            const auto sample = [&] { return hand.at(screenX(160), screenY(218)); };
            Colour seen = sample();
            for (const auto until = std::chrono::steady_clock::now() + 3s;
                 !near(seen, c.look) && std::chrono::steady_clock::now() < until;) {
                std::this_thread::sleep_for(50ms);
                seen = sample();
            }
            std::this_thread::sleep_for(300ms);
            seen = sample();
            EXPECT_TRUE(near(seen, c.look)) << "shows " << describe(seen) << ", expected " << describe(c.look);
        }
        app.join();
        ASSERT_TRUE(window) << "the window did not show";
    }
}

} // namespace
} // namespace fg::test
