// The header checks on the bytes of pictures and recordings, and the characters a name may not hold.
#include "content_fixture.hpp"
#include "platform/content/media_check.hpp"
#include "platform/text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fg {
namespace {

using namespace test;

// The header check on bytes, as the loader and the window call it: each format's size or length, read where it
// stands, and the budgets at their edges.
TEST(Content, MediaHeadersAreReadAndHeldToTheBudgets)
{
    // One check to run: `picture` picks checkPicture or checkSound, and `problem` is the exact
    // text that check must return, so a change of wording in a message fails here too.
    struct Case {
        const char* what;
        bool picture;
        std::string bytes;
        std::string problem; // empty: may be decoded
    };
    // Start of image, then an APP0 segment whose length of 16 counts its own two bytes and the 14
    // zeros, then 0xffda, which starts the image data. A reader that steps over the segment
    // correctly lands on that marker without having met a frame header.
    const std::string cutJpeg = std::string("\xff\xd8\xff\xe0", 4) + be(16, 2) + std::string(14, '\0') + "\xff\xda";
    // Decoded bytes are expected at 176400 a second (44100 frames of 4 bytes), whatever the file's
    // own rate and sample size: 380 seconds give 67032000 and pass, 381 give 67208400 and fail.
    // The 48 kHz FLAC is counted the same way, 390 * 176400 = 68796000. Length is reported ahead
    // of bytes, and rounded up: 6001 frames at 10 a second are 600.1 seconds, reported as 601.
    // Offset 40 in the WAV is the size field of its data chunk. The Ogg's closing page has a
    // granule of all ones, meaning no position, so its length must come from the page before.
    const std::vector<Case> cases = {
        {"a PNG at both budgets", true, png(4096, 3906), ""},
        {"a PNG a pixel over on a side", true, png(4097, 1),
            "is a picture of 4097 x 1 pixels, more than the 4096 on a side a picture may have"},
        {"a PNG a pixel over in height", true, png(1, 4097),
            "is a picture of 1 x 4097 pixels, more than the 4096 on a side a picture may have"},
        {"a PNG of no width", true, png(0, 10),
            "is a PNG picture whose header cannot be read: its size is out of range"},
        {"a JPEG, its size after another segment", true, jpeg(4096, 3906), ""},
        {"a progressive JPEG over the budget", true, jpeg(5000, 10, 0xc2),
            "is a picture of 5000 x 10 pixels, more than the 4096 on a side a picture may have"},
        {"a JPEG whose image data comes before its size", true, cutJpeg,
            "is a JPEG picture whose header cannot be read: no frame header before its image data"},
        {"a JPEG that leaves its height to later", true, jpeg(10, 0),
            "is a JPEG picture whose header cannot be read: its frame header gives no size"},
        {"nothing at all", true, "", "is not a PNG or JPEG picture"},
        {"a WAV of 380 seconds, within both budgets", false, wav(10, 3800), ""},
        {"a WAV of 381 seconds, within the length but not the bytes", false, wav(10, 3810),
            "is a recording that decodes to 67208400 bytes, more than the 67108864 a recording may take"},
        {"a WAV of ten minutes and a frame", false, wav(10, 6001),
            "is a recording of 601 seconds, longer than the 600 a recording may last"},
        {"a WAV whose data chunk claims more than is there", false, wav(8000, 100).replace(40, 4, le(0xffffffffU, 4)),
            ""},
        {"a WAV of zero channels", false, wav(8000, 10, 1, 8, 0),
            "is a WAV recording whose header cannot be read: its channels, rate or frame size are out of range"},
        {"an Ogg Vorbis of 380 seconds", false, ogg(44100, 44100ULL * 380), ""},
        {"an Ogg Vorbis whose last full page ends past the budget", false, ogg(8000, 8000ULL * 700),
            "is a recording of 700 seconds, longer than the 600 a recording may last"},
        {"an Ogg Opus", false, ogg(48000, 10, "OpusHead"),
            "is an Ogg recording whose header cannot be read: it holds Opus, not Vorbis"},
        {"a FLAC at 48 kHz that decodes past the bytes", false, flac(48000, 48000ULL * 390),
            "is a recording that decodes to 68796000 bytes, more than the 67108864 a recording may take"},
        {"a FLAC that does not say its length", false, flac(44100, 0),
            "is a FLAC recording whose header cannot be read: it does not give its length"},
        {"a FLAC that gives its stream information twice", false,
            [] {
                // One second of sound, well inside both budgets, so only the block structure can
                // be refused.
                std::string f = flac(44100, 44100);
                // Skips the four bytes of "fLaC" and keeps the whole block, header and body. It
                // must be copied before the flag is cleared below, so that the second block still
                // says it is the last.
                const std::string again = f.substr(4);
                f[4] = '\0'; // the first block is no longer the last
                return f + again;
            }(),
            "is a FLAC recording whose header cannot be read: it gives its stream information twice"},
        {"a FLAC whose metadata stops before the block marked last", false,
            [] {
                std::string f = flac(44100, 44100);
                // Byte 4 goes from 0x80 to 0: the type is still stream information, but the
                // last-block flag is gone, so the header promises another block where the bytes
                // end.
                f[4] = '\0';
                return f;
            }(),
            "is a FLAC recording whose header cannot be read: its metadata is cut short"},
        {"a picture where a recording goes", false, png(1, 1), "is a PNG picture, not a recording"},
    };
    for (const Case& c : cases) {
        // EXPECT rather than ASSERT, so one wrong answer doesn't hide the cases after it; `what`
        // names the case that failed.
        EXPECT_EQ(c.picture ? checkPicture(c.bytes) : checkSound(c.bytes), c.problem) << c.what;
    }
}

// The characters a name may not hold, at the edges of each range refused.
TEST(Content, NamesRefuseControlsDirectionControlsAndSlashes)
{
    // Each name is paired with the fault expected, empty where the name is allowed. The bytes are
    // UTF-8: e2 80 aa is U+202A. Allowed neighbours pin the ends of the ranges, as U+00A0 does
    // just after the refused U+009F. The last name is built with a length of 3, since a plain
    // literal would end at its zero byte and test only "a".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Exit_btn", ""},
        {"caf\xc3\xa9 \xe2\x80\x94 \xc2\xa0", ""}, // é, an em dash, a no-break space
        {"a\x7f", "holds U+007F, a control character"},
        {"a\xc2\x9f", "holds U+009F, a control character"},
        {"a\xd8\x9c", "holds U+061C, a direction control"},
        {"a\xe2\x80\x8e", "holds U+200E, a direction control"},
        {"a\xe2\x80\x8f", "holds U+200F, a direction control"},
        {"a\xe2\x80\xaa", "holds U+202A, a direction control"},
        {"a\xe2\x80\xaf", ""}, // U+202F, past the embeddings
        {"a\xe2\x81\xa5", ""}, // U+2065, before the isolates
        {"a\xe2\x81\xa9", "holds U+2069, a direction control"},
        {std::string("a\0b", 3), "holds U+0000, a control character"},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_EQ(nameFault(name), fault) << name;
    }
}

} // namespace
} // namespace fg
