#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace fg::test {

// How to start one program: no shell reads any of it, so arguments and input arrive exactly as written.
struct BinaryOptions {
    std::vector<std::string> argv; // argv[0] is the program's path, or a name without '/' looked up on PATH
    std::string input; // the whole of standard input
    std::string outTo; // a file that takes standard output, which is then not kept; empty keeps it
    std::vector<std::pair<std::string, std::string>> env; // set for the run
    std::vector<std::string> unset; // taken out of the environment for the run
    std::chrono::milliseconds timeout{60000}; // after which the program is killed
    std::vector<std::pair<int, int>> handOver; // descriptors of the test, each given to the program as the second
};

struct BinaryRun {
    int code = -1; // the exit code, or -1 when it did not end by itself or could not start
    bool timedOut = false;
    std::string out;
    std::string err; // what it wrote there, or why it could not start
};

// Runs a program to its end, or to its timeout, and returns what it wrote and its exit code.
BinaryRun runBinary(const BinaryOptions& options);

// A program that runs beside the test, such as a display server, its standard streams on /dev/null; its input,
// output file and timeout are not used. It is ended and waited for when this goes.
class BackgroundBinary {
public:
    explicit BackgroundBinary(const BinaryOptions& options);
    ~BackgroundBinary();
    BackgroundBinary(const BackgroundBinary&) = delete;
    BackgroundBinary& operator=(const BackgroundBinary&) = delete;

    // Empty once it has started; why it could not start otherwise.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    pid_t pid_ = 0;
    std::string error_;
};

} // namespace fg::test
