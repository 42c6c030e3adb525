#include "platform/services/services.hpp"

#include "platform/diag/report.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fg {

namespace {

// The opener's standard input, output and error: /dev/null, so that with no browser installed its
// complaints stay out of the terminal the app was started from.
class QuietFiles {
public:
    QuietFiles()
    {
        ok_ = posix_spawn_file_actions_init(&actions_) == 0;
        ok_ = ok_ && posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0;
        ok_ = ok_ && posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0) == 0;
        ok_ = ok_ && posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0;
    }
    ~QuietFiles() { posix_spawn_file_actions_destroy(&actions_); }
    QuietFiles(const QuietFiles&) = delete;
    QuietFiles& operator=(const QuietFiles&) = delete;
    [[nodiscard]] const posix_spawn_file_actions_t* actions() const { return ok_ ? &actions_ : nullptr; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

} // namespace

DesktopBrowser::~DesktopBrowser()
{
    poll();
}

void DesktopBrowser::open(const std::string& url, const std::string& /*window*/)
{
    poll();
    // The address is one argument of its own: nothing in it can reach a shell.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    const QuietFiles quiet;
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program.c_str(), quiet.actions(), nullptr, argv, environ);
    if (err != 0) {
        reportError("cannot open " + url + ": " + program_ + ": " + std::strerror(err));
        return;
    }
    children_.push_back({pid, url});
}

int DesktopBrowser::poll()
{
    int ended = 0;
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        const pid_t r = waitpid(it->pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++it;
            continue;
        }
        // Ended, or already reaped by someone else (ECHILD): either way it is gone.
        if (r == it->pid && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            reportError(
                "cannot open " + it->url + ": " + program_ + " ended with code " + std::to_string(WEXITSTATUS(status)));
        } else if (r == it->pid && WIFSIGNALED(status)) {
            reportError(
                "cannot open " + it->url + ": " + program_ + " ended by signal " + std::to_string(WTERMSIG(status)));
        }
        it = children_.erase(it);
        ++ended;
    }
    return ended;
}

} // namespace fg
