#include "platform/content/library_checks.hpp"

#include "platform/content/field_reader.hpp"

#include <algorithm>
#include <functional>
#include <map>

namespace fg {

namespace {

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

const Symbol* LibraryChecks::lookUp(
    const std::string& file, const std::string& item, const std::string& name, unsigned kinds)
{
    auto it = symbols_.find(name);
    const Symbol* target = it == symbols_.end() ? nullptr : it->second.get();
    if (target == nullptr) {
        problems_.push_back({file, item, "unknown symbol '" + name + "'"});
        return nullptr;
    }
    if ((kinds & kindBit(target->kind)) == 0) {
        problems_.push_back(
            {file, item, "symbol '" + name + "' is a " + kindName(target->kind) + ", expected " + kindsText(kinds)});
        return nullptr;
    }
    return target;
}

void LibraryChecks::resolve()
{
    constexpr unsigned lookKinds = kindBit(SymbolKind::Shape) | kindBit(SymbolKind::Text) | kindBit(SymbolKind::Image);
    constexpr unsigned soundKind = kindBit(SymbolKind::Sound);
    for (auto& [name, sym] : symbols_) {
        Symbol& s = *sym;
        for (auto& p : s.placements) {
            const std::string item =
                "placement " + std::to_string(p.index + 1) + (p.name.empty() ? "" : " '" + p.name + "'");
            p.symbol = lookUp(s.file, item, p.symbolName, kAnyDisplayKind);
        }
        for (auto& fsnd : s.frameSounds) {
            fsnd.sound = lookUp(s.file, "sound on frame " + std::to_string(fsnd.frame), fsnd.soundName, soundKind);
        }
        if (s.kind == SymbolKind::Button) {
            static const char* names[3] = {"up", "over", "down"};
            Rect upBounds;
            for (std::size_t i = 0; i < 3; ++i) {
                int index = 0;
                for (auto& layer : s.looks[i]) {
                    const std::string item = std::string(names[i]) + " layer " + std::to_string(++index);
                    layer.symbol = lookUp(s.file, item, layer.symbolName, lookKinds);
                    if (i == 0 && layer.symbol != nullptr) {
                        upBounds = upBounds.unite(layer.symbol->bounds().moved(layer.x, layer.y));
                    }
                }
            }
            if (s.hit.empty()) {
                s.hit = upBounds;
                if (s.hit.empty()) {
                    problems_.push_back(
                        {s.file, "hit", "the button has no hit area: give 'hit' or an up look with a size"});
                }
            }
            if (!s.soundName.empty()) {
                s.sound = lookUp(s.file, "sound", s.soundName, soundKind);
            }
        }
    }
    const StageInfo& st = stage_;
    if (!st.root.empty()) {
        lookUp("stage.json", "root", st.root, kindBit(SymbolKind::Clip));
    }
}

void LibraryChecks::checkCycles()
{
    std::map<const Symbol*, int> state; // 1 on the path being walked, 2 done
    std::vector<const Symbol*> path;
    std::function<bool(const Symbol*)> visit = [&](const Symbol* s) -> bool {
        state[s] = 1;
        path.push_back(s);
        for (const auto& p : s->placements) {
            const Symbol* t = p.symbol;
            if (t == nullptr || t->kind != SymbolKind::Clip || state[t] == 2) {
                continue;
            }
            if (state[t] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), t); it != path.end(); ++it) {
                    cycle += (*it)->name + " -> ";
                }
                problems_.push_back({s->file, Item{"placement", p.index + 1, p.name}.text(),
                    "placements form a cycle: " + cycle + t->name});
                return false;
            }
            if (!visit(t)) {
                return false;
            }
        }
        state[s] = 2;
        path.pop_back();
        return true;
    };
    for (const auto& [name, sym] : symbols_) {
        if (sym->kind == SymbolKind::Clip && state[sym.get()] == 0) {
            visit(sym.get());
            // A cycle found leaves the clips of its path reported: they are not walked again.
            for (const Symbol* s : path) {
                state[s] = 2;
            }
            path.clear();
        }
    }
}

const Placement* LibraryChecks::placedOn(const Symbol& s, const std::string& name, int frame)
{
    for (const auto& p : s.placements) {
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
        if (s.kind != SymbolKind::Clip || s.className.empty()) {
            continue;
        }
        auto it = needs_.find(s.className);
        if (it == needs_.end()) {
            problems_.push_back({s.file, "class", "unknown class '" + s.className + "'"});
            continue;
        }
        const ClassNeeds& needs = it->second;
        if (s.frames < needs.minFrames) {
            problems_.push_back({s.file, "frames",
                "class " + s.className + " needs at least " + std::to_string(needs.minFrames) + " frames, has " +
                    std::to_string(s.frames)});
            continue;
        }
        for (const auto& l : needs.labels) {
            const int at = s.labelFrame(l.label);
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

void LibraryChecks::checkObject(const Symbol& s, const NeededObject& o)
{
    int frame = o.frame;
    std::string where = "frame " + std::to_string(frame);
    if (!o.frameLabel.empty()) {
        frame = s.labelFrame(o.frameLabel);
        where = "frame \"" + o.frameLabel + "\"";
        if (frame == 0) {
            return; // the missing label is reported once, by the label check
        }
    }
    const Symbol* holder = &s;
    std::string sofar;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = o.path.find('/', start);
        const std::string part = o.path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        sofar += (sofar.empty() ? "" : "/") + part;
        const Placement* p = holder->kind == SymbolKind::Clip ? placedOn(*holder, part, frame) : nullptr;
        if (p == nullptr || p->symbol == nullptr) {
            problems_.push_back(
                {s.file, where + " '" + sofar + "'", "missing named object (class " + s.className + " uses it)"});
            return;
        }
        if (slash == std::string::npos) {
            if ((o.kinds & kindBit(p->symbol->kind)) == 0) {
                problems_.push_back({s.file, where + " '" + sofar + "'",
                    std::string("is a ") + kindName(p->symbol->kind) + ", class " + s.className + " needs a " +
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
