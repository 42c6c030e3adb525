/*
 * Turns the JSON text of one symbol file into a Symbol whose references to other symbols are still
 * plain names. read() finds the kind, puts the matching definition into the variant and passes it,
 * with one FieldReader for the top-level object, to that kind's reader. Faults are collected in
 * problems_ while reading goes on where it can, so one run may report several. Images and
 * recordings also have their bytes loaded and checked here. Nested objects get a FieldReader of
 * their own, so their problem lines name the item at fault.
 */
#include "platform/content/symbol_reader.hpp"

#include "platform/content/content_files.hpp"
#include "platform/content/media_check.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace fg {

using json::Node;

namespace {

// Caps a clip's frame count. Labels, spans and frame sounds are held to that count, so a frame
// number that passes its range check fits in an int.
constexpr int kMaxFrames = 100000;

// A template because the definitions with a width and height share no base class. A side that
// cannot be read becomes 0.
template <class Box> void readBox(Box& d, FieldReader& f)
{
    d.width = f.number("width", 0, kMaxCoord, true).value_or(0);
    d.height = f.number("height", 0, kMaxCoord, true).value_or(0);
}

void readShape(ShapeDef& d, FieldReader& f)
{
    readBox(d, f);
    d.fill = f.colour("fill").value_or(d.fill);
    d.line = f.colour("line").value_or(d.line);
    // Needs d.line to be read first: a visible line with no width given is 1 wide, while no line
    // colour leaves alpha at 0 and so the width at 0.
    d.lineWidth = f.number("lineWidth", 0, 100, false).value_or(d.line.a > 0 ? 1 : 0);
    d.corner = f.number("corner", 0, 1000, false).value_or(0);
}

void readText(TextDef& d, FieldReader& f)
{
    readBox(d, f);
    d.text = f.string("text", true).value_or("");
    d.size = f.number("size", 1, 500, false).value_or(16);
    d.colour = f.colour("colour").value_or(d.colour);
    d.bold = f.boolean("bold").value_or(false);
    if (auto a = f.string("align", false)) {
        if (*a == "left") {
            d.align = TextAlign::Left;
        } else if (*a == "center") {
            d.align = TextAlign::Center;
        } else if (*a == "right") {
            d.align = TextAlign::Right;
        } else {
            // An unknown word is reported and the alignment stays Left.
            f.problem("field 'align' must be left, center or right, not \"" + *a + "\"");
        }
    }
}

} // namespace

// Returns null only when the text does not parse, is not an object, or has no known kind. A symbol
// with faulty fields is still returned, so a caller must look at problems() as well as the
// pointer.
std::unique_ptr<Symbol> SymbolReader::read(const std::string& fileName, std::string_view text)
{
    std::string file = "library/" + fileName;
    const Node* doc = parseJson(text, file, doc_, problems_);
    if (doc == nullptr) {
        return nullptr;
    }
    if (!doc->isObject()) {
        problems_.push_back({file, "file", "must hold one JSON object"});
        return nullptr;
    }
    auto sym = std::make_unique<Symbol>();
    // fileName must end in ".json", as its last five characters are cut off: "door.json" gives
    // "door".
    sym->name = fileName.substr(0, fileName.size() - std::string_view(".json").size());
    sym->file = std::move(file);
    // Uses sym->file because the local string has just been moved from.
    FieldReader f(*doc, sym->file, {"symbol", -1, sym->name, false}, problems_);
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
    // emplace comes before the reader runs, so the variant already holds the right kind, with its
    // defaults, while the fields are filled in.
    switch (k->second) {
    case SymbolKind::Clip: readClip(*sym, sym->def.emplace<ClipDef>(), f); break;
    case SymbolKind::Button: readButton(sym->file, sym->def.emplace<ButtonDef>(), f); break;
    case SymbolKind::Shape: readShape(sym->def.emplace<ShapeDef>(), f); break;
    case SymbolKind::Text: readText(sym->def.emplace<TextDef>(), f); break;
    case SymbolKind::Image: readImage(sym->def.emplace<ImageDef>(), sym->bytes, f); break;
    case SymbolKind::Sound: readSound(sym->def.emplace<SoundDef>(), sym->bytes, f); break;
    }
    // Has to come after the kind's reader, which is what asks for the fields that kind knows.
    f.rejectUnknown();
    return sym;
}

void SymbolReader::readClip(Symbol& s, ClipDef& c, FieldReader& f)
{
    s.className = f.string("class", false).value_or("");
    const auto frames = f.integer("frames", 1, kMaxFrames, false);
    // integer() gives nothing both for an absent field and for a bad one; has() tells them apart.
    // The loop below drops its results: asking is enough to keep these fields from being reported
    // as unknown.
    if (!frames && f.has("frames")) {
        // Without a frame count every label and placement would be out of range too: one line is enough.
        for (const char* key : {"mask", "labels", "placements", "sounds"}) {
            f.has(key);
        }
        return;
    }
    // Set before anything else is read, since labels, placements and sounds are all checked
    // against it.
    c.frames = frames.value_or(1);
    c.mask = f.rect("mask");
    if (const Node* labels = f.object("labels")) {
        for (const auto& [label, value] : labels->object()) {
            const std::string item = "label \"" + std::string(label) + "\"";
            if (!value.isInteger()) {
                problems_.push_back({s.file, item, "frame must be a whole number"});
                continue;
            }
            const auto frame = value.integer();
            if (frame < 1 || frame > c.frames) {
                problems_.push_back(
                    {s.file, item, "frame " + std::to_string(frame) + " out of range 1.." + std::to_string(c.frames)});
                continue;
            }
            // A frame carries one label. If "a" and then "b" both name frame 5, emplace keeps "a",
            // slot points at it for the message, and "b" stays out of labels too, so the two maps
            // agree.
            const auto [slot, added] = c.frameLabels.emplace(static_cast<int>(frame), label);
            if (!added) {
                problems_.push_back({s.file, item,
                    "frame " + std::to_string(frame) + " already carries label \"" + slot->second + "\""});
                continue;
            }
            c.labels.emplace(label, static_cast<int>(frame));
        }
    }
    if (const Node* list = f.array("placements")) {
        c.placements.reserve(list->array().size());
        // Counts refused entries too, so a placement's index is its position in the JSON list, and
        // can be higher than its position in c.placements.
        int index = 0;
        for (const Node& p : list->array()) {
            readPlacement(s.file, c, p, index++);
        }
        // Waits for the whole list, as a clash may lie between any two placements.
        checkDuplicateNames(s.file, c);
    }
    if (const Node* list = f.array("sounds")) {
        int index = 0;
        for (const Node& e : list->array()) {
            const Item item{"sound", ++index};
            if (!e.isObject()) {
                problems_.push_back({s.file, item.text(), "must be an object"});
                continue;
            }
            FieldReader g(e, s.file, item, problems_);
            FrameSound fs;
            // 0 lies outside 1..frames and so marks a frame that could not be read; the test below
            // then leaves the sound out.
            fs.frame = g.integer("frame", 1, c.frames, true).value_or(0);
            fs.soundName = g.string("sound", true).value_or("");
            g.rejectUnknown();
            if (fs.frame > 0 && !fs.soundName.empty()) {
                c.frameSounds.push_back(std::move(fs));
            }
        }
    }
}

// A fault in the name or the frame span drops the placement and ends its reading at once. A bad
// position or visibility only falls back to its default, and the placement is kept.
void SymbolReader::readPlacement(const std::string& file, ClipDef& c, const Node& p, int index)
{
    Item item{"placement", index + 1};
    if (!p.isObject()) {
        problems_.push_back({file, item.text(), "must be an object"});
        return;
    }
    // The name is looked up ahead of the FieldReader so that its problem lines can carry it.
    if (const Node* name = p.find("name"); name != nullptr && name->isString()) {
        item.name = name->string();
    }
    FieldReader f(p, file, item, problems_);
    Placement pl;
    pl.index = index;
    pl.name = f.string("name", false).value_or("");
    if (std::string why = nameFault(pl.name); !why.empty()) {
        f.problem("the instance name " + why);
        return;
    }
    pl.symbolName = f.string("symbol", true).value_or("");
    if (const Node* fr = f.get("frames")) {
        std::int64_t first = 0;
        std::int64_t last = 0;
        const auto& pair = fr->array();
        if (fr->isInteger()) {
            // A single number is a span of one frame: 3 means 3..3.
            first = last = fr->integer();
        } else if (pair.size() == 2 && pair[0].isInteger() && pair[1].isInteger()) {
            first = pair[0].integer();
            last = pair[1].integer();
        } else {
            f.problem("field 'frames' must be a frame number or [first, last]");
            return;
        }
        // In a clip of 10 frames, 0, [5, 12] and [6, 4] are all refused. The three tests together
        // bound both ends, so the casts below lose nothing.
        if (first < 1 || last > c.frames || first > last) {
            f.problem("frames " + std::to_string(first) + ".." + std::to_string(last) + " out of range 1.." +
                std::to_string(c.frames));
            return;
        }
        pl.first = static_cast<int>(first);
        pl.last = static_cast<int>(last);
    } else {
        // Without a span the object stays for the whole clip.
        pl.first = 1;
        pl.last = c.frames;
    }
    pl.x = f.number("x", -kMaxCoord, kMaxCoord, false).value_or(0);
    pl.y = f.number("y", -kMaxCoord, kMaxCoord, false).value_or(0);
    pl.visible = f.boolean("visible").value_or(true);
    f.rejectUnknown();
    c.placements.push_back(std::move(pl));
}

// Two objects of one name on one frame could not both be found by their name: each placement that shares a frame
// with an earlier one of its name is one line. The placements of a name are swept in the order of their first
// frames; those still live when one starts are the ones it shares that frame with. A long list costs no more
// than sorting it.
void SymbolReader::checkDuplicateNames(const std::string& file, const ClipDef& c)
{
    // Most clips give every object a name of its own: a sorted list of the names shows that at the cost of one
    // allocation, before any sweep.
    names_.clear();
    // Unnamed placements are left out, so many of them may share a frame. names_ holds views of
    // the placements' own strings, valid only while the list stays unchanged.
    for (const auto& p : c.placements) {
        if (!p.name.empty()) {
            names_.push_back(p.name);
        }
    }
    std::sort(names_.begin(), names_.end());
    if (std::adjacent_find(names_.begin(), names_.end()) == names_.end()) {
        return;
    }
    std::map<std::string_view, std::vector<const Placement*>> byName;
    for (const auto& p : c.placements) {
        if (!p.name.empty()) {
            byName[p.name].push_back(&p);
        }
    }
    struct Clash {
        int at, other, frame; // placement indexes, and a frame they share
        // A placement gets at most one clash, so ordering by it alone leaves no ties.
        bool operator<(const Clash& o) const { return at < o.at; }
    };
    for (auto& [name, list] : byName) {
        if (list.size() < 2) {
            continue;
        }
        std::stable_sort(
            list.begin(), list.end(), [](const Placement* a, const Placement* b) { return a->first < b->first; });
        std::vector<Clash> clashes;
        using Ending = std::pair<int, int>; // last frame, index
        // std::greater puts the smallest last frame on top, so the placements that end first are
        // the first to leave.
        std::priority_queue<Ending, std::vector<Ending>, std::greater<>> endings;
        std::set<int> live; // indexes of the placements on the frame reached
        // The part of live that has no problem line yet; both sets must lose a placement when it
        // ends.
        std::set<int> liveUnreported;
        for (const Placement* q : list) {
            // Strictly less, because spans are inclusive: one that ends on frame 5 still clashes
            // with one that starts there.
            while (!endings.empty() && endings.top().first < q->first) {
                live.erase(endings.top().second);
                liveUnreported.erase(endings.top().second);
                endings.pop();
            }
            bool reported = false;
            // The lowest live index is enough: if it is not before q in the list, no live one is.
            // q gets one line however many it meets.
            if (!live.empty() && *live.begin() < q->index) {
                clashes.push_back({q->index, *live.begin(), q->first});
                reported = true;
            }
            // Those live that come later in the list share q's first frame with it, an earlier placement.
            while (!liveUnreported.empty() && *liveUnreported.rbegin() > q->index) {
                // Say placement index 0 spans 5..8 and index 1 spans 1..6. The sweep meets index 1
                // first, then index 0 at frame 5, and records {1, 0, 5}: "placement 2" is a
                // duplicate on frame 5, also placement 1. Erasing it keeps it from being reported
                // again.
                clashes.push_back({*liveUnreported.rbegin(), q->index, q->first});
                liveUnreported.erase(std::prev(liveUnreported.end()));
            }
            live.insert(q->index);
            if (!reported) {
                liveUnreported.insert(q->index);
            }
            endings.push({q->last, q->index});
        }
        // The sweep finds clashes in frame order; sorting puts a name's lines back in list order.
        std::sort(clashes.begin(), clashes.end());
        for (const Clash& clash : clashes) {
            problems_.push_back({file, "placement " + std::to_string(clash.at + 1) + " '" + std::string(name) + "'",
                "duplicate instance name on frame " + std::to_string(clash.frame) + " (also placement " +
                    std::to_string(clash.other + 1) + ")"});
        }
    }
}

void SymbolReader::readButton(const std::string& file, ButtonDef& b, FieldReader& f)
{
    static const char* names[3] = {"up", "over", "down"};
    static const char* layerNames[3] = {"up layer", "over layer", "down layer"};
    for (int i = 0; i < 3; ++i) {
        if (const Node* list = f.array(names[i])) {
            // The position in names is the position in looks: 0 up, 1 over, 2 down.
            b.looks[static_cast<std::size_t>(i)].reserve(list->array().size());
            int index = 0;
            for (const Node& l : list->array()) {
                const Item item{layerNames[i], ++index};
                if (!l.isObject()) {
                    problems_.push_back({file, item.text(), "must be an object"});
                    continue;
                }
                FieldReader g(l, file, item, problems_);
                Layer layer;
                layer.symbolName = g.string("symbol", true).value_or("");
                layer.x = g.number("x", -kMaxCoord, kMaxCoord, false).value_or(0);
                layer.y = g.number("y", -kMaxCoord, kMaxCoord, false).value_or(0);
                g.rejectUnknown();
                b.looks[static_cast<std::size_t>(i)].push_back(std::move(layer));
            }
        }
    }
    // Tests what was kept, so an 'up' list with nothing but non-objects is reported here too. The
    // other two looks may be empty.
    if (b.looks[0].empty()) {
        f.problem("a button needs an 'up' look");
    }
    // Without a hit rectangle, b.hit keeps its zero size and contains() is false for every point.
    if (auto hit = f.rect("hit")) {
        b.hit = *hit;
    }
    b.soundName = f.string("sound", false).value_or("");
}

// A picture or a recording is read now, through the content folder, and its header checked against what the
// window may decode.
void SymbolReader::readFile(std::string& path, std::string& bytes, FieldReader& f, bool required, bool picture)
{
    const auto written = f.string("file", required);
    if (!written) {
        return;
    }
    // Stored before the checks, so a refused path still stays in the definition.
    path = *written;
    if (path.empty()) {
        f.problem("field 'file' must name a file");
        return;
    }
    const std::string what = "file \"" + path + "\" ";
    // Must come before the read, so that a path leading out of the content folder is never passed
    // on to be opened.
    if (!safeRelativePath(path)) {
        f.problem(what + "must be a path inside the content folder");
        return;
    }
    const Found found = folder_.read(path, kMaxMediaBytes, "a picture or recording", bytes);
    // Holds the first reason found; the header is checked only when the read itself gave none.
    std::string why = found.missing ? "is missing" : found.problem;
    if (why.empty()) {
        why = picture ? checkPicture(bytes) : checkSound(bytes);
    }
    if (!why.empty()) {
        f.problem(what + why);
        // Refused content is dropped, so the symbol's bytes are either empty or have passed their
        // check.
        bytes = {};
    }
}

void SymbolReader::readImage(ImageDef& d, std::string& bytes, FieldReader& f)
{
    readBox(d, f);
    readFile(d.path, bytes, f, true, true);
}

void SymbolReader::readSound(SoundDef& d, std::string& bytes, FieldReader& f)
{
    // Not required, unlike an image's file, since a tone can take its place.
    readFile(d.path, bytes, f, false, false);
    d.tone = f.number("tone", 20, 20000, false).value_or(0);
    d.length = f.number("length", 0.001, 600, true).value_or(0);
    // Asks whether the fields are present, not whether they were valid, so a tone out of range
    // does not get this second line.
    if (!f.has("file") && !f.has("tone")) {
        f.problem("a sound needs a 'file' or a 'tone'");
    }
}

} // namespace fg
