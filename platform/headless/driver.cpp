#include "platform/headless/driver.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

namespace fg {

namespace {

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
    case ObjectKind::Graphic: return kindName(o.symbol().kind);
    }
    return "?";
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
    probe_.kind = SymbolKind::Sound;
    probe_.tone = 440;
    probe_.length = 60;
}

int Driver::exitCode() const
{
    if (exit_.requested()) {
        return exit_.code();
    }
    return failures_ > 0 ? 1 : 0;
}

bool Driver::fail(std::ostream& out, const std::string& message)
{
    ++failures_;
    out << "error: " << message << '\n';
    return true;
}

DisplayObject* Driver::find(std::string_view path, std::string& error) const
{
    if (path.substr(0, 2) == "//") {
        const std::string_view name = path.substr(2);
        std::vector<DisplayObject*> found;
        if (stage_.root().name() == name) {
            found.push_back(&stage_.root());
        }
        findShown(stage_.root(), name, found);
        if (found.size() == 1) {
            return found.front();
        }
        error = found.empty() ? "no shown object is named '" + std::string(name) + "'"
                              : std::to_string(found.size()) + " shown objects are named '" + std::string(name) + "'";
        return nullptr;
    }
    DisplayObject* at = &stage_.root();
    std::string sofar;
    std::size_t start = 0;
    while (start <= path.size() && !path.empty()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        sofar += (sofar.empty() ? "" : "/") + std::string(part);
        // An empty name would match the first unnamed child: a typo must not find an object.
        if (part.empty()) {
            error = "'" + std::string(path) + "': empty name in the path";
            return nullptr;
        }
        auto* clip = dynamic_cast<Clip*>(at);
        if (clip == nullptr) {
            error = "'" + sofar + "': '" + (at->name().empty() ? at->symbol().name : at->name()) + "' is not a clip";
            return nullptr;
        }
        DisplayObject* next = nullptr;
        if (!part.empty() && part[0] == '#') {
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

bool Driver::click(std::string_view path, std::ostream& out)
{
    std::string error;
    DisplayObject* o = find(path, error);
    if (o == nullptr) {
        return fail(out, error);
    }
    if (!o->shown()) {
        return fail(out, "'" + std::string(path) + "' is hidden");
    }
    const Rect area = stage_.visibleHitArea(*o);
    if (area.empty()) {
        return fail(out, "'" + std::string(path) + "' lies off the stage or outside its mask");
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
        const std::string what = hit ? "'" + (hit->name().empty() ? hit->symbol().name : hit->name()) + "'" : "nothing";
        return fail(out,
            what + " takes a press at " + formatNumber(x) + " " + formatNumber(y) + ", not '" + std::string(path) +
                "'");
    }
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    if (!exit_.requested()) {
        stage_.pointerUp(x, y);
    }
    out << "ok\n";
    return true;
}

void Driver::tree(const DisplayObject& o, int depth, std::ostream& out) const
{
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << kindWord(o) << ' '
        << (o.name().empty() ? "-" : o.name()) << ' ' << o.symbol().name << " x=" << formatNumber(o.x())
        << " y=" << formatNumber(o.y());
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
            tree(*child, depth + 1, out);
        }
    }
}

bool Driver::execute(std::string_view line, std::ostream& out)
{
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') {
        return true;
    }
    const std::string_view cmd = w[0];
    const std::size_t argc = w.size() - 1;
    auto needArgs = [&](std::size_t n, const char* usage) {
        if (argc != n) {
            fail(out, std::string("usage: ") + usage);
            return false;
        }
        return true;
    };
    std::string error;

    if (cmd == "screen") {
        if (needArgs(0, "screen")) {
            const Clip& root = stage_.root();
            out << "screen " << (root.currentLabel().empty() ? "-" : root.currentLabel()) << ' ' << root.currentFrame()
                << '\n';
        }
    } else if (cmd == "click") {
        if (needArgs(1, "click PATH")) {
            click(w[1], out);
        }
    } else if (cmd == "pos") {
        if (needArgs(1, "pos PATH")) {
            if (DisplayObject* o = find(w[1], error)) {
                const Rect r = o->localBounds().moved(o->globalX(), o->globalY());
                out << "pos " << formatNumber(r.x) << ' ' << formatNumber(r.y) << ' ' << formatNumber(r.w) << ' '
                    << formatNumber(r.h) << '\n';
            } else {
                fail(out, error);
            }
        }
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        double x = 0, y = 0;
        if (needArgs(2, "press|move|release X Y")) {
            if (!parseNumber(w[1], x) || !parseNumber(w[2], y)) {
                fail(out, "X and Y must be numbers");
            } else {
                if (cmd == "press") {
                    stage_.pointerMove(x, y);
                    stage_.pointerDown(x, y);
                } else if (cmd == "move") {
                    stage_.pointerMove(x, y);
                } else {
                    stage_.pointerUp(x, y);
                }
                out << "ok\n";
            }
        }
    } else if (cmd == "tick") {
        long long n = 1;
        if (argc > 1 || (argc == 1 && (!parseInt(w[1], n) || n < 0 || n > 1000000))) {
            fail(out, "usage: tick [N], N from 0 to 1000000");
        } else {
            for (long long i = 0; i < n && !exit_.requested(); ++i) {
                stage_.tick();
            }
            out << "ok\n";
        }
    } else if (cmd == "key") {
        long long code = 0;
        if (needArgs(1, "key CODE")) {
            if (!parseInt(w[1], code) || code < 0 || code > 0x7fffffff) {
                fail(out, "CODE must be a whole number from 0");
            } else {
                stage_.keyDown(static_cast<int>(code));
                stage_.keyUp(static_cast<int>(code));
                out << "ok\n";
            }
        }
    } else if (cmd == "y") {
        if (needArgs(1, "y PATH")) {
            if (DisplayObject* o = find(w[1], error)) {
                out << "y " << formatNumber(o->y()) << '\n';
            } else {
                fail(out, error);
            }
        }
    } else if (cmd == "frame") {
        if (needArgs(1, "frame PATH")) {
            DisplayObject* o = find(w[1], error);
            auto* c = o != nullptr ? o->as<Clip>() : nullptr;
            if (c == nullptr) {
                fail(out, o == nullptr ? error : "'" + std::string(w[1]) + "' is not a clip");
            } else {
                out << "frame " << c->currentFrame() << ' ' << (c->currentLabel().empty() ? "-" : c->currentLabel())
                    << '\n';
            }
        }
    } else if (cmd == "visible") {
        if (needArgs(1, "visible PATH")) {
            if (DisplayObject* o = find(w[1], error)) {
                out << "visible " << (o->shown() ? "true" : "false") << '\n';
            } else {
                fail(out, error);
            }
        }
    } else if (cmd == "sounds") {
        if (needArgs(0, "sounds")) {
            const auto names = mixer_.playing();
            out << "sounds " << names.size();
            for (const auto& n : names) {
                out << ' ' << n;
            }
            out << '\n';
        }
    } else if (cmd == "play") {
        if (argc > 1) {
            fail(out, "usage: play [SOUND]");
        } else if (argc == 0) {
            stage_.playSound(probe_);
            out << "ok\n";
        } else {
            const Symbol* s = stage_.library().find(w[1]);
            if (s == nullptr || s->kind != SymbolKind::Sound) {
                fail(out, "no sound '" + std::string(w[1]) + "' in the content");
            } else {
                stage_.playSound(*s);
                out << "ok\n";
            }
        }
    } else if (cmd == "opened") {
        if (needArgs(0, "opened")) {
            const auto opened = browser_.take();
            for (const auto& o : opened) {
                out << "open " << (o.window.empty() ? "-" : o.window) << ' ' << o.url << '\n';
            }
            out << "opened " << opened.size() << '\n';
        }
    } else if (cmd == "tree") {
        if (argc > 1) {
            fail(out, "usage: tree [PATH]");
        } else {
            DisplayObject* o = argc == 0 ? &stage_.root() : find(w[1], error);
            if (o == nullptr) {
                fail(out, error);
            } else {
                tree(*o, 0, out);
                out << "end\n";
            }
        }
    } else {
        fail(out, "unknown command '" + std::string(cmd) + "'");
    }

    if (exit_.requested()) {
        out << "exit " << exit_.code() << '\n';
        out.flush();
        return false;
    }
    out.flush();
    return true;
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
