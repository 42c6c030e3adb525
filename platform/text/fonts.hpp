#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace fg {

// Where Debian's fonts-dejavu-core puts the faces the app writes in.
inline constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

// What layout needs of one character, in font units.
struct GlyphMetrics {
    std::uint32_t index = 0; // the glyph in its face
    std::int32_t advance = 0;
};

// The sizes of a face, in font units.
struct FaceMetrics {
    double unitsPerEm = 2048;
    double ascender = 0;
    double lineHeight = 0; // baseline to baseline
};

// The regular and bold faces of DejaVu Sans, opened once. Layout reads their metrics in font units,
// so that a text measures the same whatever size it is drawn at; the glyph atlas rasterises from
// the same faces.
class Fonts {
public:
    explicit Fonts(const std::string& dir = kFontDir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    [[nodiscard]] bool ok() const { return error_.empty(); }
    // The font file that could not be opened, and why not; both empty when the faces opened.
    [[nodiscard]] const std::string& failedFile() const { return failedFile_; }
    [[nodiscard]] const std::string& error() const { return error_; }

    [[nodiscard]] const FaceMetrics& metrics(bool bold) const { return faces_[bold ? 1 : 0].metrics; }
    // The glyph that shows a character: the face's "missing" glyph where it has none.
    GlyphMetrics glyph(bool bold, char32_t c);
    // How much closer (negative) or further apart a pair of characters stands, in font units.
    std::int32_t kerning(bool bold, char32_t left, char32_t right);
    // The face itself, for rasterising; null when it could not be opened.
    [[nodiscard]] FT_FaceRec_* face(bool bold) const { return faces_[bold ? 1 : 0].face; }

private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        FaceMetrics metrics;
        bool kerning = false;
        std::array<GlyphMetrics, 128> ascii{};
        std::array<bool, 128> asciiKnown{};
        std::unordered_map<char32_t, GlyphMetrics> others;
        std::vector<std::int16_t> asciiKerning; // 128 x 128 pairs, made on first use; kUnknown where not looked up
    };

    FT_LibraryRec_* library_ = nullptr;
    std::array<Face, 2> faces_;
    std::string failedFile_;
    std::string error_;
};

} // namespace fg
