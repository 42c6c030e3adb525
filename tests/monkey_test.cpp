// A seeded random walk through the command driver, begun on every screen in turn: clicks on shown buttons,
// presses, drags and releases anywhere (off the stage too), keys, ticks, questions and malformed lines. After
// every command the driver must have answered it, a released scrolled content must come to rest within its
// scroller's range, and nothing may sound after a screen that silences.
//
// Every event goes through the driver, so a walk is a driver script from launch. On a failure the test prints
// the seed and the step, writes the walk to monkey-seed-S.txt in the working folder (`fieldguide --headless
// --script` replays it) and gives the line that walks that seed again with every command and answer printed:
//   FG_MONKEY_SEEDS=S FG_MONKEY_STEPS=N FG_MONKEY_TRACE=1 tests/fieldguide_tests --gtest_filter='Seeds/MonkeyWalk.*'
// FG_MONKEY_SEEDS takes a seed or a range (40-59); bench/soak.sh runs long walks this way.
#include "app/app_root.hpp"
#include "monkey_routes.hpp"
#include "platform/display/keys.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fg::test {
namespace {

struct Failure {
    std::string what;
};

constexpr int kMaxTicks = 20;
constexpr int kSettleTicks = 20;
constexpr int kSettleRounds = 60;
const int kKeys[] = {kMenuKeyCode, 95, 95, 13, 27, 32, 65, 1073741882, 2147483647, 0};
const char* const kMalformed[] = {"jump", "click", "click //", "y a//b", "y /go", "frame #0", "tick -1", "tick 1000001",
    "tick 1 2", "key -3", "key x", "press 1", "press a b", "play NoSuchSound", "tree a b", "screen now", "# a comment",
    "", "   \t", "pos //", "visible #x"};

// One walk: a launch, the route to its first screen, then random events, each checked as it is answered.
class Walk {
public:
    Walk(std::uint32_t seed, bool trace)
        : seed_(seed)
        , rng_(seed)
        , trace_(trace)
    {
    }

    // Runs the walk for `steps` events; returns the first failure, with its step, or nothing.
    std::optional<Failure> run(int steps)
    {
        const ScreenRow& row = screenTable()[seed_ % screenTable().size()];
        start_ = row.label.empty() ? "1" : std::string(row.label);
        try {
            launch();
            for (step_ = 1; step_ <= steps; ++step_) {
                event();
            }
        } catch (const Failure& f) {
            return f;
        }
        return std::nullopt;
    }

    [[nodiscard]] int step() const { return step_; }
    [[nodiscard]] const std::string& start() const { return start_; }
    [[nodiscard]] const Script& script() const { return script_; }
    [[nodiscard]] long long commands() const { return commands_; }
    [[nodiscard]] long long silenceChecks() const { return silenceChecks_; }
    [[nodiscard]] long long restChecks() const { return restChecks_; }

private:
    void launch()
    {
        const auto route = routes().find(start_);
        if (route == routes().end()) {
            fail("no click through the driver leads to " + start_);
        }
        app_ = std::make_unique<App>();
        script_.clear();
        for (const auto& line : route->second) {
            send(line);
        }
        if (screenOf(app_->stage()) != start_) {
            fail("the route to " + start_ + " ends on " + screenOf(app_->stage()));
        }
    }

    std::size_t below(std::size_t n) { return n == 0 ? 0 : rng_() % n; }
    // A whole number from lo to hi.
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<std::size_t>(hi - lo + 1))); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    [[noreturn]] void fail(const std::string& what) { throw Failure{what}; }

    // A point to press or let go: mostly on the stage, at times off it.
    std::pair<int, int> anyPoint()
    {
        const int w = app_->stage().width();
        const int h = app_->stage().height();
        const int off = chance(15) ? 200 : 0;
        return {between(-off, w - 1 + off), between(-off, h - 1 + off)};
    }

    // A point on a scrolled content where one is shown, so that drags mostly grab something.
    std::pair<int, int> grabPoint()
    {
        const auto scrolled = scrolledContents(app_->stage());
        if (scrolled.empty() || chance(20)) {
            return anyPoint();
        }
        const Rect r = app_->stage().visibleHitArea(*scrolled[below(scrolled.size())].content);
        if (r.empty()) {
            return anyPoint();
        }
        return {static_cast<int>(r.x) + between(0, static_cast<int>(r.w)),
            static_cast<int>(r.y) + between(0, static_cast<int>(r.h))};
    }

    static std::string at(const char* command, std::pair<int, int> p)
    {
        return std::string(command) + " " + std::to_string(p.first) + " " + std::to_string(p.second);
    }

    void event()
    {
        const std::size_t pick = below(100);
        if (pick < 24) {
            clickAButton();
        } else if (pick < 36) {
            drag();
        } else if (pick < 42) {
            send(at("press", grabPoint()));
        } else if (pick < 50) {
            send(at("move", anyPoint()));
        } else if (pick < 56) {
            send(at("release", anyPoint()));
        } else if (pick < 64) {
            send("key " + std::to_string(kKeys[below(std::size(kKeys))]));
        } else if (pick < 80) {
            send("tick " + std::to_string(1 + below(kMaxTicks)));
        } else if (pick < 84) {
            send("play");
        } else if (pick < 95) {
            ask();
        } else if (pick < 98) {
            send(kMalformed[below(std::size(kMalformed))]);
        } else {
            settle();
        }
    }

    void clickAButton()
    {
        const auto buttons = shownButtons(app_->stage());
        if (buttons.empty()) {
            send("tick");
            return;
        }
        const Button& b = *buttons[below(buttons.size())];
        send("click " + (chance(25) && !b.name().empty() ? "//" + b.name() : pathOf(b)));
    }

    // A held finger moved over a few frames, let go where it ends or anywhere.
    void drag()
    {
        auto p = grabPoint();
        send(at("press", p));
        const int moves = between(1, 6);
        for (int i = 0; i < moves && alive(); ++i) {
            p.second += between(-200, 200);
            send(at("move", p));
            send("tick " + std::to_string(1 + below(3)));
        }
        if (alive()) {
            send(at("release", chance(70) ? p : anyPoint()));
        }
    }

    // A question about a shown object, or about the whole app.
    void ask()
    {
        std::vector<const DisplayObject*> shown;
        forEachShown(app_->stage().root(), [&](const DisplayObject& o) { shown.push_back(&o); });
        const std::size_t q = below(10);
        if (shown.empty() || q < 2) {
            send(q == 0 ? "screen" : "sounds");
            return;
        }
        const DisplayObject& o = *shown[below(shown.size())];
        const std::string path = pathOf(o);
        switch (q) {
        case 2: send("y " + path); break;
        case 3: send("visible " + path); break;
        case 4: send("pos " + path); break;
        case 5: send(o.kind() == ObjectKind::Clip ? "frame " + path : "y " + path); break;
        case 6: send("opened"); break;
        case 7: send(chance(10) ? "tree" : "tree " + path); break;
        default: send(o.name().empty() ? "screen" : "visible //" + o.name()); break;
        }
    }

    // The finger let go and the app left alone until every scrolled content shown has stopped: each must then
    // rest within its scroller's range.
    void settle()
    {
        send(at("release", anyPoint()));
        for (int round = 0; round < kSettleRounds && alive(); ++round) {
            std::vector<std::pair<std::weak_ptr<DisplayObject>, double>> before;
            for (const auto& s : scrolledContents(app_->stage())) {
                before.emplace_back(s.content, s.content->y());
            }
            send("tick " + std::to_string(kSettleTicks));
            bool still = true;
            for (const auto& [content, y] : before) {
                const auto c = content.lock();
                still = still && c != nullptr && std::abs(c->y() - y) < 1e-3;
            }
            if (still && alive()) {
                for (const auto& s : scrolledContents(app_->stage())) {
                    expectWithinRange(s, 0.5);
                }
                return;
            }
        }
        if (alive()) {
            fail("scrolled contents never came to rest after " + std::to_string(kSettleRounds * kSettleTicks) +
                " frames");
        }
    }

    void expectWithinRange(const Scrolled& s, double tolerance)
    {
        ++restChecks_;
        const double y = s.content->y();
        if (y > s.scroller->upper + tolerance || y < s.scroller->lower - tolerance) {
            std::ostringstream what;
            what << "'" << pathOf(*s.content) << "' rests at y " << y << ", outside its range " << s.scroller->lower
                 << " to " << s.scroller->upper;
            fail(what.str());
        }
    }

    [[nodiscard]] bool alive() const { return !app_->exitService().requested(); }

    // What a silencing screen or page has to show for itself after a command: which screen and page frames.
    struct Shown {
        int rootFrame = 0;
        std::vector<std::pair<std::weak_ptr<const DisplayObject>, int>> silencers;
    };

    Shown shownNow() const
    {
        Shown s;
        s.rootFrame = app_->stage().root().currentFrame();
        forEachShown(app_->stage().root(), [&](const DisplayObject& o) {
            const auto* clip = dynamic_cast<const Clip*>(&o);
            if (clip != nullptr && silencingClasses().count(clip->symbol().className) != 0) {
                s.silencers.emplace_back(o.shared_from_this(), clip->currentFrame());
            }
        });
        return s;
    }

    // True when the command brought a screen that silences, or a page or panel onto a frame of its own.
    static bool silenced(const Shown& before, const Shown& after)
    {
        if (after.rootFrame != before.rootFrame && silencingFrames().count(after.rootFrame) != 0) {
            return true;
        }
        return std::any_of(after.silencers.begin(), after.silencers.end(), [&](const auto& now) {
            return std::none_of(before.silencers.begin(), before.silencers.end(),
                [&](const auto& was) { return was.first.lock() == now.first.lock() && was.second == now.second; });
        });
    }

    // Runs one command through the driver and checks its answer and what it left behind.
    void send(const std::string& line)
    {
        const Shown before = shownNow();
        std::vector<std::pair<std::weak_ptr<DisplayObject>, double>> resting;
        const bool ticks = line.rfind("tick", 0) == 0 && line != "tick 0";
        if (ticks && !app_->stage().pointerHeld()) {
            for (const auto& s : scrolledContents(app_->stage())) {
                resting.emplace_back(s.content, s.content->y());
            }
        }
        const std::string answer = answerTo(line);
        expectAnswered(line, answer);
        if (!alive()) {
            launch();
            return;
        }
        // A content that ticks with the finger up left where it was has come to rest: it must rest within its range.
        if (answer != "ok\n") {
            resting.clear();
        }
        for (const auto& s : scrolledContents(app_->stage())) {
            const auto it = std::find_if(
                resting.begin(), resting.end(), [&](const auto& r) { return r.first.lock() == s.content; });
            if (it != resting.end() && std::abs(s.content->y() - it->second) < 1e-9) {
                expectWithinRange(s, 0.5);
            }
        }
        if (silenced(before, shownNow())) {
            ++silenceChecks_;
            const std::string sounds = answerTo("sounds");
            if (sounds != "sounds 0\n") {
                fail("after '" + line + "' on " + screenOf(app_->stage()) +
                    ", which silences: " + sounds.substr(0, sounds.size() - 1));
            }
        }
    }

    std::string answerTo(const std::string& line)
    {
        script_.push_back(line);
        ++commands_;
        const std::string answer = app_->run(line + "\n");
        if (trace_) {
            std::cout << "[" << step_ << "] " << line << "\n" << answer;
        }
        return answer;
    }

    // Every line gets its answer: one line (several for opened and tree, closed as documented), of the kind the
    // command gives, an error only where the command may fail, and exit CODE after it when the app has ended.
    void expectAnswered(const std::string& line, std::string answer)
    {
        auto bad = [&] { fail("'" + line + "' was answered '" + answer + "'"); };
        if (!answer.empty() && answer.back() != '\n') {
            bad();
        }
        if (!alive()) {
            const std::string exit = "exit " + std::to_string(app_->exitService().code()) + "\n";
            if (answer.size() < exit.size() || answer.compare(answer.size() - exit.size(), exit.size(), exit) != 0) {
                bad();
            }
            answer.resize(answer.size() - exit.size());
        }
        std::istringstream words(line);
        std::string command;
        words >> command;
        const std::size_t lines = static_cast<std::size_t>(std::count(answer.begin(), answer.end(), '\n'));
        const std::string last = lines == 0 ? "" : answer.substr(answer.rfind('\n', answer.size() - 2) + 1);
        const bool error = answer.rfind("error: ", 0) == 0 && lines == 1;
        const bool malformed = std::find(std::begin(kMalformed), std::end(kMalformed), line) != std::end(kMalformed);
        if (command.empty() || command[0] == '#') {
            if (!answer.empty()) {
                bad();
            }
            return;
        }
        if (malformed) {
            if (!error) {
                bad();
            }
            return;
        }
        if (command == "tree") {
            if (last != "end\n") {
                bad();
            }
            return;
        }
        if (command == "opened") {
            if (last.rfind("opened ", 0) != 0) {
                bad();
            }
            return;
        }
        static const std::map<std::string, std::string, std::less<>> kinds = {{"screen", "screen "}, {"click", "ok\n"},
            {"pos", "pos "}, {"press", "ok\n"}, {"move", "ok\n"}, {"release", "ok\n"}, {"tick", "ok\n"},
            {"key", "ok\n"}, {"y", "y "}, {"frame", "frame "}, {"visible", "visible "}, {"sounds", "sounds "},
            {"play", "ok\n"}};
        const auto kind = kinds.find(command);
        // A click may be refused, and a //NAME may name several objects: both are answers.
        const bool mayFail = command == "click" || line.find("//") != std::string::npos;
        if (kind == kinds.end() || lines != 1 || (answer.rfind(kind->second, 0) != 0 && !(mayFail && error))) {
            bad();
        }
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    bool trace_;
    std::string start_;
    std::unique_ptr<App> app_;
    Script script_;
    int step_ = 0;
    long long commands_ = 0;
    long long silenceChecks_ = 0;
    long long restChecks_ = 0;
};

// Walks every seed of a range and reports the first failure of each with how to walk it again.
// The seeds and length of the walks: by default one walk of kWalkSteps events begun on each screen of the root;
// FG_MONKEY_SEEDS (S or FIRST-LAST), FG_MONKEY_STEPS and FG_MONKEY_TRACE=1 choose others.
struct Plan {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    int steps = 0;
    bool trace = false;
};

constexpr int kWalkSteps = 1500;

std::optional<Plan> plan(std::string& problem)
{
    Plan p{0, static_cast<std::uint32_t>(screenTable().size() - 1), kWalkSteps, false};
    if (const char* seeds = std::getenv("FG_MONKEY_SEEDS")) {
        const std::string_view text = seeds;
        const char* end = text.data() + text.size();
        auto read = std::from_chars(text.data(), end, p.first);
        p.last = p.first;
        if (read.ec == std::errc() && read.ptr != end && *read.ptr == '-') {
            read = std::from_chars(read.ptr + 1, end, p.last);
        }
        if (read.ec != std::errc() || read.ptr != end || p.last < p.first) {
            problem = "FG_MONKEY_SEEDS must be a seed or FIRST-LAST, not '" + std::string(text) + "'";
            return std::nullopt;
        }
    }
    if (const char* steps = std::getenv("FG_MONKEY_STEPS")) {
        const std::string_view text = steps;
        const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), p.steps);
        if (ec != std::errc() || at != text.data() + text.size() || p.steps < 1) {
            problem = "FG_MONKEY_STEPS must be a whole number from 1, not '" + std::string(text) + "'";
            return std::nullopt;
        }
    }
    const char* trace = std::getenv("FG_MONKEY_TRACE");
    p.trace = trace != nullptr && std::string_view(trace) == "1";
    return p;
}

// The seeds are shared among this many cases, which ctest runs side by side.
constexpr std::uint32_t kCases = 4;

class MonkeyWalk : public ::testing::TestWithParam<std::uint32_t> { };

TEST_P(MonkeyWalk, FromEveryScreen)
{
    std::string problem;
    const auto p = plan(problem);
    ASSERT_TRUE(p) << problem;
    const std::uint64_t seeds = std::uint64_t(p->last) - p->first + 1;
    const std::uint64_t from = p->first + seeds * GetParam() / kCases;
    const std::uint64_t to = p->first + seeds * (GetParam() + 1) / kCases;
    long long commands = 0, silences = 0, rests = 0;
    for (std::uint64_t s = from; s < to; ++s) {
        const auto seed = static_cast<std::uint32_t>(s);
        Walk walk(seed, p->trace);
        const auto failure = walk.run(p->steps);
        commands += walk.commands();
        silences += walk.silenceChecks();
        rests += walk.restChecks();
        if (!failure) {
            continue;
        }
        const auto file = std::filesystem::absolute("monkey-seed-" + std::to_string(seed) + ".txt");
        std::ofstream out(file);
        for (const auto& line : walk.script()) {
            out << line << '\n';
        }
        ADD_FAILURE() << "monkey: seed " << seed << ", step " << walk.step() << " (walk begun on " << walk.start()
                      << "): " << failure->what << "\n  its walk since launch, a driver script: " << file.string()
                      << "\n  walk it again: FG_MONKEY_SEEDS=" << seed << " FG_MONKEY_STEPS=" << walk.step()
                      << " FG_MONKEY_TRACE=1 tests/fieldguide_tests --gtest_filter='Seeds/MonkeyWalk.*'";
    }
    if (to > from) {
        std::cout << "monkey: seeds " << from << "-" << to - 1 << ", " << (to - from) * std::uint64_t(p->steps)
                  << " events, " << commands << " driver commands; " << silences << " silences and " << rests
                  << " resting contents checked\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyWalk, ::testing::Range(std::uint32_t{0}, kCases));

} // namespace
} // namespace fg::test
