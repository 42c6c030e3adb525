#pragma once

#include "run_binary.hpp"

#include <memory>
#include <string>

namespace fg::test {

// An X server of the test's own with one screen of a given size, for runs that need another
// screen than the one the tests run under: the window opens at a share of the screen it finds.
class XvfbScreen {
public:
    XvfbScreen(int width, int height);
    ~XvfbScreen();
    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;

    [[nodiscard]] bool ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    // The DISPLAY value that reaches it, such as ":7".
    [[nodiscard]] const std::string& display() const { return display_; }

private:
    std::unique_ptr<BackgroundBinary> server_;
    std::string display_;
    std::string error_;
};

} // namespace fg::test
