#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace fg {

// Hands a web address to the device's browser. The app never learns whether it opened.
class Browser {
public:
    virtual ~Browser() = default;
    // window: a window name such as "_blank", or empty for none.
    virtual void open(const std::string& url, const std::string& window) = 0;
};

// Starts xdg-open with the address as its one argument, through no shell, its input and output on
// /dev/null so that nothing it says reaches the app's terminal. An opener that fails is reported in
// one line, by the poll after it ends.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(std::string program = "xdg-open")
        : program_(std::move(program))
    {
    }
    ~DesktopBrowser() override;
    DesktopBrowser(const DesktopBrowser&) = delete;
    DesktopBrowser& operator=(const DesktopBrowser&) = delete;
    void open(const std::string& url, const std::string& window) override;

    // Reports the openers that have ended, without waiting for the others; the window calls it every
    // frame. Returns how many ended.
    int poll();
    // True while an opener has not ended.
    [[nodiscard]] bool running() const { return !children_.empty(); }

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    std::string program_;
    std::vector<Child> children_;
};

// Keeps every address opened, for tests and the driver, and hands it on where there is a browser.
class RecordingBrowser final : public Browser {
public:
    struct Opened {
        std::string window;
        std::string url;
    };
    explicit RecordingBrowser(Browser* forward = nullptr)
        : forward_(forward)
    {
    }
    void open(const std::string& url, const std::string& window) override
    {
        opened_.push_back({window, url});
        if (forward_ != nullptr) {
            forward_->open(url, window);
        }
    }
    [[nodiscard]] const std::vector<Opened>& opened() const { return opened_; }
    std::vector<Opened> take() { return std::exchange(opened_, {}); }

private:
    Browser* forward_;
    std::vector<Opened> opened_;
};

// Ending the app: a handler asks for it, and the front end ends the run once the event returns.
class Exit {
public:
    void request(int code)
    {
        if (!code_) {
            code_ = code;
        }
    }
    [[nodiscard]] bool requested() const { return code_.has_value(); }
    [[nodiscard]] int code() const { return code_.value_or(0); }

private:
    std::optional<int> code_;
};

} // namespace fg
