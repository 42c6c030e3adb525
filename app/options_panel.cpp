/*
 * Shows and hides the options panel on key release and lets its exit button request the end of the
 * app. The panel is looked up by name on each use, so on a root without it hide and toggle do
 * nothing.
 */
#include "app/options_panel.hpp"

#include "platform/display/keys.hpp"
#include "platform/display/stage.hpp"

namespace fg {

namespace {
constexpr int kOptionsKeyCode = 95;
constexpr int kExitCode = 0;
} // namespace

void OptionsPanel::listenForMenuKey()
{
    root_.stage().addListener(EventType::KeyUp, menuKeyHandler_.key(), [this](const Event& e) {
        if (e.keyCode == kOptionsKeyCode || e.keyCode == kMenuKeyCode) {
            toggle();
        }
    });
}

void OptionsPanel::hide()
{
    if (auto* panel = root_.childAs<Clip>(kOptionsPanel)) {
        panel->setVisible(false);
    }
}

void OptionsPanel::toggle()
{
    auto* panel = root_.childAs<Clip>(kOptionsPanel);
    if (panel == nullptr) {
        return;
    }
    auto* exitButton = panel->childAs<Button>(kExitButton);
    if (!panel->visible()) {
        panel->setVisible(true);
        // Raised each time it is shown, so that other children of the root do not cover it.
        root_.bringToFront(*panel);
        // The panel still opens without an exit button; only the click handler is skipped.
        if (exitButton != nullptr) {
            exitButton->addListener(EventType::Click, exitHandler_.key(),
                [this](const Event&) { root_.stage().exitService().request(kExitCode); });
        }
    } else {
        panel->setVisible(false);
        if (exitButton != nullptr) {
            exitButton->removeListener(EventType::Click, exitHandler_.key());
        }
    }
}

} // namespace fg
