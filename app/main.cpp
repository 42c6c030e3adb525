#include "app/app.hpp"
#include "app/dump_rows.hpp"
#include "platform/content/library.hpp"
#include "platform/diag/report.hpp"
#include "platform/headless/driver.hpp"
#include "platform/headless/script.hpp"
#include "platform/text/text_fit.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef FG_HAVE_WINDOW
#include "platform/sdl/window.hpp"
#endif

namespace {

constexpr std::string_view kProgramName = "fieldguide";
constexpr long kMaxBenchFrames = 100000;

struct Options {
    std::string content = FG_CONTENT_DIR;
    std::string script;
    std::string screenshot;
    std::string textBoxes;
    std::string benchFrames;
    bool bench = false;
    bool frameStats = false;
    bool headless = false;
    bool check = false;
    bool dumpRows = false;
    bool help = false;
};

enum class Takes : std::uint8_t { Nothing, Value, OptionalValue };

// One row an option: its name, whether a value follows it and that value's name, its lines in the usage, the
// switch it sets and where its value is kept.
struct OptionRow {
    std::string_view name;
    Takes takes;
    std::string_view value;
    std::string_view help;
    bool Options::*flag;
    std::string Options::*text;
};

const OptionRow kOptions[] = {
    {"--content", Takes::Value, "DIR", "use the content in DIR instead of the one the app ships", nullptr,
        &Options::content},
    {"--headless", Takes::Nothing, "", "run the command driver instead of the window (see docs/driver.md)",
        &Options::headless, nullptr},
    {"--script", Takes::Value, "FILE",
        "read driver commands from FILE instead of standard input;\n"
        "with the window, run them between frames in the live window",
        nullptr, &Options::script},
    {"--screenshot", Takes::Value, "OUT.png", "with the window and --script: save what the window shows, then exit",
        nullptr, &Options::screenshot},
    {"--text-boxes", Takes::Value, "OUT.txt", "with --screenshot: also list each line of text it shows and where",
        nullptr, &Options::textBoxes},
    {"--bench-frames", Takes::Value, "N",
        "with the window: draw N frames (1 to 100000) as fast as possible,\nprint the median", &Options::bench,
        &Options::benchFrames},
    {"--frame-stats", Takes::Nothing, "",
        "with the window and --script: once the script has run, print how long\n"
        "its frames took from the start of drawing to the present",
        &Options::frameStats, nullptr},
    {"--check-content", Takes::OptionalValue, "[DIR]",
        "check the content (default: the shipped one), print each problem, exit 2 if any", &Options::check,
        &Options::content},
    {"--dump-rows", Takes::Nothing, "", "print every family's rows as JSON (what the content generator reads), exit",
        &Options::dumpRows, nullptr},
    {"--help", Takes::Nothing, "", "show this text (also -h)", &Options::help, nullptr},
};

std::string usage()
{
    constexpr std::size_t kColumn = 25;
    std::string text = "usage: fieldguide [options]\n\n  (no option)            open the app in its window\n";
    for (const OptionRow& row : kOptions) {
        std::string head = "  " + std::string(row.name) + (row.value.empty() ? "" : " ") + std::string(row.value);
        std::istringstream lines{std::string(row.help)};
        for (std::string line; std::getline(lines, line); head.clear()) {
            text += head + std::string(kColumn - std::min(head.size(), kColumn - 1), ' ') + line + '\n';
        }
    }
    return text;
}

// The number of frames --bench-frames asks for, or 0 when its value is not a whole number in range.
long benchFrames(const std::string& value)
{
    long n = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, n);
    return ec == std::errc() && ptr == end && n >= 1 && n <= kMaxBenchFrames ? n : 0;
}

// What is wrong with the options once they are all read, or nothing.
std::string mismatch(const Options& o)
{
    if (o.bench && benchFrames(o.benchFrames) == 0) {
        return "--bench-frames needs a whole number from 1 to " + std::to_string(kMaxBenchFrames) + ", not '" +
            o.benchFrames + "'";
    }
    if (o.frameStats && (o.script.empty() || o.headless)) {
        return "--frame-stats needs the window and --script";
    }
    return {};
}

// The options, or what is wrong with them, said in error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] == std::string_view("-h") ? "--help" : argv[i];
        const auto* row = std::find_if(
            std::begin(kOptions), std::end(kOptions), [&arg](const OptionRow& r) { return r.name == arg; });
        if (row == std::end(kOptions)) {
            error = "unknown option " + arg + "; --help lists the options";
            return std::nullopt;
        }
        if (row->takes == Takes::Value && i + 1 >= argc) {
            error = arg + " needs " + std::string(row->value) + "; --help lists the options";
            return std::nullopt;
        }
        if (row->flag != nullptr) {
            o.*row->flag = true;
        }
        if (row->takes == Takes::Value ||
            (row->takes == Takes::OptionalValue && i + 1 < argc && argv[i + 1][0] != '-')) {
            o.*row->text = argv[++i];
        }
    }
    error = mismatch(o);
    return error.empty() ? std::optional(o) : std::nullopt;
}

// The run's code, unless standard output could not take all that was written to it.
int written(int code)
{
    if (!std::cout.flush()) {
        fg::reportError("cannot write to standard output");
        return 1;
    }
    return code;
}

// The one way the app loads its content: the loader's checks, then every text measured as the
// window lays it out, so that a text that would run over its box stops the load like any problem.
fg::LoadResult fitChecked(fg::LoadResult result)
{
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

fg::LoadResult loadAppContent(const std::string& dir, const fg::Registry& registry)
{
    return fitChecked(fg::loadContent(dir, registry.needs()));
}

int checkContent(const std::string& dir, const fg::Registry& registry)
{
    const auto result = loadAppContent(dir, registry);
    for (const auto& p : result.problems) {
        std::cout << fg::escapeForLine(p.line()) << '\n';
    }
    if (result.problems.empty()) {
        std::cout << "content ok: " << result.library->symbols().size() << " symbols\n";
    }
    return written(result.problems.empty() ? 0 : 2);
}

// The library, or null when the content has problems, each reported on a line of its own.
std::shared_ptr<const fg::Library> checked(const fg::LoadResult& loaded)
{
    for (const auto& p : loaded.problems) {
        fg::reportError(p.line());
    }
    return loaded.problems.empty() ? loaded.library : nullptr;
}

#ifdef FG_HAVE_WINDOW
int runInWindow(const Options& o, const fg::Registry& registry)
{
    constexpr std::string_view kWindowTitle = "Field guide";
    // Most of the window's start-up waits on the display server: the content loads meanwhile, on one thread, which
    // the window's thread joins once it has the display, rather than wait.
    // The library lives to the end of the run: the symbols are cut from one region of memory.
    fg::ContentLoad load(o.content, registry.needs(), 1, true);
    auto loading = std::async(std::launch::async, [&] { return fitChecked(load.run()); });
    const fg::WindowOptions options{
        std::string(kWindowTitle), o.script, o.screenshot, o.textBoxes, benchFrames(o.benchFrames), o.frameStats};
    std::shared_ptr<const fg::Library> library;
    const int code = written(fg::runWindow(
        [&] {
            load.help();
            library = checked(loading.get());
            return library;
        },
        registry, options));
    // Freeing the content symbol by symbol takes longer than the first frame takes to draw; the
    // process's end hands its memory back at once.
    std::exit(code);
}
#endif

int runHeadless(const Options& o, const fg::Registry& registry)
{
    const auto library = checked(loadAppContent(o.content, registry));
    if (!library) {
        return 2;
    }
    std::optional<std::vector<std::string>> script;
    std::string error;
    if (!o.script.empty() && !(script = fg::readScript(o.script, error))) {
        fg::reportError(error);
        return 1;
    }
    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    fg::Stage stage(library, registry, {mixer, browser, exit});
    stage.start();
    fg::Driver driver(stage, mixer, browser, exit);
    if (exit.requested()) {
        std::cout << "exit " << exit.code() << '\n';
        return written(exit.code());
    }
    return written(script ? driver.run(*script, std::cout) : driver.run(std::cin, std::cout));
}

} // namespace

int main(int argc, char** argv)
{
    fg::setProgramName(kProgramName);
    std::string error;
    const auto options = parseOptions(argc, argv, error);
    if (!options) {
        fg::reportError(error);
        return 1;
    }
    if (options->help) {
        std::cout << usage();
        return written(0);
    }
    if (options->dumpRows) {
        fg::dumpRows(std::cout);
        return written(0);
    }
    fg::Registry registry;
    fg::registerApp(registry);
    if (options->check) {
        return checkContent(options->content, registry);
    }
#ifdef FG_HAVE_WINDOW
    if (!options->headless) {
        return runInWindow(*options, registry);
    }
#else
    if (!options->headless) {
        fg::reportError("built without the window; running the command driver");
    }
#endif
    return runHeadless(*options, registry);
}
