#include "app/app.hpp"
#include "app/dump_rows.hpp"
#include "platform/content/library.hpp"
#include "platform/diag/report.hpp"
#include "platform/headless/driver.hpp"
#include "platform/text/text_fit.hpp"

#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <string>

#ifdef FG_HAVE_WINDOW
#include "platform/sdl/window.hpp"
#endif

namespace {

constexpr const char* kUsage = R"(usage: fieldguide [options]

  (no option)            open the app in its window
  --content DIR          use the content in DIR instead of the one the app ships
  --headless             run the command driver instead of the window (see docs/driver.md)
  --script FILE          read driver commands from FILE instead of standard input;
                         with the window, run them between frames in the live window
  --screenshot OUT.png   with the window and --script: save what the window shows, then exit
  --text-boxes OUT.txt   with --screenshot: also list each line of text it shows and where
  --bench-frames N       with the window: draw N frames as fast as possible, print the median
  --frame-stats          with the window and --script: once the script has run, print how long
                         its frames took from the start of drawing to the present
  --check-content [DIR]  check the content (default: the shipped one), print each problem, exit 2 if any
  --dump-rows            print every family's rows as JSON (what the content generator reads), exit
  --help                 show this text
)";

// The one way the app loads its content: the loader's checks, then every text measured as the
// window lays it out, so that a text that would run over its box stops the load like any problem.
fg::LoadResult loadAppContent(const std::string& dir, const fg::Registry& registry)
{
    auto result = fg::loadContent(dir, registry.needs());
    if (result.library) {
        fg::Fonts fonts;
        auto problems = fg::checkTextFit(*result.library, fonts);
        if (!problems.empty()) {
            result.problems = std::move(problems);
            result.library.reset();
        }
    }
    return result;
}

int checkContent(const std::string& dir, const fg::Registry& registry)
{
    const auto result = loadAppContent(dir, registry);
    for (const auto& p : result.problems) {
        std::cout << p.line() << '\n';
    }
    if (!result.problems.empty()) {
        return 2;
    }
    std::cout << "content ok: " << result.library->symbols().size() << " symbols\n";
    return 0;
}

// The library, or null when the content has problems, each printed on a line of its own.
std::shared_ptr<const fg::Library> checked(const fg::LoadResult& loaded)
{
    for (const auto& p : loaded.problems) {
        fg::reportError(p.line());
    }
    return loaded.problems.empty() ? loaded.library : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    fg::setProgramName("fieldguide");
    std::string content = FG_CONTENT_DIR;
    std::string script;
    std::string screenshot;
    std::string textBoxes;
    long benchFrames = 0;
    bool frameStats = false;
    bool headless = false;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                fg::reportError(arg + " needs " + what + "; --help lists the options");
                std::exit(1);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--content") {
            content = value("a folder");
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--script") {
            script = value("a file");
        } else if (arg == "--screenshot") {
            screenshot = value("a file");
        } else if (arg == "--text-boxes") {
            textBoxes = value("a file");
        } else if (arg == "--bench-frames") {
            benchFrames = std::strtol(value("a number").c_str(), nullptr, 10);
            if (benchFrames < 1) {
                fg::reportError("--bench-frames needs a number from 1");
                return 1;
            }
        } else if (arg == "--dump-rows") {
            fg::dumpRows(std::cout);
            if (!std::cout.flush()) {
                fg::reportError("cannot write the rows to standard output");
                return 1;
            }
            return 0;
        } else if (arg == "--frame-stats") {
            frameStats = true;
        } else if (arg == "--check-content") {
            check = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                content = argv[++i];
            }
        } else {
            fg::reportError("unknown option " + arg + "; --help lists the options");
            return 1;
        }
    }

    if (frameStats && (script.empty() || headless)) {
        fg::reportError("--frame-stats needs the window and --script");
        return 1;
    }

    fg::Registry registry;
    fg::registerApp(registry);
    if (check) {
        return checkContent(content, registry);
    }

#ifdef FG_HAVE_WINDOW
    if (!headless) {
        // Most of the window's start-up waits on the display server: the content loads meanwhile.
        auto loading = std::async(std::launch::async, [&] { return loadAppContent(content, registry); });
        fg::WindowOptions options;
        options.script = script;
        options.screenshot = screenshot;
        options.textBoxes = textBoxes;
        options.benchFrames = benchFrames;
        options.frameStats = frameStats;
        std::shared_ptr<const fg::Library> library;
        const int code = fg::runWindow(
            [&] {
                library = checked(loading.get());
                return library;
            },
            registry, options);
        // Freeing the content symbol by symbol takes longer than the first frame takes to draw; the
        // process's end hands its memory back at once.
        std::exit(code);
    }
#endif
    const auto library = checked(loadAppContent(content, registry));
    if (!library) {
        return 2;
    }
#ifndef FG_HAVE_WINDOW
    if (!headless) {
        fg::reportError("built without the window; running the command driver");
    }
#endif

    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    fg::Stage stage(library, registry, {mixer, browser, exit});
    stage.start();
    fg::Driver driver(stage, mixer, browser, exit);
    if (exit.requested()) {
        std::cout << "exit " << exit.code() << '\n';
        return exit.code();
    }
    if (script.empty()) {
        return driver.run(std::cin, std::cout);
    }
    std::ifstream in(script);
    if (!in) {
        fg::reportError("cannot read " + script);
        return 1;
    }
    return driver.run(in, std::cout);
}
