#include "platform/headless/driver.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>

namespace fg {

namespace {

constexpr long long kMaxTicks = 1000000;

// A short text made at compile time, so that a usage line can say a limit that is a constant.
struct FixedText {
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
    for (long long v = kMaxTicks; v > 0; v /= 10) {
        digits[n++] = static_cast<char>('0' + v % 10);
    }
    while (n > 0) {
        t.chars[t.size++] = digits[--n];
    }
    return t;
}

constexpr FixedText kTickUsage = tickUsage();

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
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseInt(std::string_view s, long long& out)
{
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

const char* kindWord(const DisplayObject& o)
{
    switch (o.kind()) {
    case ObjectKind::Clip: return "clip";
    case ObjectKind::Button: return "button";
    case ObjectKind::Graphic: return kindName(o.symbol().kind());
    }
    return "?";
}

std::string_view orDash(const std::string& s)
{
    return s.empty() ? std::string_view("-") : std::string_view(s);
}

const std::string& nameOf(const DisplayObject& o)
{
    return o.name().empty() ? o.symbol().name : o.name();
}

// An empty name would match unnamed objects: a typo must not find an object.
bool hasEmptyName(std::string_view names)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = names.find('/', start);
        if (slash == start || start == names.size()) {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        start = slash + 1;
    }
}

void findShown(const Clip& clip, std::string_view name, std::vector<DisplayObject*>& out)
{
    for (const auto& c : clip.children()) {
        if (!c->visible()) {
            continue;
        }
        if (c->name() == name) {
            out.push_back(c.get());
        }
        if (const auto* inner = dynamic_cast<const Clip*>(c.get())) {
            findShown(*inner, name, out);
        }
    }
}

} // namespace

std::string formatNumber(double v)
{
    if (std::abs(v) < 0.0005) {
        return "0";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s;
}

Driver::Driver(Stage& stage, Mixer& mixer, RecordingBrowser& browser, Exit& exit)
    : stage_(stage)
    , mixer_(mixer)
    , browser_(browser)
    , exit_(exit)
{
    probe_.name = "probe";
    probe_.def = SoundDef{"", 440, 60};
}

int Driver::exitCode() const
{
    if (exit_.requested()) {
        return exit_.code();
    }
    return failures_ > 0 ? 1 : 0;
}

void Driver::fail(std::ostream& out, const std::string& message)
{
    ++failures_;
    out << "error: " << message << '\n';
}

DisplayObject* findObject(const Stage& stage, std::string_view path, std::string& error)
{
    const bool anywhere = path.substr(0, 2) == "//";
    if (!path.empty() && hasEmptyName(anywhere ? path.substr(2) : path)) {
        error = "'" + std::string(path) + "': empty name in the path";
        return nullptr;
    }
    if (anywhere) {
        const std::string_view name = path.substr(2);
        std::vector<DisplayObject*> found;
        if (stage.root().name() == name) {
            found.push_back(&stage.root());
        }
        findShown(stage.root(), name, found);
        if (found.size() == 1) {
            return found.front();
        }
        error = found.empty() ? "no shown object is named '" + std::string(name) + "'"
                              : std::to_string(found.size()) + " shown objects are named '" + std::string(name) + "'";
        return nullptr;
    }
    DisplayObject* at = &stage.root();
    std::size_t start = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const std::string sofar(path.substr(0, slash));
        auto* clip = at->as<Clip>();
        if (clip == nullptr) {
            error = "'" + sofar + "': '" + nameOf(*at) + "' is not a clip";
            return nullptr;
        }
        DisplayObject* next = nullptr;
        if (part[0] == '#') {
            long long n = 0;
            if (!parseInt(part.substr(1), n) || n < 1) {
                error = "'" + sofar + "': #N needs a child number from 1";
                return nullptr;
            }
            if (n <= static_cast<long long>(clip->children().size())) {
                next = clip->children()[static_cast<std::size_t>(n - 1)].get();
            }
        } else {
            next = clip->child(part);
        }
        if (next == nullptr) {
            error = "no object '" + sofar + "' on frame " + std::to_string(clip->currentFrame());
            return nullptr;
        }
        at = next;
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return at;
}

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
    const double x = area.x + area.w / 2;
    const double y = area.y + area.h / 2;
    auto hit = stage_.hitTest(x, y);
    bool ours = false;
    for (DisplayObject* h = hit.get(); h != nullptr; h = h->parent()) {
        if (h == o) {
            ours = true;
            break;
        }
    }
    if (!ours) {
        const std::string what = hit ? "'" + nameOf(*hit) + "'" : "nothing";
        fail(out,
            what + " takes a press at " + formatNumber(x) + " " + formatNumber(y) + ", not '" + std::string(path) +
                "'");
        return;
    }
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    if (!exit_.requested()) {
        stage_.pointerUp(x, y);
    }
    out << "ok\n";
}

void Driver::treeLines(const DisplayObject& o, int depth, std::ostream& out) const
{
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << kindWord(o) << ' ' << orDash(o.name()) << ' '
        << o.symbol().name << " x=" << formatNumber(o.x()) << " y=" << formatNumber(o.y());
    if (const auto* c = dynamic_cast<const Clip*>(&o)) {
        out << " frame=" << c->currentFrame();
        if (!c->currentLabel().empty()) {
            out << " label=" << c->currentLabel();
        }
    }
    if (!o.visible()) {
        out << " hidden";
    }
    out << '\n';
    if (const auto* c = dynamic_cast<const Clip*>(&o)) {
        for (const auto& child : c->children()) {
            treeLines(*child, depth + 1, out);
        }
    }
}

// One row a command: its name, the usage its errors print, how many words may follow it, and its handler.
struct Driver::Command {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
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
    if (w.empty() || w[0][0] == '#') {
        return true;
    }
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

    if (exit_.requested()) {
        out << "exit " << exit_.code() << '\n';
        out.flush();
        return false;
    }
    out.flush();
    return true;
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
    if (!parseNumber(args[0], x) || !parseNumber(args[1], y)) {
        fail(out, "X and Y must be numbers");
        return false;
    }
    return true;
}

void Driver::screen(Args, std::ostream& out)
{
    const Clip& root = stage_.root();
    out << "screen " << orDash(root.currentLabel()) << ' ' << root.currentFrame() << '\n';
}

void Driver::pos(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        const Rect r = o->localBounds().moved(o->globalX(), o->globalY());
        out << "pos " << formatNumber(r.x) << ' ' << formatNumber(r.y) << ' ' << formatNumber(r.w) << ' '
            << formatNumber(r.h) << '\n';
    }
}

void Driver::press(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        stage_.pointerMove(x, y);
        stage_.pointerDown(x, y);
        out << "ok\n";
    }
}

void Driver::move(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        stage_.pointerMove(x, y);
        out << "ok\n";
    }
}

void Driver::release(Args args, std::ostream& out)
{
    double x = 0, y = 0;
    if (point(args, out, x, y)) {
        stage_.pointerUp(x, y);
        out << "ok\n";
    }
}

void Driver::tick(Args args, std::ostream& out)
{
    long long n = 1;
    if (!args.empty() && (!parseInt(args[0], n) || n < 0 || n > kMaxTicks)) {
        fail(out, "usage: " + std::string(kTickUsage.view()));
        return;
    }
    for (long long i = 0; i < n && !exit_.requested(); ++i) {
        stage_.tick();
    }
    out << "ok\n";
}

void Driver::key(Args args, std::ostream& out)
{
    long long code = 0;
    if (!parseInt(args[0], code) || code < 0 || code > std::numeric_limits<std::int32_t>::max()) {
        fail(out, "CODE must be a whole number from 0");
        return;
    }
    stage_.keyDown(static_cast<int>(code));
    stage_.keyUp(static_cast<int>(code));
    out << "ok\n";
}

void Driver::y(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        out << "y " << formatNumber(o->y()) << '\n';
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
    out << "frame " << c->currentFrame() << ' ' << orDash(c->currentLabel()) << '\n';
}

void Driver::visible(Args args, std::ostream& out)
{
    if (DisplayObject* o = object(args[0], out)) {
        out << "visible " << (o->shown() ? "true" : "false") << '\n';
    }
}

void Driver::sounds(Args, std::ostream& out)
{
    const auto names = mixer_.playing();
    out << "sounds " << names.size();
    for (const auto& n : names) {
        out << ' ' << n;
    }
    out << '\n';
}

void Driver::play(Args args, std::ostream& out)
{
    if (args.empty()) {
        stage_.playSound(probe_);
        out << "ok\n";
        return;
    }
    const Symbol* s = stage_.library().find(args[0]);
    if (s == nullptr || s->kind() != SymbolKind::Sound) {
        fail(out, "no sound '" + std::string(args[0]) + "' in the content");
        return;
    }
    stage_.playSound(*s);
    out << "ok\n";
}

void Driver::opened(Args, std::ostream& out)
{
    const auto opened = browser_.take();
    for (const auto& o : opened) {
        out << "open " << orDash(o.window) << ' ' << o.url << '\n';
    }
    out << "opened " << opened.size() << '\n';
}

void Driver::tree(Args args, std::ostream& out)
{
    DisplayObject* o = args.empty() ? &stage_.root() : object(args[0], out);
    if (o != nullptr) {
        treeLines(*o, 0, out);
        out << "end\n";
    }
}

int Driver::run(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        if (!execute(line, out)) {
            break;
        }
    }
    return exitCode();
}

} // namespace fg
