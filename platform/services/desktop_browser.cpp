#include "platform/services/services.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fg {

DesktopBrowser::~DesktopBrowser()
{
    reap(false);
}

void DesktopBrowser::open(const std::string& url, const std::string& /*window*/)
{
    reap(false);
    // The address is one argument of its own: nothing in it can reach a shell.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        std::cerr << "fieldguide: cannot open " << url << ": " << program_ << ": " << std::strerror(err) << '\n';
        return;
    }
    children_.push_back(pid);
}

void DesktopBrowser::reap(bool wait)
{
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        const pid_t r = waitpid(*it, &status, wait ? 0 : WNOHANG);
        if (r == *it || (r < 0 && errno == ECHILD)) {
            if (r == *it && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
                std::cerr << "fieldguide: " << program_ << " ended with code " << WEXITSTATUS(status) << '\n';
            }
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace fg
