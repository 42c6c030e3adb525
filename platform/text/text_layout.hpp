#pragma once

#include "platform/content/symbol.hpp"
#include "platform/text/fonts.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// A glyph with ink, placed on its line: x is its pen position from the left of the text's box.
struct LaidGlyph {
    std::uint32_t index = 0;
    float x = 0;
};

struct LaidLine {
    std::uint32_t begin = 0, end = 0; // the bytes of the text shown on the line
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    float left = 0, width = 0; // where its first pen position stands after alignment, and how far it reaches
};

// A text laid out in stage units, once: drawing scales it, and never breaks its lines anew, so a
// screen at any window size is the stage-sized screen scaled.
struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    bool bold = false;
    double size = 0;
    double ascent = 0; // top of a line to its baseline
    double lineHeight = 0; // baseline to baseline

    [[nodiscard]] double height() const { return static_cast<double>(lines.size()) * lineHeight; }
    [[nodiscard]] double widestLine() const;
    [[nodiscard]] std::size_t bytes() const;
};

struct TextStyle {
    double size = 16;
    bool bold = false;
    double width = 0; // where the lines wrap; 0 keeps each paragraph on one line
    TextAlign align = TextAlign::Left;
};

// Breaks a text into lines at spaces (and always at a line feed) so that each line fits the width
// where it can; a word wider than the width stands alone on its line.
TextLayout layoutText(Fonts& fonts, std::string_view text, const TextStyle& style);
TextLayout layoutText(Fonts& fonts, const Symbol& text);
// The same, into a layout whose room is kept from one text to the next, for measuring many.
void layoutText(Fonts& fonts, std::string_view text, const TextStyle& style, TextLayout& out);
// The style a text symbol is laid out in.
TextStyle textStyle(const Symbol& text);

} // namespace fg
