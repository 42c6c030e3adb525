#include "platform/content/symbol_reader.hpp"

#include "platform/content/content_files.hpp"

#include <algorithm>
#include <map>

namespace fg {

namespace fs = std::filesystem;
using json::Value;

namespace {

constexpr int kMaxFrames = 100000;

} // namespace

std::unique_ptr<Symbol> SymbolReader::read(const fs::path& path)
{
    const std::string file = "library/" + path.filename().string();
    Value doc;
    if (!readJson(path, file, doc, problems_)) {
        return nullptr;
    }
    if (!doc.isObject()) {
        problems_.push_back({file, "file", "must hold one JSON object"});
        return nullptr;
    }
    auto sym = std::make_unique<Symbol>();
    sym->name = path.stem().string();
    sym->file = file;
    FieldReader f(doc, file, {"symbol", -1, sym->name, false}, problems_);
    const auto kind = f.string("kind", true);
    if (!kind) {
        return nullptr;
    }
    static const std::map<std::string, SymbolKind> kinds{{"clip", SymbolKind::Clip}, {"button", SymbolKind::Button},
        {"shape", SymbolKind::Shape}, {"text", SymbolKind::Text}, {"image", SymbolKind::Image},
        {"sound", SymbolKind::Sound}};
    auto k = kinds.find(*kind);
    if (k == kinds.end()) {
        f.problem("unknown kind '" + *kind + "'");
        return nullptr;
    }
    sym->kind = k->second;
    switch (sym->kind) {
    case SymbolKind::Clip: readClip(*sym, f); break;
    case SymbolKind::Button: readButton(*sym, f); break;
    case SymbolKind::Shape: readShape(*sym, f); break;
    case SymbolKind::Text: readText(*sym, f); break;
    case SymbolKind::Image: readImage(*sym, f); break;
    case SymbolKind::Sound: readSound(*sym, f); break;
    }
    f.rejectUnknown();
    return sym;
}

void SymbolReader::readClip(Symbol& s, FieldReader& f)
{
    s.className = f.string("class", false).value_or("");
    const auto frames = f.integer("frames", 1, kMaxFrames, false);
    if (!frames && f.has("frames")) {
        // Without a frame count every label and placement would be out of range too: one line is enough.
        for (const char* key : {"mask", "labels", "placements", "sounds"}) {
            f.has(key);
        }
        return;
    }
    s.frames = frames.value_or(1);
    s.frameLabels.assign(static_cast<std::size_t>(s.frames), std::string());
    s.mask = f.rect("mask");
    if (const Value* labels = f.object("labels")) {
        for (const auto& [label, value] : labels->object) {
            const std::string item = "label \"" + label + "\"";
            if (!value.isInteger()) {
                problems_.push_back({s.file, item, "frame must be a whole number"});
                continue;
            }
            const auto frame = value.integer;
            if (frame < 1 || frame > s.frames) {
                problems_.push_back(
                    {s.file, item, "frame " + std::to_string(frame) + " out of range 1.." + std::to_string(s.frames)});
                continue;
            }
            auto& slot = s.frameLabels[static_cast<std::size_t>(frame - 1)];
            if (!slot.empty()) {
                problems_.push_back(
                    {s.file, item, "frame " + std::to_string(frame) + " already carries label \"" + slot + "\""});
                continue;
            }
            slot = label;
            s.labels.emplace(label, static_cast<int>(frame));
        }
    }
    if (const Value* list = f.array("placements")) {
        s.placements.reserve(list->array.size());
        int index = 0;
        for (const Value& p : list->array) {
            readPlacement(s, p, index++);
        }
        checkDuplicateNames(s);
    }
    if (const Value* list = f.array("sounds")) {
        int index = 0;
        for (const Value& e : list->array) {
            const Item item{"sound", ++index};
            if (!e.isObject()) {
                problems_.push_back({s.file, item.text(), "must be an object"});
                continue;
            }
            FieldReader g(e, s.file, item, problems_);
            FrameSound fs;
            fs.frame = g.integer("frame", 1, s.frames, true).value_or(0);
            fs.soundName = g.string("sound", true).value_or("");
            g.rejectUnknown();
            if (fs.frame > 0 && !fs.soundName.empty()) {
                s.frameSounds.push_back(fs);
            }
        }
    }
}

void SymbolReader::readPlacement(Symbol& s, const Value& p, int index)
{
    Item item{"placement", index + 1};
    if (!p.isObject()) {
        problems_.push_back({s.file, item.text(), "must be an object"});
        return;
    }
    if (const Value* name = p.find("name"); name != nullptr && name->isString()) {
        item.name = name->string;
    }
    FieldReader f(p, s.file, item, problems_);
    Placement pl;
    pl.index = index;
    pl.name = f.string("name", false).value_or("");
    pl.symbolName = f.string("symbol", true).value_or("");
    if (const Value* fr = f.get("frames")) {
        auto frameOf = [](const Value& v) {
            return static_cast<int>(std::clamp<std::int64_t>(v.integer, -1, kMaxFrames + 1));
        };
        if (fr->isInteger()) {
            pl.first = pl.last = frameOf(*fr);
        } else if (fr->isArray() && fr->array.size() == 2 && fr->array[0].isInteger() && fr->array[1].isInteger()) {
            pl.first = frameOf(fr->array[0]);
            pl.last = frameOf(fr->array[1]);
        } else {
            f.problem("field 'frames' must be a frame number or [first, last]");
            return;
        }
        if (pl.first < 1 || pl.last > s.frames || pl.first > pl.last) {
            f.problem("frames " + std::to_string(pl.first) + ".." + std::to_string(pl.last) + " out of range 1.." +
                std::to_string(s.frames));
            return;
        }
    } else {
        pl.first = 1;
        pl.last = s.frames;
    }
    pl.x = f.number("x", -kMaxCoord, kMaxCoord, false).value_or(0);
    pl.y = f.number("y", -kMaxCoord, kMaxCoord, false).value_or(0);
    pl.visible = f.boolean("visible").value_or(true);
    f.rejectUnknown();
    s.placements.push_back(pl);
}

void SymbolReader::checkDuplicateNames(const Symbol& s)
{
    std::map<std::string, std::vector<const Placement*>> byName;
    for (const auto& p : s.placements) {
        if (!p.name.empty()) {
            byName[p.name].push_back(&p);
        }
    }
    for (const auto& [name, list] : byName) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const int from = std::max(list[i]->first, list[j]->first);
                const int to = std::min(list[i]->last, list[j]->last);
                if (from <= to) {
                    problems_.push_back({s.file, "placement " + std::to_string(list[j]->index + 1) + " '" + name + "'",
                        "duplicate instance name on frame " + std::to_string(from) + " (also placement " +
                            std::to_string(list[i]->index + 1) + ")"});
                }
            }
        }
    }
}

void SymbolReader::readButton(Symbol& s, FieldReader& f)
{
    static const char* names[3] = {"up", "over", "down"};
    static const char* layerNames[3] = {"up layer", "over layer", "down layer"};
    for (int i = 0; i < 3; ++i) {
        if (const Value* list = f.array(names[i])) {
            int index = 0;
            for (const Value& l : list->array) {
                const Item item{layerNames[i], ++index};
                if (!l.isObject()) {
                    problems_.push_back({s.file, item.text(), "must be an object"});
                    continue;
                }
                FieldReader g(l, s.file, item, problems_);
                Layer layer;
                layer.symbolName = g.string("symbol", true).value_or("");
                layer.x = g.number("x", -kMaxCoord, kMaxCoord, false).value_or(0);
                layer.y = g.number("y", -kMaxCoord, kMaxCoord, false).value_or(0);
                g.rejectUnknown();
                s.looks[static_cast<std::size_t>(i)].push_back(layer);
            }
        }
    }
    if (s.looks[0].empty()) {
        f.problem("a button needs an 'up' look");
    }
    if (auto hit = f.rect("hit")) {
        s.hit = *hit;
    }
    s.soundName = f.string("sound", false).value_or("");
}

void SymbolReader::readBox(Symbol& s, FieldReader& f)
{
    s.width = f.number("width", 0, kMaxCoord, true).value_or(0);
    s.height = f.number("height", 0, kMaxCoord, true).value_or(0);
}

void SymbolReader::readShape(Symbol& s, FieldReader& f)
{
    readBox(s, f);
    s.fill = f.colour("fill").value_or(s.fill);
    s.line = f.colour("line").value_or(s.line);
    s.lineWidth = f.number("lineWidth", 0, 100, false).value_or(s.line.a > 0 ? 1 : 0);
    s.corner = f.number("corner", 0, 1000, false).value_or(0);
}

void SymbolReader::readText(Symbol& s, FieldReader& f)
{
    readBox(s, f);
    s.text = f.string("text", true).value_or("");
    s.size = f.number("size", 1, 500, false).value_or(16);
    s.colour = f.colour("colour").value_or(s.colour);
    s.bold = f.boolean("bold").value_or(false);
    if (auto a = f.string("align", false)) {
        if (*a == "left") {
            s.align = TextAlign::Left;
        } else if (*a == "center") {
            s.align = TextAlign::Center;
        } else if (*a == "right") {
            s.align = TextAlign::Right;
        } else {
            f.problem("field 'align' must be left, center or right, not \"" + *a + "\"");
        }
    }
}

void SymbolReader::checkFile(const Symbol& s, FieldReader& f)
{
    if (!safeRelativePath(s.path)) {
        f.problem("file \"" + s.path + "\" must be a path inside the content folder");
        return;
    }
    if (!fs::is_regular_file(dir_ / s.path)) {
        f.problem("file \"" + s.path + "\" is missing");
    }
}

void SymbolReader::readImage(Symbol& s, FieldReader& f)
{
    readBox(s, f);
    s.path = f.string("file", true).value_or("");
    if (!s.path.empty()) {
        checkFile(s, f);
    }
}

void SymbolReader::readSound(Symbol& s, FieldReader& f)
{
    s.path = f.string("file", false).value_or("");
    s.tone = f.number("tone", 20, 20000, false).value_or(0);
    s.length = f.number("length", 0.001, 600, true).value_or(0);
    if (!s.path.empty()) {
        checkFile(s, f);
    } else if (s.tone == 0 && !f.has("tone")) {
        f.problem("a sound needs a 'file' or a 'tone'");
    }
}

} // namespace fg
