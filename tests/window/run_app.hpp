#pragma once

#include "run_binary.hpp"
#include "temp_dir.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fg::test {

// One run of the real fieldguide binary, as a person starts it from a shell.
using AppRun = BinaryRun;

struct AppOptions {
    std::vector<std::string> args;
    std::string script; // written to a file and passed with --script when not empty
    std::string screenshot; // passed with --screenshot when not empty
    std::vector<std::pair<std::string, std::string>> env; // set for the run
    std::vector<std::string> unset; // taken out of the environment for the run
};

AppRun runApp(const AppOptions& options, const TempDir& dir);

// The folder of a test content under tests/fixtures/window.
std::string fixture(const std::string& name);
// True when the window can open here; tests that need one fail with this reason otherwise.
bool haveDisplay();

} // namespace fg::test
