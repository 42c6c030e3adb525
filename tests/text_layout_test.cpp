// Texts laid out as the window draws them and the content check measures them: in stage units,
// with the faces the app ships with.
#include "platform/content/library.hpp"
#include "platform/text/text_fit.hpp"
#include "platform/text/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fg {
namespace {

// Loads the fonts once per test and stops the test before its body if they fail, since every width
// below depends on them.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts_.ok()) << fonts_.failedFile() << ": " << fonts_.error(); }

    // Measures with no wrap width, so a text without line feeds stays on one line. Tests build
    // their boxes from this instead of fixed numbers, which would depend on the font.
    double width(std::string_view text) { return layoutText(fonts_, text, {20}).widestLine(); }

    std::vector<std::string> lines(std::string_view text, double wrap)
    {
        const TextLayout l = layoutText(fonts_, text, {20, false, wrap});
        std::vector<std::string> out;
        for (const LaidLine& line : l.lines) {
            // A line is a range of offsets into the text, with the end left out. In "riparian
            // areas shape" broken after two words, the second line is 15 to 20, and the space at
            // 14 belongs to neither line.
            out.emplace_back(text.substr(line.begin, line.end - line.begin));
        }
        return out;
    }

    Fonts fonts_;
};

TEST_F(TextLayoutTest, LinesBreakAtTheLastSpaceThatFitsAndAtEveryLineFeed)
{
    struct Case {
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // The extra 0.01 keeps rounding from pushing out a text that fits exactly.
    const double two = width("riparian areas") + 0.01;
    const double one = width("riparian") + 0.01;
    // A width of 0 turns wrapping off, a run of spaces at a break vanishes whole, a word wider
    // than the box stays in one piece, and an empty text has no lines at all.
    const Case cases[] = {
        {"riparian areas shape", two, {"riparian areas", "shape"}},
        {"riparian areas shape", one, {"riparian", "areas", "shape"}},
        {"riparian   areas", one, {"riparian", "areas"}},
        {"riparian areas shape", 0, {"riparian areas shape"}},
        {"a\nb\n\nriparian areas", one, {"a", "b", "", "riparian", "areas"}},
        {"Pneumonoultramicroscopic areas", one, {"Pneumonoultramicroscopic", "areas"}},
        {"", one, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
    }
}

TEST_F(TextLayoutTest, LinesAreAlignedWithinTheBoxAndEachTakesALineHeight)
{
    const std::string text = "riparian areas shape";
    const double box = width("riparian areas") + 40;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        const TextLayout l = layoutText(fonts_, text, {20, true, box, align});
        ASSERT_EQ(l.lines.size(), 2U);
        for (const LaidLine& line : l.lines) {
            // The spare room comes from the laid line itself because width() measures with the
            // second option false, while this layout sets it. A spare of 30 puts the line at 0, 15
            // or 30.
            const double spare = box - line.width;
            const double left = align == TextAlign::Center ? spare / 2 : align == TextAlign::Right ? spare : 0;
            EXPECT_NEAR(line.left, left, 1e-3);
            EXPECT_NEAR(l.glyphs[line.firstGlyph].x, left, 1e-3) << "the first glyph stands at the line's start";
        }
        EXPECT_NEAR(l.height(), 2 * l.lineHeight, 1e-9);
        EXPECT_GT(l.lineHeight, 20) << "a line is taller than the font's size";
    }
}

TEST(TextFit, WithoutTheFontTheCheckSaysSoInOneLine)
{
    const auto loaded = loadContent(std::string(FG_FIXTURES_DIR) + "/text_fit", {});
    ASSERT_TRUE(loaded.library) << loaded.problems.front().line();
    Fonts missing("/no/such/dir");
    // A missing font must give one problem for the whole library, not one for each text that could
    // not be measured.
    const auto problems = checkTextFit(*loaded.library, missing);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0].line(),
        "/no/such/dir/DejaVuSans.ttf: font: no such font file (the fonts-dejavu-core package installs it)");
}

} // namespace
} // namespace fg
