/*
 * Turns a text into placed glyphs and lines in stage units. Breaker's constructor decodes the text
 * into characters with their glyphs and kerning; run() then splits them at line feeds, paragraph()
 * chooses where each line ends, line() emits its glyphs, and align() shifts the lines once all of
 * them are known. Breaking compares font units, and positions are converted to stage units only
 * when stored. The layoutText overloads all end in the one that fills a given layout.
 */
#include "platform/text/text_layout.hpp"

#include "platform/text/utf8.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fg {

namespace {

struct Char {
    char32_t c = 0;
    std::uint32_t byte = 0; // where it starts in the text
    GlyphMetrics g;
    std::int32_t kern = 0; // from the character before it, where a line goes on from that one
};

// The carriage return counts as a space, so the one in a CR LF ending is trimmed with the line's
// trailing spaces. A no-break space is not listed and so never breaks a line.
bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r';
}

// Lays out in font units first: a line fits when its advances and kerning, in the face's own units,
// reach no further than the width converted to them.
class Breaker {
public:
    Breaker(Fonts& fonts, std::string_view text, const TextStyle& style, TextLayout& out)
        : text_(text)
        , style_(style)
        , out_(out)
        , unit_(style.size / fonts.metrics(style.bold).unitsPerEm)
        , limit_(style.width > 0 ? style.width / unit_ : std::numeric_limits<double>::infinity())
    {
        const GlyphMetrics space = fonts.glyph(style.bold, U' ');
        // No text has more characters or glyphs than bytes: room made once, not one doubling at a time.
        chars_.reserve(text.size());
        out_.glyphs.reserve(text.size());
        char32_t prev = 0;
        for (std::size_t i = 0; i < text.size();) {
            const auto byte = static_cast<std::uint32_t>(i);
            const char32_t c = decodeUtf8(text, i);
            const char32_t shown = isSpace(c) ? U' ' : c;
            const std::int32_t kern = prev == 0 || prev == U'\n' ? 0 : fonts.kerning(style.bold, prev, shown);
            // The character is kept as it was read, but a tab or carriage return takes the glyph
            // and advance of a space.
            chars_.push_back({c, byte, shown == U' ' ? space : fonts.glyph(style.bold, c), kern});
            prev = shown;
        }
    }

    void run()
    {
        // An empty text gives no lines at all, whereas a lone line feed gives two empty ones.
        if (chars_.empty()) {
            return;
        }
        std::size_t start = 0;
        for (;;) {
            std::size_t end = start;
            while (end < chars_.size() && chars_[end].c != U'\n') {
                ++end;
            }
            paragraph(start, end);
            if (end == chars_.size()) {
                break;
            }
            start = end + 1;
        }
        // Must come last: without a set width, the box is the widest line, known only when every
        // line is laid.
        align();
    }

private:
    // Adds up advances until a character passes the limit, then goes back to the last break. With
    // characters 10 units wide and a limit of 50, "aa bb cc" reaches 50 at the second b and 70 at
    // the first c, so the line ends at the space before it, index 5, and the next starts at index
    // 6.
    void paragraph(std::size_t start, std::size_t end)
    {
        for (;;) {
            double x = 0;
            std::size_t breakAt = 0; // the first space of the last run of spaces on the line, 0 for none
            std::size_t lineEnd = end;
            for (std::size_t j = start; j < end; ++j) {
                const Char& ch = chars_[j];
                const bool space = isSpace(ch.c);
                // Spaces that open a line are no break point, since breaking there would leave an
                // empty line.
                if (space && j > start && !isSpace(chars_[j - 1].c)) {
                    breakAt = j;
                }
                const double next = x + (j > start ? ch.kern : 0) + ch.g.advance;
                // Spaces may pass the limit because line() trims them. With no break point yet,
                // the word runs on past the limit and the line ends at the next space instead.
                if (!space && next > limit_ && breakAt > start) {
                    lineEnd = breakAt;
                    break;
                }
                x = next;
            }
            line(start, lineEnd);
            if (lineEnd == end) {
                return;
            }
            start = lineEnd;
            // The spaces at a break belong to neither line. A character that is not a space caused
            // the break, so this stops before end.
            while (start < end && isSpace(chars_[start].c)) {
                ++start;
            }
        }
    }

    void line(std::size_t start, std::size_t end)
    {
        while (end > start && isSpace(chars_[end - 1].c)) {
            --end;
        }
        LaidLine l;
        // After a final line feed, start equals the character count, and the empty last line
        // begins at the end of the text.
        l.begin = start < chars_.size() ? chars_[start].byte : static_cast<std::uint32_t>(text_.size());
        l.end = end < chars_.size() ? chars_[end].byte : static_cast<std::uint32_t>(text_.size());
        l.firstGlyph = static_cast<std::uint32_t>(out_.glyphs.size());
        double x = 0;
        for (std::size_t j = start; j < end; ++j) {
            const Char& ch = chars_[j];
            // The first character of a line drops its kerning, as paragraph() does when measuring;
            // the two sums must agree or lines would pass their limit.
            x += j > start ? ch.kern : 0;
            // Spaces move the pen but leave no glyph.
            if (!isSpace(ch.c)) {
                out_.glyphs.push_back({ch.g.index, static_cast<float>(x * unit_)});
            }
            x += ch.g.advance;
        }
        l.glyphCount = static_cast<std::uint32_t>(out_.glyphs.size()) - l.firstGlyph;
        l.width = static_cast<float>(x * unit_);
        out_.lines.push_back(l);
    }

    // Alignment within the box's width, or within the widest line where the text does not wrap.
    void align()
    {
        const double box = style_.width > 0 ? style_.width : out_.widestLine();
        for (LaidLine& l : out_.lines) {
            // Negative for a line wider than the box: 120 in a box of 100, centred, starts at -10.
            const double spare = box - l.width;
            const double left = style_.align == TextAlign::Center ? spare / 2
                : style_.align == TextAlign::Right                ? spare
                                                                  : 0;
            l.left = static_cast<float>(left);
            for (std::uint32_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g) {
                out_.glyphs[g].x += l.left;
            }
        }
    }

    std::string_view text_;
    const TextStyle& style_;
    TextLayout& out_;
    // Declared before limit_, whose initialiser divides by it: at size 16 and 2048 units per em it
    // is 1/128, so a width of 100 becomes 12800.
    double unit_; // stage units per font unit
    double limit_; // the width in font units
    std::vector<Char> chars_;
};

} // namespace

double TextLayout::widestLine() const
{
    double w = 0;
    for (const LaidLine& l : lines) {
        w = std::max(w, static_cast<double>(l.width));
    }
    return w;
}

std::size_t TextLayout::bytes() const
{
    return sizeof(TextLayout) + glyphs.capacity() * sizeof(LaidGlyph) + lines.capacity() * sizeof(LaidLine);
}

void layoutText(Fonts& fonts, std::string_view text, const TextStyle& style, TextLayout& out)
{
    // clear() keeps the capacity, so a layout reused for many texts seldom allocates.
    out.glyphs.clear();
    out.lines.clear();
    out.bold = style.bold;
    out.size = style.size;
    const FaceMetrics& m = fonts.metrics(style.bold);
    out.ascent = m.ascender * style.size / m.unitsPerEm;
    out.lineHeight = m.lineHeight * style.size / m.unitsPerEm;
    Breaker(fonts, text, style, out).run();
}

TextLayout layoutText(Fonts& fonts, std::string_view text, const TextStyle& style)
{
    TextLayout out;
    layoutText(fonts, text, style, out);
    out.glyphs.shrink_to_fit();
    out.lines.shrink_to_fit();
    return out;
}

TextStyle textStyle(const Symbol& text)
{
    const TextDef& d = text.text();
    // Filled by position: the order must match the fields of TextStyle.
    return {d.size, d.bold, d.width, d.align};
}

TextLayout layoutText(Fonts& fonts, const Symbol& text)
{
    return layoutText(fonts, text.text().text, textStyle(text));
}

} // namespace fg
