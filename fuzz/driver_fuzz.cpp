// Driver command lines, one a line of the input, against a stage of the shipped content: every command
// answers, whatever its words, and nothing the commands reach crashes the app.
#include "app/app.hpp"
#include "fuzz/fuzz_check.hpp"
#include "platform/content/library.hpp"
#include "platform/display/registry.hpp"
#include "platform/display/stage.hpp"
#include "platform/headless/driver.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Frames and lines an input may ask for: enough to reach any screen and see its animations through, few enough
// that every input runs in a moment.
constexpr long long kMaxTicks = 1000;
constexpr int kMaxLines = 200;

struct Shipped {
    fg::Registry registry;
    std::shared_ptr<const fg::Library> library;
};

const Shipped& shipped()
{
    static const Shipped s = [] {
        Shipped out;
        fg::registerApp(out.registry);
        auto loaded = fg::loadContent(FG_CONTENT_DIR, out.registry.needs());
        if (loaded.library == nullptr) {
            std::fprintf(stderr, "the shipped content does not load: %s\n", loaded.problems.front().line().c_str());
            std::abort();
        }
        out.library = std::move(loaded.library);
        return out;
    }();
    return s;
}

// The driver's word separators: a carriage return counts as a space, anywhere in a line.
constexpr std::string_view kSpace = " \t\r";

// The first word of text, and where it ends.
std::string_view firstWord(std::string_view text, std::size_t& end)
{
    const std::size_t start = std::min(text.find_first_not_of(kSpace), text.size());
    end = std::min(text.find_first_of(kSpace, start), text.size());
    return text.substr(start, end - start);
}

// The line as the driver gets it, but a tick of more frames than are left of the input's budget asks for
// what is left (a plain tick is one frame).
std::string bounded(std::string_view line, long long& ticksLeft)
{
    std::size_t end = 0;
    if (firstWord(line, end) != "tick") {
        return std::string(line);
    }
    std::size_t argEnd = 0;
    const std::string_view rest = line.substr(end);
    const std::string_view arg = firstWord(rest, argEnd);
    long long n = 1;
    if (!arg.empty()) {
        const auto [ptr, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
        if (ec != std::errc() || ptr != arg.data() + arg.size() || n < 0) {
            return std::string(line);
        }
    }
    n = std::min(n, ticksLeft);
    ticksLeft -= n;
    return "tick " + std::to_string(n) + std::string(rest.substr(argEnd));
}

// A line the driver answers: one with a word that does not start with '#'.
bool isCommand(std::string_view line)
{
    std::size_t end = 0;
    const std::string_view word = firstWord(line, end);
    return !word.empty() && word.front() != '#';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Shipped& app = shipped();
    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    fg::Stage stage(app.library, app.registry, {mixer, browser, exit});
    stage.start();
    fg::Driver driver(stage, mixer, browser, exit);

    std::string_view input(reinterpret_cast<const char*>(data), size);
    long long ticksLeft = kMaxTicks;
    for (int lines = 0; !input.empty() && lines < kMaxLines && !exit.requested(); ++lines) {
        const std::size_t newline = std::min(input.find('\n'), input.size());
        const std::string line = bounded(input.substr(0, newline), ticksLeft);
        input.remove_prefix(std::min(newline + 1, input.size()));

        std::ostringstream out;
        const bool goesOn = driver.execute(line, out);
        const std::string answer = out.str();
        if (isCommand(line)) {
            FG_FUZZ_CHECK(!answer.empty() && answer.back() == '\n', "every command answers in whole lines");
        } else {
            FG_FUZZ_CHECK(answer.empty(), "blank and comment lines print nothing");
        }
        if (!goesOn) {
            break;
        }
    }
    return 0;
}
