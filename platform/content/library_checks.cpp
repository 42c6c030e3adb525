/*
 * Ties the loaded symbols together by pointer, then checks what they form: cycles, nesting, object
 * counts and the needs of behaviour classes. resolve() goes first, as the other checks follow the
 * pointers it fills in. checkNesting() also needs every placement resolved and no cycles left: it
 * follows the pointers without a null test, and its walk would not end on a cycle. Findings are
 * appended to problems_ and the work goes on, so one run can report many.
 */
#include "platform/content/library_checks.hpp"

#include "platform/content/field_reader.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace fg {

namespace {

// The clips on a cycle, each once, with the first again at the end; a long cycle shows its two ends.
std::string cycleText(
    std::vector<LibraryChecks::Walk>::const_iterator from, std::vector<LibraryChecks::Walk>::const_iterator to)
{
    // With 12 clips the first 4 are written, then "... (4 more)", and the jump with the loop's own
    // step lands on index 8, the first of the last 4. Up to 10 clips are written in full.
    constexpr std::ptrdiff_t kEnds = 4;
    const std::ptrdiff_t n = to - from;
    std::string text;
    for (auto it = from; it != to; ++it) {
        const std::ptrdiff_t at = it - from;
        if (n > 2 * kEnds + 2 && at == kEnds) {
            text += "... (" + std::to_string(n - 2 * kEnds) + " more) -> ";
            it += n - 2 * kEnds - 1;
            continue;
        }
        text += it->clip->name + " -> ";
    }
    return text + from->clip->name;
}

// The names follow the order of this list, not the order in which the caller joined the bits.
std::string kindsText(unsigned kinds)
{
    std::string out;
    for (auto k : {SymbolKind::Clip, SymbolKind::Button, SymbolKind::Shape, SymbolKind::Text, SymbolKind::Image,
             SymbolKind::Sound}) {
        if ((kinds & kindBit(k)) != 0) {
            out += out.empty() ? "" : " or ";
            out += kindName(k);
        }
    }
    return out;
}

} // namespace

// Gives null once the problem is reported, whether the name is unknown or of a wrong kind. Callers
// store that null and go on to the next reference.
const Symbol* LibraryChecks::lookUp(const std::string& file, const Item& item, const std::string& name, unsigned kinds)
{
    auto it = byName_.find(name);
    const Symbol* target = it == byName_.end() ? nullptr : it->second;
    if (target == nullptr) {
        problems_.push_back({file, item.text(), "unknown symbol '" + name + "'"});
        return nullptr;
    }
    if ((kinds & kindBit(target->kind())) == 0) {
        problems_.push_back({file, item.text(),
            "symbol '" + name + "' is a " + kindName(target->kind()) + ", expected " + kindsText(kinds)});
        return nullptr;
    }
    return target;
}

void LibraryChecks::resolve()
{
    // A button's looks cannot be clips or buttons, so only placements in clips can nest, and the
    // cycle and nesting walks need to follow nothing else.
    constexpr unsigned lookKinds = kindBit(SymbolKind::Shape) | kindBit(SymbolKind::Text) | kindBit(SymbolKind::Image);
    constexpr unsigned soundKind = kindBit(SymbolKind::Sound);
    // Every placement, layer and sound names a symbol: they are looked up by hash, not down the sorted map.
    byName_.reserve(symbols_.size());
    // The table is filled before the first lookup, since a symbol may name one that sorts after
    // it. It holds plain pointers; symbols_ keeps the ownership.
    for (const auto& [name, sym] : symbols_) {
        byName_.emplace(name, sym.get());
    }
    for (auto& [name, sym] : symbols_) {
        Symbol& s = *sym;
        if (s.kind() == SymbolKind::Clip) {
            ClipDef& c = s.clip();
            for (auto& p : c.placements) {
                p.symbol = lookUp(s.file, Item{"placement", p.index + 1, p.name}, p.symbolName, kAnyDisplayKind);
            }
            for (auto& fsnd : c.frameSounds) {
                fsnd.sound = lookUp(s.file, Item{"sound on frame", fsnd.frame}, fsnd.soundName, soundKind);
            }
        }
        if (s.kind() == SymbolKind::Button) {
            ButtonDef& b = s.button();
            static const char* names[3] = {"up layer", "over layer", "down layer"};
            Rect upBounds;
            for (std::size_t i = 0; i < 3; ++i) {
                int index = 0;
                for (auto& layer : b.looks[i]) {
                    layer.symbol = lookUp(s.file, Item{names[i], ++index}, layer.symbolName, lookKinds);
                    // Only the up look counts towards the default hit area. A layer that failed to
                    // resolve adds nothing, so a wrong name here can also lead to the report of a
                    // missing hit area below.
                    if (i == 0 && layer.symbol != nullptr) {
                        upBounds = upBounds.unite(layer.symbol->bounds().moved(layer.x, layer.y));
                    }
                }
            }
            // A hit area given in the file is kept; the up look's bounds stand in only for an
            // empty one.
            if (b.hit.empty()) {
                b.hit = upBounds;
                if (b.hit.empty()) {
                    problems_.push_back(
                        {s.file, "hit", "the button has no hit area: give 'hit' or an up look with a size"});
                }
            }
            if (!b.soundName.empty()) {
                b.sound = lookUp(s.file, Item{"sound"}, b.soundName, soundKind);
            }
        }
    }
    const StageInfo& st = stage_;
    if (!st.root.empty()) {
        // Only the report matters here, so the result is dropped. Library::root() dereferences
        // what it finds without a test and relies on this check.
        lookUp("stage.json", Item{"root"}, st.root, kindBit(SymbolKind::Clip));
    }
}

// Walks depth first with its own path in place of recursion, so a long chain of clips does not use
// up the call stack. When there are cycles at least one is reported, but others that share its
// clips may not be.
void LibraryChecks::checkCycles()
{
    // Unseen must stay first: state[] creates a missing entry as zero, which has to mean not yet
    // walked.
    enum State : unsigned char { Unseen, OnPath, Done };
    std::unordered_map<const Symbol*, State> state;
    state.reserve(symbols_.size());
    std::vector<Walk> path;
    for (const auto& [name, sym] : symbols_) {
        if (sym->kind() != SymbolKind::Clip || state[sym.get()] != Unseen) {
            continue;
        }
        state[sym.get()] = OnPath;
        path.push_back({sym.get()});
        while (!path.empty()) {
            Walk& w = path.back();
            if (w.next == w.clip->clip().placements.size()) {
                state[w.clip] = Done;
                path.pop_back();
                continue;
            }
            // The step is taken before the placement is looked at, so the walk goes on with the
            // next one when it comes back to this clip.
            const Placement& p = w.clip->clip().placements[w.next++];
            const Symbol* t = p.symbol;
            if (t == nullptr || t->kind() != SymbolKind::Clip || state[t] == Done) {
                continue;
            }
            if (state[t] == OnPath) {
                // The cycle starts where the clip met again stands on the path, not at the path's
                // start: with A, B, C on the path and C placing B, the text is "B -> C -> B".
                const auto from = std::find_if(path.begin(), path.end(), [&](const Walk& on) { return on.clip == t; });
                problems_.push_back({w.clip->file, Item{"placement", p.index + 1, p.name}.text(),
                    "placements form a cycle: " + cycleText(from, path.end())});
                // A cycle found leaves the clips of its path reported: they are not walked again.
                for (const Walk& on : path) {
                    state[on.clip] = Done;
                }
                path.clear();
                break;
            }
            state[t] = OnPath;
            // This may move the path's entries, so w must not be used after it in this pass.
            path.push_back({t});
        }
    }
}

// Gives the most objects the clip can hold on one frame, itself included. Each clip it places must
// already be in measures, or at() throws.
std::uint64_t LibraryChecks::objectsAtOnce(
    const Symbol& clip, const std::unordered_map<const Symbol*, Measure>& measures)
{
    // Each placement adds its objects on its first frame and takes them away after its last.
    events_.clear();
    for (const auto& p : clip.clip().placements) {
        // A nested clip counts with its own peak for as long as it is placed, whichever frame it
        // is then on, so the sum is an upper bound.
        const std::uint64_t n = p.symbol->kind() == SymbolKind::Clip ? measures.at(p.symbol).objects : 1;
        events_.push_back({p.first, static_cast<std::int64_t>(n)});
        events_.push_back({p.last + 1, -static_cast<std::int64_t>(n)});
    }
    std::sort(events_.begin(), events_.end());
    std::int64_t live = 0;
    std::int64_t most = 0;
    // Placements on frames 1 to 5 and 3 to 8, of one object each, give +1 at 1, +1 at 3, -1 at 6
    // and -1 at 9: the peak is 2, and the result 3 with the clip itself.
    for (const auto& [frame, change] : events_) {
        live += change;
        most = std::max(most, live);
    }
    // The cap stops one past the bound, which still reads as too many. Without it, clips that each
    // place two of the next would double the count at every level until it overflowed.
    return std::min<std::uint64_t>(1 + static_cast<std::uint64_t>(most), kMaxObjects + 1);
}

// Measures clips from the innermost outwards, each once however often it is placed, then compares
// the results with the bounds.
void LibraryChecks::checkNesting()
{
    std::unordered_map<const Symbol*, Measure> measures;
    measures.reserve(symbols_.size());
    std::vector<Walk> path;
    for (const auto& [name, sym] : symbols_) {
        if (sym->kind() != SymbolKind::Clip || measures[sym.get()].done) {
            continue;
        }
        path.push_back({sym.get()});
        while (!path.empty()) {
            Walk& w = path.back();
            if (w.next < w.clip->clip().placements.size()) {
                const Symbol* t = w.clip->clip().placements[w.next++].symbol;
                if (t->kind() == SymbolKind::Clip && !measures[t].done) {
                    // The placing clip stays on the path below this one and is measured once the
                    // walk returns to it. The push may move w, so the pass ends here.
                    path.push_back({t});
                }
                continue;
            }
            // Every clip it places is measured: now it can be.
            Measure m;
            for (const auto& p : w.clip->clip().placements) {
                if (p.symbol->kind() == SymbolKind::Clip) {
                    m.depth = std::max(m.depth, measures.at(p.symbol).depth);
                }
            }
            ++m.depth;
            m.objects = objectsAtOnce(*w.clip, measures);
            m.done = true;
            measures[w.clip] = m;
            path.pop_back();
        }
    }
    // A clip over a bound puts every clip that holds it over too: only the outermost ones are reported.
    auto over = [](const Measure& m) { return m.depth > kMaxNesting || m.objects > kMaxObjects; };
    std::unordered_map<const Symbol*, bool> inside;
    for (const auto& [clip, m] : measures) {
        if (over(m)) {
            for (const auto& p : clip->clip().placements) {
                inside[p.symbol] = true;
            }
        }
    }
    // Reports are made in a second pass, after all marks are set, and by the sorted map, as the
    // hashed one has no fixed order. Symbols that are not clips have no measure and drop out here.
    for (const auto& [name, sym] : symbols_) {
        auto it = measures.find(sym.get());
        if (it == measures.end() || !over(it->second) || inside.count(sym.get()) != 0) {
            continue;
        }
        const Measure& m = it->second;
        const std::string item = Item{"symbol", -1, name, false}.text();
        if (m.depth > kMaxNesting) {
            problems_.push_back({sym->file, item,
                "clips inside clips nest " + std::to_string(m.depth) + " deep, more than " +
                    std::to_string(kMaxNesting)});
        }
        // The count is capped, so the message can give only the bound, while the depth above is
        // exact. A clip over both bounds gets both reports.
        if (m.objects > kMaxObjects) {
            problems_.push_back({sym->file, item,
                "holds more than " + std::to_string(kMaxObjects) + " objects at once, counting those inside"});
        }
    }
}

// The symbol must be a clip. A name may be used again on other frames, so name and frame have to
// match together; the first match in list order wins.
const Placement* LibraryChecks::placedOn(const Symbol& s, const std::string& name, int frame)
{
    for (const auto& p : s.clip().placements) {
        if (p.name == name && p.spans(frame)) {
            return &p;
        }
    }
    return nullptr;
}

void LibraryChecks::checkNeeds()
{
    for (const auto& [name, sym] : symbols_) {
        const Symbol& s = *sym;
        if (s.kind() != SymbolKind::Clip || s.className.empty()) {
            continue;
        }
        auto it = needs_.find(s.className);
        if (it == needs_.end()) {
            problems_.push_back({s.file, "class", "unknown class '" + s.className + "'"});
            continue;
        }
        const ClassNeeds& needs = it->second;
        if (s.clip().frames < needs.minFrames) {
            problems_.push_back({s.file, "frames",
                "class " + s.className + " needs at least " + std::to_string(needs.minFrames) + " frames, has " +
                    std::to_string(s.clip().frames)});
            // Labels and objects on frames the clip lacks would only repeat this problem, so they
            // are not checked.
            continue;
        }
        for (const auto& l : needs.labels) {
            // A frame of 0 means the clip has no such label.
            const int at = s.clip().labelFrame(l.label);
            if (at == 0) {
                problems_.push_back(
                    {s.file, "label \"" + l.label + "\"", "missing (class " + s.className + " uses it)"});
            } else if (l.frame != 0 && at != l.frame) {
                problems_.push_back({s.file, "label \"" + l.label + "\"",
                    "on frame " + std::to_string(at) + ", class " + s.className + " needs it on frame " +
                        std::to_string(l.frame)});
            }
        }
        for (const auto& o : needs.objects) {
            checkObject(s, o);
        }
    }
}

// Follows the path one name at a time. For "panel/ok" on frame 5, "panel" must stand on frame 5 of
// the clip and "ok" on frame 1 of panel's symbol; messages keep naming frame 5, with the path as
// far as it was followed.
void LibraryChecks::checkObject(const Symbol& s, const NeededObject& o)
{
    int frame = o.frame;
    const std::string where = "frame " + std::to_string(frame);
    const Symbol* holder = &s;
    std::string sofar;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = o.path.find('/', start);
        const std::string part = o.path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        sofar += (sofar.empty() ? "" : "/") + part;
        // Only a clip can hold named objects, so a path that leads on through any other kind ends
        // as missing at the next name.
        const Placement* p = holder->kind() == SymbolKind::Clip ? placedOn(*holder, part, frame) : nullptr;
        if (p == nullptr || p->symbol == nullptr) {
            problems_.push_back(
                {s.file, where + " '" + sofar + "'", "missing named object (class " + s.className + " uses it)"});
            return;
        }
        if (slash == std::string::npos) {
            // The wanted kinds apply to the last name alone.
            if ((o.kinds & kindBit(p->symbol->kind())) == 0) {
                problems_.push_back({s.file, where + " '" + sofar + "'",
                    std::string("is a ") + kindName(p->symbol->kind()) + ", class " + s.className + " needs a " +
                        kindsText(o.kinds)});
            }
            return;
        }
        holder = p->symbol;
        frame = 1;
        start = slash + 1;
    }
}

} // namespace fg
