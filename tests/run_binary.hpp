#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace fg::test {

// How to start one program: no shell reads any of it, so arguments and input arrive exactly as written.
struct BinaryOptions {
    std::vector<std::string> argv; // argv[0] is the program's path, not looked up on PATH
    std::string input; // the whole of standard input
    std::string outTo; // a file that takes standard output, which is then not kept; empty keeps it
    std::vector<std::pair<std::string, std::string>> env; // set for the run
    std::vector<std::string> unset; // taken out of the environment for the run
    std::chrono::milliseconds timeout{60000}; // after which the program is killed
};

struct BinaryRun {
    int code = -1; // the exit code, or -1 when it did not end by itself or could not start
    bool timedOut = false;
    std::string out;
    std::string err; // what it wrote there, or why it could not start
};

// Runs a program to its end, or to its timeout, and returns what it wrote and its exit code.
BinaryRun runBinary(const BinaryOptions& options);

} // namespace fg::test
