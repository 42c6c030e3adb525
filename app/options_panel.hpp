#pragma once

#include "platform/display/clip.hpp"

#include <string_view>

namespace fg {

// The panel's name on the root, and its exit button's name in it.
inline constexpr std::string_view kOptionsPanel = "options_mc";
inline constexpr std::string_view kExitButton = "Exit_btn";

// The options panel over every screen: the menu key (or key 95) shows and hides it, and while
// shown its exit button ends the app.
class OptionsPanel {
public:
    explicit OptionsPanel(Clip& root)
        : root_(root)
    {
    }

    // Attached once for the run, however often frame 1 is shown.
    void listenForMenuKey();
    // Frame 1 hides the panel and leaves the exit handler in place: a hidden button takes no clicks.
    void hide();

private:
    void toggle();

    Clip& root_;
    HandlerTag menuKeyHandler_;
    HandlerTag exitHandler_;
};

} // namespace fg
