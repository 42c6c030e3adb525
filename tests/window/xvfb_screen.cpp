#include "xvfb_screen.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace fg::test {

namespace {

constexpr int kDisplayFd = 3;
constexpr int kWaitMs = 10000;

} // namespace

XvfbScreen::XvfbScreen(int width, int height)
{
    std::array<int, 2> fds{-1, -1};
    if (pipe2(fds.data(), O_CLOEXEC) != 0) {
        error_ = std::string("cannot make a pipe: ") + std::strerror(errno);
        return;
    }
    // The server picks a free display itself and writes its number on the pipe once it listens. Its read end
    // closes as the server starts; the write end it keeps as descriptor 3.
    BinaryOptions options;
    options.argv = {"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0",
        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"};
    options.handOver = {{fds[1], kDisplayFd}};
    server_ = std::make_unique<BackgroundBinary>(options);
    close(fds[1]);
    if (!server_->error().empty()) {
        close(fds[0]);
        error_ = server_->error() + " (the xvfb package has it)";
        server_.reset();
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, kWaitMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not say which display it serves";
        return;
    }
    display_ = ":" + number;
}

XvfbScreen::~XvfbScreen() = default;

} // namespace fg::test
