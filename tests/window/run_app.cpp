/*
 * Turns a set of options into a command line and environment for the fieldguide binary and runs it
 * through runBinary. The script travels as a file in the caller's folder, so a later run there
 * overwrites the earlier one.
 */
#include "run_app.hpp"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fg::test {

AppRun runApp(const AppOptions& options, const TempDir& dir)
{
    BinaryOptions run;
    run.argv = {FG_FIELDGUIDE};
    run.argv.insert(run.argv.end(), options.args.begin(), options.args.end());
    if (!options.script.empty()) {
        const auto script = dir.file("script.txt");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the binary starts.
        std::ofstream(script) << options.script;
        run.argv.insert(run.argv.end(), {"--script", script.string()});
    }
    if (!options.screenshot.empty()) {
        run.argv.insert(run.argv.end(), {"--screenshot", options.screenshot});
    }
    run.env = options.env;
    run.unset = options.unset;
    return runBinary(run);
}

std::string fixture(const std::string& name)
{
    return std::string(FG_WINDOW_FIXTURES) + "/" + name;
}

bool haveDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace fg::test
