#pragma once

#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace fg {

// Holds standard error shut while in scope. System libraries that find no display or no sound
// device write screens of their own messages; the app says what happened in one line instead.
class QuietStderr {
public:
    QuietStderr()
        : saved_(dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            std::cerr.flush();
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietStderr()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

} // namespace fg
