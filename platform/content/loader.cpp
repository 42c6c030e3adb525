#include "platform/content/library.hpp"

#include "platform/content/json.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace fg {

namespace fs = std::filesystem;
using json::Value;

Rect Rect::intersect(const Rect& o) const
{
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    const double r = std::min(x + w, o.x + o.w);
    const double b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

Rect Rect::unite(const Rect& o) const
{
    if (empty()) {
        return o;
    }
    if (o.empty()) {
        return *this;
    }
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(x + w, o.x + o.w);
    const double b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
}

const char* kindName(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Clip: return "clip";
    case SymbolKind::Button: return "button";
    case SymbolKind::Shape: return "shape";
    case SymbolKind::Text: return "text";
    case SymbolKind::Image: return "image";
    case SymbolKind::Sound: return "sound";
    }
    return "?";
}

const std::string& Symbol::frameLabel(int frame) const
{
    static const std::string none;
    if (frame < 1 || frame > static_cast<int>(frameLabels.size())) {
        return none;
    }
    return frameLabels[static_cast<std::size_t>(frame - 1)];
}

Rect Symbol::bounds() const
{
    if (kind == SymbolKind::Button) {
        return hit;
    }
    return {0, 0, width, height};
}

const Symbol* Library::find(std::string_view name) const
{
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

namespace {

constexpr int kMaxFrames = 100000;
constexpr double kMaxCoord = 1e6;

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

// Where a problem lies: a word, a number and a name, put together only when there is a problem.
struct Item {
    Item(std::string_view w, int n = -1, std::string_view nm = {}, bool q = true)
        : what(w)
        , number(n)
        , name(nm)
        , quoted(q)
    {
    }
    std::string_view what;
    int number;
    std::string_view name;
    bool quoted;
    [[nodiscard]] std::string text() const
    {
        std::string t(what);
        if (number >= 0) {
            t += " " + std::to_string(number);
        }
        if (!name.empty()) {
            t += quoted ? " '" + std::string(name) + "'" : " " + std::string(name);
        }
        return t;
    }
};

// Reads the fields of one JSON object, reporting every wrong type, range and unknown key.
class Fields {
public:
    Fields(const Value& obj, const std::string& file, Item item, std::vector<Problem>& problems)
        : obj_(obj)
        , file_(file)
        , item_(item)
        , problems_(problems)
    {
    }

    void problem(const std::string& what) { problems_.push_back({file_, item_.text(), what}); }

    const Value* get(const char* key)
    {
        seen_.push_back(key);
        return obj_.find(key);
    }
    bool has(const char* key) { return get(key) != nullptr; }

    // The field when it is there and of the right type; otherwise null, with a problem where one is due.
    const Value* typed(const char* key, bool required, bool (Value::*is)() const, const char* mustBe)
    {
        const Value* v = get(key);
        if (v == nullptr) {
            if (required) {
                problem(std::string("missing field '") + key + "'");
            }
            return nullptr;
        }
        if (!(v->*is)()) {
            problem(std::string("field '") + key + "' must be " + mustBe);
            return nullptr;
        }
        return v;
    }

    std::optional<double> number(const char* key, double lo, double hi, bool required)
    {
        const Value* v = typed(key, required, &Value::isNumber, "a number");
        if (v == nullptr) {
            return std::nullopt;
        }
        if (v->number < lo || v->number > hi) {
            std::ostringstream s;
            s << "field '" << key << "' is " << v->dump() << ", out of range " << lo << ".." << hi;
            problem(s.str());
            return std::nullopt;
        }
        return v->number;
    }

    std::optional<int> integer(const char* key, int lo, int hi, bool required)
    {
        const Value* v = typed(key, required, &Value::isInteger, "a whole number");
        if (v == nullptr) {
            return std::nullopt;
        }
        if (v->integer < lo || v->integer > hi) {
            std::ostringstream s;
            s << "field '" << key << "' is " << v->integer << ", out of range " << lo << ".." << hi;
            problem(s.str());
            return std::nullopt;
        }
        return static_cast<int>(v->integer);
    }

    std::optional<std::string> string(const char* key, bool required)
    {
        const Value* v = typed(key, required, &Value::isString, "a string");
        return v == nullptr ? std::nullopt : std::optional<std::string>(v->string);
    }

    std::optional<bool> boolean(const char* key)
    {
        const Value* v = typed(key, false, &Value::isBool, "true or false");
        return v == nullptr ? std::nullopt : std::optional<bool>(v->boolean);
    }

    std::optional<Colour> colour(const char* key)
    {
        auto s = string(key, false);
        if (!s) {
            return std::nullopt;
        }
        const std::string& t = *s;
        const bool shapeOk = (t.size() == 7 || t.size() == 9) && t[0] == '#' &&
            std::all_of(
                t.begin() + 1, t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!shapeOk) {
            problem(std::string("field '") + key + "' must be a colour #rrggbb or #rrggbbaa, not \"" + t + "\"");
            return std::nullopt;
        }
        auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(t.substr(at, 2), nullptr, 16)); };
        return Colour{byte(1), byte(3), byte(5), t.size() == 9 ? byte(7) : std::uint8_t{255}};
    }

    std::optional<Rect> rect(const char* key)
    {
        const Value* v = get(key);
        if (v == nullptr) {
            return std::nullopt;
        }
        if (!v->isArray() || v->array.size() != 4 ||
            !std::all_of(v->array.begin(), v->array.end(), [](const Value& e) { return e.isNumber(); })) {
            problem(std::string("field '") + key + "' must be [x, y, width, height]");
            return std::nullopt;
        }
        const auto& a = v->array;
        Rect r{a[0].number, a[1].number, a[2].number, a[3].number};
        if (std::abs(r.x) > kMaxCoord || std::abs(r.y) > kMaxCoord || !(r.w > 0 && r.w <= kMaxCoord) ||
            !(r.h > 0 && r.h <= kMaxCoord)) {
            problem(std::string("field '") + key + "' is " + v->dump() + ", out of range (width and height above 0)");
            return std::nullopt;
        }
        return r;
    }

    const Value* array(const char* key) { return typed(key, false, &Value::isArray, "a list"); }

    const Value* object(const char* key) { return typed(key, false, &Value::isObject, "an object"); }

    void rejectUnknown()
    {
        for (const auto& [key, value] : obj_.object) {
            const bool known = std::any_of(seen_.begin(), seen_.end(), [&](const char* k) { return key == k; });
            if (!known) {
                problem("unknown field '" + key + "'");
            }
        }
    }

private:
    const Value& obj_;
    const std::string& file_;
    Item item_;
    std::vector<Problem>& problems_;
    std::vector<const char*> seen_;
};

bool safeRelativePath(const std::string& p)
{
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos) {
        return false;
    }
    for (const auto& part : fs::path(p)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool readJson(const fs::path& path, const std::string& file, Value& doc, std::vector<Problem>& problems)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({file, "file", "cannot be read"});
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    json::Error error;
    if (!json::parse(buf.str(), doc, error)) {
        problems.push_back({file, "file",
            "bad JSON at line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                error.message});
        return false;
    }
    return true;
}

} // namespace

// Reads the symbol files one at a time; several readers run side by side, each with its own problems.
class SymbolReader {
public:
    explicit SymbolReader(const fs::path& dir)
        : dir_(dir)
    {
    }

    std::unique_ptr<Symbol> read(const fs::path& path)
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
        Fields f(doc, file, {"symbol", -1, sym->name, false}, problems_);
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

    std::vector<Problem>& problems() { return problems_; }

private:
    void readClip(Symbol& s, Fields& f)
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
                    problems_.push_back({s.file, item,
                        "frame " + std::to_string(frame) + " out of range 1.." + std::to_string(s.frames)});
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
                Fields g(e, s.file, item, problems_);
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

    void readPlacement(Symbol& s, const Value& p, int index)
    {
        Item item{"placement", index + 1};
        if (!p.isObject()) {
            problems_.push_back({s.file, item.text(), "must be an object"});
            return;
        }
        if (const Value* name = p.find("name"); name != nullptr && name->isString()) {
            item.name = name->string;
        }
        Fields f(p, s.file, item, problems_);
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

    void checkDuplicateNames(const Symbol& s)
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
                        problems_.push_back(
                            {s.file, "placement " + std::to_string(list[j]->index + 1) + " '" + name + "'",
                                "duplicate instance name on frame " + std::to_string(from) + " (also placement " +
                                    std::to_string(list[i]->index + 1) + ")"});
                    }
                }
            }
        }
    }

    void readButton(Symbol& s, Fields& f)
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
                    Fields g(l, s.file, item, problems_);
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

    void readBox(Symbol& s, Fields& f)
    {
        s.width = f.number("width", 0, kMaxCoord, true).value_or(0);
        s.height = f.number("height", 0, kMaxCoord, true).value_or(0);
    }

    void readShape(Symbol& s, Fields& f)
    {
        readBox(s, f);
        s.fill = f.colour("fill").value_or(s.fill);
        s.line = f.colour("line").value_or(s.line);
        s.lineWidth = f.number("lineWidth", 0, 100, false).value_or(s.line.a > 0 ? 1 : 0);
        s.corner = f.number("corner", 0, 1000, false).value_or(0);
    }

    void readText(Symbol& s, Fields& f)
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

    void checkFile(const Symbol& s, Fields& f)
    {
        if (!safeRelativePath(s.path)) {
            f.problem("file \"" + s.path + "\" must be a path inside the content folder");
            return;
        }
        if (!fs::is_regular_file(dir_ / s.path)) {
            f.problem("file \"" + s.path + "\" is missing");
        }
    }

    void readImage(Symbol& s, Fields& f)
    {
        readBox(s, f);
        s.path = f.string("file", true).value_or("");
        if (!s.path.empty()) {
            checkFile(s, f);
        }
    }

    void readSound(Symbol& s, Fields& f)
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

    const fs::path& dir_;
    std::vector<Problem> problems_;
};

class ContentLoader {
public:
    ContentLoader(fs::path dir, const NeedsTable& needs)
        : needs_(needs)
    {
        lib_ = std::make_shared<Library>();
        lib_->dir_ = std::move(dir);
    }

    LoadResult run()
    {
        loadStage();
        loadSymbols();
        if (problems_.empty()) {
            resolve();
        }
        if (problems_.empty()) {
            checkCycles();
        }
        if (problems_.empty()) {
            checkNeeds();
        }
        LoadResult result;
        result.problems = std::move(problems_);
        if (result.problems.empty()) {
            result.library = std::move(lib_);
        }
        return result;
    }

private:
    void loadStage()
    {
        const std::string file = "stage.json";
        const fs::path path = lib_->dir_ / file;
        if (!fs::is_regular_file(path)) {
            problems_.push_back({file, "file", "missing"});
            return;
        }
        Value doc;
        if (!readJson(path, file, doc, problems_)) {
            return;
        }
        if (!doc.isObject()) {
            problems_.push_back({file, "file", "must hold one JSON object"});
            return;
        }
        Fields f(doc, file, {"stage"}, problems_);
        StageInfo& s = lib_->stage_;
        s.width = f.integer("width", 1, 10000, true).value_or(s.width);
        s.height = f.integer("height", 1, 10000, true).value_or(s.height);
        s.fps = f.integer("fps", 1, 120, true).value_or(s.fps);
        s.background = f.colour("background").value_or(s.background);
        s.root = f.string("root", true).value_or("");
        if (f.has("root") && s.root.empty()) {
            f.problem("field 'root' must name a clip");
        }
        f.rejectUnknown();
    }

    void loadSymbols()
    {
        const fs::path dir = lib_->dir_ / "library";
        if (!fs::is_directory(dir)) {
            problems_.push_back({"library", "folder", "missing"});
            return;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        // Most of the time goes into opening and parsing many small files: they are read side by side, and
        // their symbols and problems are then taken in file order, so the result does not depend on timing.
        struct Read {
            std::unique_ptr<Symbol> symbol;
            std::vector<Problem> problems;
        };
        std::vector<Read> reads(files.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            SymbolReader reader(lib_->dir_);
            for (std::size_t i = next++; i < files.size(); i = next++) {
                reads[i].symbol = reader.read(files[i]);
                reads[i].problems = std::move(reader.problems());
                reader.problems().clear();
            }
        };
        const std::size_t helpers = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), 8) - 1;
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < helpers && (t + 1) * 64 < files.size(); ++t) {
            threads.emplace_back(work);
        }
        work();
        for (auto& t : threads) {
            t.join();
        }
        for (auto& r : reads) {
            problems_.insert(problems_.end(), r.problems.begin(), r.problems.end());
            if (r.symbol) {
                const std::string name = r.symbol->name;
                lib_->symbols_.emplace(name, std::move(r.symbol));
            }
        }
    }

    const Symbol* lookUp(const std::string& file, const std::string& item, const std::string& name, unsigned kinds)
    {
        const Symbol* target = lib_->find(name);
        if (target == nullptr) {
            problems_.push_back({file, item, "unknown symbol '" + name + "'"});
            return nullptr;
        }
        if ((kinds & kindBit(target->kind)) == 0) {
            problems_.push_back({file, item,
                "symbol '" + name + "' is a " + kindName(target->kind) + ", expected " + kindsText(kinds)});
            return nullptr;
        }
        return target;
    }

    void resolve()
    {
        constexpr unsigned lookKinds =
            kindBit(SymbolKind::Shape) | kindBit(SymbolKind::Text) | kindBit(SymbolKind::Image);
        constexpr unsigned soundKind = kindBit(SymbolKind::Sound);
        for (auto& [name, sym] : lib_->symbols_) {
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
        const StageInfo& st = lib_->stage_;
        if (!st.root.empty()) {
            lookUp("stage.json", "root", st.root, kindBit(SymbolKind::Clip));
        }
    }

    // A clip that places itself, directly or through others, would never finish being built.
    // Each cycle is one line, at the placement that closes it.
    void checkCycles()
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
        for (const auto& [name, sym] : lib_->symbols_) {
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

    static const Placement* placedOn(const Symbol& s, const std::string& name, int frame)
    {
        for (const auto& p : s.placements) {
            if (p.name == name && p.spans(frame)) {
                return &p;
            }
        }
        return nullptr;
    }

    void checkNeeds()
    {
        for (const auto& [name, sym] : lib_->symbols_) {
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

    void checkObject(const Symbol& s, const NeededObject& o)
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
            const std::string part =
                o.path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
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

    const NeedsTable& needs_;
    std::shared_ptr<Library> lib_;
    std::vector<Problem> problems_;
};

LoadResult loadContent(const fs::path& dir, const NeedsTable& needs)
{
    return ContentLoader(dir, needs).run();
}

} // namespace fg
