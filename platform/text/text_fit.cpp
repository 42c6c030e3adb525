/*
 * Lays out the texts of a library and reports those that run over their own box or over the shape
 * they are drawn on. checkTextFit makes two passes: the first measures each text and keeps its
 * area by symbol address, the second walks clips and buttons, turns their contents into one common
 * list and looks below each text for its shape. The second pass depends on the areas of the first.
 * Both passes append to one list of problems, so box problems come before shape problems.
 */
#include "platform/text/text_fit.hpp"

#include "platform/text/text_layout.hpp"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace fg {

namespace {

// Far below a pixel at any size the window is drawn at.
constexpr double kSlack = 0.01;

// Where a text's lines reach, in its own coordinates.
Rect inkArea(const TextLayout& layout)
{
    if (layout.lines.empty()) {
        return {};
    }
    // Starts from the first line, not from 0, since centred or right-aligned lines may all begin
    // further in: lines at 10 to 90 and 30 to 70 give x 10 and width 80.
    double left = layout.lines.front().left;
    double right = left + layout.lines.front().width;
    for (const LaidLine& l : layout.lines) {
        left = std::min(left, static_cast<double>(l.left));
        right = std::max(right, static_cast<double>(l.left + l.width));
    }
    return {left, 0, right - left, layout.height()};
}

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) {
        s.resize(s.size() - 2);
    }
    return s;
}

// The start of a text, enough to find it by.
std::string excerpt(const std::string& text)
{
    constexpr std::size_t kMost = 40;
    std::string s = text.substr(0, text.find('\n'));
    if (s.size() > kMost) {
        std::size_t cut = kMost;
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to that
        // character's lead byte. With a three-byte character at bytes 39 to 41, the cut goes from
        // 40 to 39 and the character is left out whole.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80) {
            --cut;
        }
        s = s.substr(0, cut);
        while (!s.empty() && s.back() == ' ') {
            s.pop_back();
        }
        s += "...";
    } else if (s.size() < text.size()) {
        // The first line is short enough, but a line feed ended it: the dots show that more text
        // follows.
        s += "...";
    }
    return '"' + s + '"';
}

// How a laid-out text runs over its own box, in a few words; empty when it fits.
std::string overflow(const TextLayout& layout, const Symbol& text)
{
    const TextDef& d = text.text();
    std::string what;
    const double wide = layout.widestLine();
    // A width of 0 means no box to overrun. Lines wrap at the width, so what exceeds it is a
    // stretch with no space to break at, such as one long word.
    if (d.width > 0 && wide > d.width + kSlack) {
        what = "a line " + number(wide) + " wide in a box " + number(d.width) + " wide";
    }
    if (d.height > 0 && layout.height() > d.height + kSlack) {
        const std::size_t n = layout.lines.size();
        what += (what.empty() ? "" : ", ") + std::to_string(n) + (n == 1 ? " line " : " lines ") +
            number(layout.height()) + " high in a box " + number(d.height) + " high";
    }
    return what.empty() ? what : excerpt(d.text) + " runs over its box: " + what;
}

// A graphic placed in a clip or drawn as a layer of a button look, with the frames it shows on.
struct Placed {
    const Symbol* symbol = nullptr;
    double x = 0, y = 0;
    int first = 1, last = 1;
    int number = 0; // counted from 1, in its list
    const std::string* name = nullptr; // an instance name, for placements
};

// Call text() for each text symbol before clip() or button(): they look areas up with at(), which
// throws for a text not yet measured. The fonts and the problem list are borrowed and must outlive
// the checker.
class FitChecker {
public:
    FitChecker(Fonts& fonts, std::vector<Problem>& problems)
        : fonts_(fonts)
        , problems_(problems)
    {
    }

    // Every text is laid out once, before the clips and buttons that place it are looked at.
    void text(const Symbol& s)
    {
        layoutText(fonts_, s.text().text, textStyle(s), laid_);
        areas_.emplace(&s, inkArea(laid_));
        std::string what = overflow(laid_, s);
        if (!what.empty()) {
            problems_.push_back({s.file, "text", std::move(what)});
        }
    }

    void clip(const Symbol& s)
    {
        list_.clear();
        for (const Placement& p : s.clip().placements) {
            list_.push_back({p.symbol, p.x, p.y, p.first, p.last, p.index + 1, &p.name});
        }
        onShapes(s, "placement ");
    }

    void button(const Symbol& s)
    {
        // In the order of the button's looks, which index this array.
        static const char* names[3] = {"up layer ", "over layer ", "down layer "};
        for (std::size_t look = 0; look < s.button().looks.size(); ++look) {
            list_.clear();
            int n = 0;
            for (const Layer& l : s.button().looks[look]) {
                // Layers have no frames of their own, so all get frame 1 and the overlap test in
                // onShapes() passes for each pair.
                list_.push_back({l.symbol, l.x, l.y, 1, 1, ++n, nullptr});
            }
            onShapes(s, names[look]);
        }
    }

private:
    // A text drawn on a shape stays within the shape's outline: the topmost shape below it that
    // holds the text's first line is the one it is written on.
    void onShapes(const Symbol& owner, const char* what)
    {
        const std::vector<Placed>& list = list_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Placed& t = list[i];
            if (t.symbol == nullptr || t.symbol->kind() != SymbolKind::Text) {
                continue;
            }
            const Rect ink = areas_.at(t.symbol).moved(t.x, t.y);
            if (ink.empty()) {
                continue;
            }
            // Later entries are drawn over earlier ones, so this walks down from the text's
            // neighbour. The decrement sits in the condition because j is unsigned; for i = 0 the
            // body never runs.
            for (std::size_t j = i; j-- > 0;) {
                const Placed& b = list[j];
                const Symbol* s = b.symbol;
                // Both frame ranges include their ends: a shape on frames 1 to 10 and a text on 11
                // to 20 never show together, and the shape is passed over.
                if (s == nullptr || s->kind() != SymbolKind::Shape || b.last < t.first || t.last < b.first) {
                    continue;
                }
                const ShapeDef& d = s->shape();
                // A shape with neither visible fill nor visible line cannot be what the text
                // appears to be written on.
                if (d.fill.a == 0 && (d.line.a == 0 || d.lineWidth <= 0)) {
                    continue;
                }
                const Rect box{b.x, b.y, d.width, d.height};
                // Only the top left corner of the text is tested, nudged inwards by the slack. A
                // test of the whole area would pass over the very shapes that the text overruns.
                if (!box.contains(ink.x + kSlack, ink.y + kSlack)) {
                    continue;
                }
                const double edge = d.line.a > 0 ? d.lineWidth : 0;
                // The line is taken to lie within the outline: a box 100 wide at x 0 with a line
                // of 2 leaves 2 to 98 for text.
                const Rect inside{box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge};
                report(owner, what, t, *s, ink, inside);
                break;
            }
        }
    }

    void report(const Symbol& owner, const char* item, const Placed& t, const Symbol& shape, const Rect& ink,
        const Rect& inside)
    {
        std::string what;
        auto add = [&](const char* side, double reach, double limit) {
            what += (what.empty() ? "" : ", ") + std::string("its lines reach ") + side + " " + number(reach) +
                ", the shape's inside ends at " + number(limit);
        };
        if (ink.x + ink.w > inside.x + inside.w + kSlack) {
            add("x", ink.x + ink.w, inside.x + inside.w);
        }
        if (ink.x < inside.x - kSlack) {
            add("x", ink.x, inside.x);
        }
        if (ink.y + ink.h > inside.y + inside.h + kSlack) {
            add("y", ink.y + ink.h, inside.y + inside.h);
        }
        if (!what.empty()) {
            const bool named = t.name != nullptr && !t.name->empty();
            problems_.push_back({owner.file, item + std::to_string(t.number) + (named ? " '" + *t.name + "'" : ""),
                "text '" + t.symbol->name + "' runs over shape '" + shape.name + "': " + what});
        }
    }

    Fonts& fonts_;
    std::vector<Problem>& problems_;
    std::unordered_map<const Symbol*, Rect> areas_;
    std::vector<Placed> list_;
    TextLayout laid_; // the text last measured
};

} // namespace

std::vector<Problem> checkTextFit(const Library& library, Fonts& fonts)
{
    // Without both faces the measurements would mean nothing, so the font's problem is returned
    // alone.
    if (!fonts.ok()) {
        return {{fonts.failedFile(), "font", fonts.error()}};
    }
    std::vector<Problem> problems;
    FitChecker check(fonts, problems);
    for (const auto& [name, symbol] : library.symbols()) {
        if (symbol->kind() == SymbolKind::Text) {
            check.text(*symbol);
        }
    }
    for (const auto& [name, symbol] : library.symbols()) {
        switch (symbol->kind()) {
        case SymbolKind::Clip: check.clip(*symbol); break;
        case SymbolKind::Button: check.button(*symbol); break;
        default: break;
        }
    }
    return problems;
}

} // namespace fg
