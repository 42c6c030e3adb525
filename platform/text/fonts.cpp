/*
 * Opens the regular and bold faces through FreeType and answers glyph and kerning questions in
 * font units, keeping answers so that common characters cost one lookup. The constructor stops at
 * the first failure and records the file and the reason, so ok() turns false and a face left null
 * yields zeros from glyph() and kerning(). kerning() gets its glyph indexes through glyph(), so
 * either call can fill the caches.
 */
#include "platform/text/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fg {

namespace {

// Index 0 is the regular face and 1 the bold one, the order that every bold ? 1 : 0 relies on.
constexpr std::array<const char*, 2> kFaceFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr std::int16_t kUnknown = INT16_MIN;
constexpr std::size_t kAscii = 128;

} // namespace

Fonts::Fonts(const std::string& dir)
{
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        failedFile_ = dir;
        error_ = "cannot start FreeType";
        return;
    }
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::string file = (std::filesystem::path(dir) / kFaceFiles[i]).string();
        Face& f = faces_[i];
        if (FT_New_Face(library_, file.c_str(), 0, &f.face) != 0) {
            f.face = nullptr;
            failedFile_ = file;
            std::error_code ec;
            error_ = std::filesystem::exists(file, ec)
                ? "not a font that FreeType can read"
                : "no such font file (the fonts-dejavu-core package installs it)";
            return;
        }
        // Layout divides by the em, so a face that states none gets 2048 rather than zero.
        const double em = f.face->units_per_EM > 0 ? f.face->units_per_EM : 2048;
        f.metrics = {em, static_cast<double>(f.face->ascender), static_cast<double>(f.face->height)};
        if (f.metrics.lineHeight <= 0) {
            f.metrics.lineHeight = f.face->ascender - f.face->descender;
        }
        f.kerning = FT_HAS_KERNING(f.face);
    }
}

Fonts::~Fonts()
{
    // Faces go before the library: FT_Done_FreeType also frees the faces still open, and closing
    // one after that would touch freed memory.
    for (Face& f : faces_) {
        if (f.face != nullptr) {
            FT_Done_Face(f.face);
        }
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

GlyphMetrics Fonts::glyph(bool bold, char32_t c)
{
    Face& f = faces_[bold ? 1 : 0];
    if (f.face == nullptr) {
        return {};
    }
    const bool ascii = c < f.ascii.size();
    if (ascii && f.asciiKnown[c]) {
        return f.ascii[c];
    }
    if (!ascii) {
        auto it = f.others.find(c);
        if (it != f.others.end()) {
            return it->second;
        }
    }
    GlyphMetrics g;
    g.index = FT_Get_Char_Index(f.face, c);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(f.face, g.index, FT_LOAD_NO_SCALE, &advance) == 0) {
        g.advance = static_cast<std::int32_t>(advance);
    }
    if (ascii) {
        f.ascii[c] = g;
        f.asciiKnown[c] = true;
    } else {
        f.others.emplace(c, g);
    }
    return g;
}

std::int32_t Fonts::kerning(bool bold, char32_t left, char32_t right)
{
    Face& f = faces_[bold ? 1 : 0];
    if (!f.kerning) {
        return 0;
    }
    // Pairs of plain letters come up over and over: each is asked of FreeType once.
    const bool ascii = left < kAscii && right < kAscii;
    std::int16_t* known = nullptr;
    if (ascii) {
        if (f.asciiKerning.empty()) {
            f.asciiKerning.assign(kAscii * kAscii, kUnknown);
        }
        // One row of 128 per left character: 'A' then 'V' is 65 * 128 + 86 = 8406.
        known = &f.asciiKerning[left * kAscii + right];
        if (*known != kUnknown) {
            return *known;
        }
    }
    // glyph() never resizes asciiKerning, so known still points into it afterwards.
    const std::uint32_t l = glyph(bold, left).index;
    const std::uint32_t r = glyph(bold, right).index;
    FT_Vector k{0, 0};
    // Index 0 is the missing glyph, which is given no kerning.
    if (l == 0 || r == 0 || FT_Get_Kerning(f.face, l, r, FT_KERNING_UNSCALED, &k) != 0) {
        k.x = 0;
    }
    if (known != nullptr) {
        *known = static_cast<std::int16_t>(k.x);
    }
    return static_cast<std::int32_t>(k.x);
}

} // namespace fg
