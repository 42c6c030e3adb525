/*
 * Reads text commands, runs them against the stage and writes the answers. execute splits a line
 * into words, finds the command's row in a table, checks the number of arguments and calls the
 * handler, which answers through say or fail. A failure is counted and the run goes on; only an
 * exit request or a broken output stops it. Handlers use the stage's public input calls, so a
 * scripted press takes the same path through hit test and listeners as any other.
 */
#include "platform/headless/driver.hpp"

#include "platform/diag/report.hpp"
#include "platform/headless/answers.hpp"
#include "platform/headless/script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>

namespace fg {

namespace {

// Bounds one tick command; the usage text is built from the same constant, so the two cannot
// disagree.
constexpr long long kMaxTicks = 1000000;

// A short text made at compile time, so that a usage line can say a limit that is a constant.
struct FixedText {
    // The text takes 22 characters and the limit 7 digits, 29 in all. A text too long for the
    // array would fail to compile, since it is filled in a constant expression.
    std::array<char, 48> chars{};
    std::size_t size = 0;
    [[nodiscard]] constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr FixedText tickUsage()
{
    FixedText t;
    for (const char c : std::string_view("tick [N], N from 0 to ")) {
        t.chars[t.size++] = c;
    }
    std::array<char, 20> digits{};
    std::size_t n = 0;
    // Digits come out lowest first, so 1000000 is stored as six zeros and then the 1, and the loop
    // below copies them backwards. The limit must be above 0, or no digit would be written.
    for (long long v = kMaxTicks; v > 0; v /= 10) {
        digits[n++] = static_cast<char>('0' + v % 10);
    }
    while (n > 0) {
        t.chars[t.size++] = digits[--n];
    }
    return t;
}

// Has static storage because the command table keeps a view into its characters.
constexpr FixedText kTickUsage = tickUsage();

// The words are views into the line and last only as long as it does. A carriage return counts as
// a blank, so lines ending in CR LF read the same as others.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        // Blanks at the end of the line leave an empty piece, which is dropped; no word returned
        // is ever empty.
        if (i > start) {
            out.push_back(line.substr(start, i - start));
        }
    }
    return out;
}

bool parseNumber(std::string_view s, double& out)
{
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole word must be used, so "12px" is refused. from_chars accepts "inf" and "nan", which
    // isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseInt(std::string_view s, long long& out)
{
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // "1.5" is refused because reading stops at the point, and a number too large for the type
    // sets the error code.
    return ec == std::errc() && ptr == end;
}

} // namespace

Driver::Driver(Stage& stage, Mixer& mixer, RecordingBrowser& browser, Exit& exit)
    : stage_(stage)
    , mixer_(mixer)
    , browser_(browser)
    , exit_(exit)
{
    // The sound that play uses when no name is given; it needs no entry in the content.
    probe_.name = "probe";
    probe_.def = SoundDef{"", 440, 60};
}

int Driver::exitCode() const
{
    // Once the app has asked to exit its own code wins, even over failed commands.
    if (exit_.requested()) {
        return exit_.code();
    }
    return failures_ > 0 ? 1 : 0;
}

void Driver::fail(std::ostream& out, const std::string& message)
{
    ++failures_;
    say(out, "error: " + message);
}

// Clicks the centre of the part of the object that can be hit, but only after proving that the
// press would land there. Each refusal says why: hidden, no area left, or something else on top.
void Driver::click(Args args, std::ostream& out)
{
    const std::string_view path = args[0];
    DisplayObject* o = object(path, out);
    if (o == nullptr) {
        return;
    }
    if (!o->shown()) {
        fail(out, "'" + std::string(path) + "' is hidden");
        return;
    }
    const Rect area = stage_.visibleHitArea(*o);
    if (area.empty()) {
        fail(out, "'" + std::string(path) + "' lies off the stage or outside its mask");
        return;
    }
    // An area starting at 10 and 40 wide is pressed at 30.
    const double x = area.x + area.w / 2;
    const double y = area.y + area.h / 2;
    auto hit = stage_.hitTest(x, y);
    bool ours = false;
    // The hit may lie deeper than the object asked for: a path to a clip is accepted when a button
    // inside it takes the press. An object that merely covers it is not below it in the tree and
    // is refused.
    for (DisplayObject* h = hit.get(); h != nullptr; h = h->parent()) {
        if (h == o) {
            ours = true;
            break;
        }
    }
    if (!ours) {
        const std::string what = hit ? "'" + objectName(*hit) + "'" : "nothing";
        fail(out,
            what + " takes a press at " + formatNumber(x) + " " + formatNumber(y) + ", not '" + std::string(path) +
                "'");
        return;
    }
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    // A press handler may already have asked to exit; then no further input is sent, though the
    // command still answers ok.
    if (!exit_.requested()) {
        stage_.pointerUp(x, y);
        // The finger lifts: what the click led to shows no button hovered where it was.
        stage_.pointerMove(-1, -1);
    }
    say(out, "ok");
}

// One row a command: its name, the usage its errors print, how many words may follow it, and its handler.
struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    // The handlers index args without checking, so a row's minimum must cover every word its
    // handler reads unconditionally.
    void (Driver::*run)(Args args, std::ostream& out);
};

const Driver::Command Driver::kCommands[] = {
    {"screen", "screen", 0, 0, &Driver::screen},
    {"click", "click PATH", 1, 1, &Driver::click},
    {"pos", "pos PATH", 1, 1, &Driver::pos},
    {"press", "press|move|release X Y", 2, 2, &Driver::press},
    {"move", "press|move|release X Y", 2, 2, &Driver::move},
    {"release", "press|move|release X Y", 2, 2, &Driver::release},
    {"tick", kTickUsage.view(), 0, 1, &Driver::tick},
    {"key", "key CODE", 1, 1, &Driver::key},
    {"y", "y PATH", 1, 1, &Driver::y},
    {"frame", "frame PATH", 1, 1, &Driver::frame},
    {"visible", "visible PATH", 1, 1, &Driver::visible},
    {"sounds", "sounds", 0, 0, &Driver::sounds},
    {"play", "play [SOUND]", 0, 1, &Driver::play},
    {"opened", "opened", 0, 0, &Driver::opened},
    {"tree", "tree [PATH]", 0, 1, &Driver::tree},
};

bool Driver::execute(std::string_view line, std::ostream& out)
{
    const auto w = words(line);
    // The first character can be read because words never returns an empty word. Only a # that
    // starts the first word makes a comment; later it is an ordinary argument.
    if (w.empty() || w[0][0] == '#') {
        return true;
    }
    // Views the words vector, which lives until the handler has returned.
    const Args args = Args(w).subspan(1);
    const auto* command =
        std::find_if(std::begin(kCommands), std::end(kCommands), [&w](const Command& c) { return c.name == w[0]; });
    if (command == std::end(kCommands)) {
        fail(out, "unknown command '" + std::string(w[0]) + "'");
    } else if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        fail(out, "usage: " + std::string(command->usage));
    } else {
        (this->*command->run)(args, out);
    }

    // Comes after the command's own answer, so the command that ended the app is still answered
    // first.
    if (exit_.requested()) {
        say(out, "exit " + std::to_string(exit_.code()));
    }
    // A reader that has gone, or a full disk, ends the run at once: nothing more written would arrive.
    return out.flush() && !exit_.requested();
}

void Driver::say(std::ostream& out, std::string_view line)
{
    // Does not flush: execute does so once, after all the lines of an answer.
    out << escapeForLine(line) << '\n';
}

DisplayObject* Driver::object(std::string_view path, std::ostream& out)
{
    std::string error;
    DisplayObject* o = find(path, error);
    if (o == nullptr) {
        fail(out, error);
    }
    return o;
}

bool Driver::point(Args args, std::ostream& out, double& x, double& y)
{
    // x may already be written when y fails, so callers use the pair only when this returns true.
    if (!parseNumber(args[0], x) || !parseNumber(args[1], y)) {
        fail(out, "X and Y must be numbers");
        return false;
    }
    return true;
}

void Driver::screen(Args, std::ostream& out)
{
    const Clip& root = stage_.root();
    say(out, "screen " + std::string(orDash(root.currentLabel())) + ' ' + std::to_string(root.currentFrame()));
}

void Driver::pos(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        // The full bounds in stage coordinates, not cut by masks or the stage edge as the area
        // used by click is.
        const Rect r = o->localBounds().moved(o->globalX(), o->globalY());
        say(out,
            "pos " + formatNumber(r.x) + ' ' + formatNumber(r.y) + ' ' + formatNumber(r.w) + ' ' + formatNumber(r.h));
    }
}

void Driver::press(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        // Moves first, so the hover is up to date at the new point before the press is handled.
        stage_.pointerMove(x, y);
        stage_.pointerDown(x, y);
        say(out, "ok");
    }
}

void Driver::move(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        stage_.pointerMove(x, y);
        say(out, "ok");
    }
}

void Driver::release(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        stage_.pointerUp(x, y);
        say(out, "ok");
    }
}

void Driver::tick(Args args, std::ostream& out)
{
    long long n = 1;
    // Without an argument n stays 1. "tick 0" is valid: it runs no frame and answers ok.
    if (!args.empty() && (!parseInt(args[0], n) || n < 0 || n > kMaxTicks)) {
        fail(out, "usage: " + std::string(kTickUsage.view()));
        return;
    }
    // Stops at the frame in which the app asks to exit, so later frames cannot change anything
    // after it.
    for (long long i = 0; i < n && !exit_.requested(); ++i) {
        stage_.tick();
    }
    say(out, "ok");
}

void Driver::key(Args args, std::ostream& out)
{
    long long code = 0;
    // The upper limit keeps the casts to int below from changing the value.
    if (!parseInt(args[0], code) || code < 0 || code > std::numeric_limits<std::int32_t>::max()) {
        fail(out, "CODE must be a whole number from 0");
        return;
    }
    stage_.keyDown(static_cast<int>(code));
    stage_.keyUp(static_cast<int>(code));
    say(out, "ok");
}

void Driver::y(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        // The object's position within its parent, unlike pos, which answers in stage coordinates.
        say(out, "y " + formatNumber(o->y()));
    }
}

void Driver::frame(Args args, std::ostream& out)
{
    DisplayObject* o = object(args[0], out);
    if (o == nullptr) {
        return;
    }
    const auto* c = o->as<Clip>();
    if (c == nullptr) {
        fail(out, "'" + std::string(args[0]) + "' is not a clip");
        return;
    }
    say(out, "frame " + std::to_string(c->currentFrame()) + ' ' + std::string(orDash(c->currentLabel())));
}

void Driver::visible(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        say(out, o->shown() ? "visible true" : "visible false");
    }
}

void Driver::sounds(Args, std::ostream& out)
{
    const auto names = mixer_.playing();
    std::string line = "sounds " + std::to_string(names.size());
    for (const auto& n : names) {
        line += ' ' + n;
    }
    say(out, line);
}

void Driver::play(Args args, std::ostream& out)
{
    if (args.empty()) {
        stage_.playSound(probe_);
        say(out, "ok");
        return;
    }
    const Symbol* s = stage_.library().find(args[0]);
    // A name may belong to a symbol of another kind, and only sounds can be played.
    if (s == nullptr || s->kind() != SymbolKind::Sound) {
        fail(out, "no sound '" + std::string(args[0]) + "' in the content");
        return;
    }
    stage_.playSound(*s);
    say(out, "ok");
}

void Driver::opened(Args, std::ostream& out)
{
    const auto opened = browser_.take();
    for (const auto& o : opened) {
        say(out, "open " + std::string(orDash(o.window)) + ' ' + o.url);
    }
    // The count comes last and so marks the end of an answer of varying length, as "end" does for
    // tree.
    say(out, "opened " + std::to_string(opened.size()));
}

void Driver::tree(Args args, std::ostream& out)
{
    DisplayObject* o = args.empty() ? &stage_.root() : object(args[0], out);
    if (o != nullptr) {
        std::vector<std::string> lines;
        treeLines(*o, 0, lines);
        for (const std::string& line : lines) {
            // Each line is written on its own, because say escapes its text and a joined block
            // would lose its line breaks.
            say(out, line);
        }
        say(out, "end");
    }
}

int Driver::run(std::istream& in, std::ostream& out)
{
    LineReader reader(in);
    std::string line;
    for (auto read = reader.next(line); read != LineReader::Read::End; read = reader.next(line)) {
        if (read == LineReader::Read::TooLong) {
            fail(out, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
            // execute is not called for a refused line, so its flush and its check of the output
            // are made here.
            if (!out.flush()) {
                break;
            }
        } else if (!execute(line, out)) {
            break;
        }
    }
    return exitCode();
}

int Driver::run(const std::vector<std::string>& lines, std::ostream& out)
{
    for (const std::string& line : lines) {
        if (!execute(line, out)) {
            break;
        }
    }
    return exitCode();
}

} // namespace fg
