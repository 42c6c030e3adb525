/*
 * Checks and decodes UTF-8, and finds characters that a content name may not hold. utf8Length()
 * alone decides what is well formed; isUtf8() and decodeUtf8() step through text by its answer,
 * and nameFault() tests each decoded character for '/' and with controlKind().
 */
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <cstdio>

namespace fg {

std::size_t utf8Length(std::string_view s)
{
    // Reads 0 past the end, which is no continuation byte, so a sequence cut short is malformed.
    auto at = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0U; };
    auto tail = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(i) >= lo && at(i) <= hi; };
    if (s.empty()) {
        return 0;
    }
    const unsigned c = at(0);
    if (c < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) {
        return tail(1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        // The second byte is narrowed after two leads: after 0xE0, values below 0xA0 would be
        // overlong, and after 0xED, values above 0x9F would be surrogates.
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = c == 0xED ? 0x9F : 0xBF;
        return tail(1, lo, hi) && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // Likewise, 0xF0 needs 0x90 or more to reach U+10000, and 0xF4 at most 0x8F to stay within
        // U+10FFFF.
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
        return tail(1, lo, hi) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text.substr(i));
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    // Expects i to be below the text's size, as the callers' loops ensure.
    const std::size_t n = utf8Length(text.substr(i));
    if (n == 0) {
        ++i;
        return U'\uFFFD';
    }
    // The lead byte keeps 7, 5, 4 or 3 bits of the character; each byte after it, 6.
    static constexpr unsigned char kLeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    // For the bytes C3 A9, n is 2: C3 & 1F gives 3, then 3 << 6 | 29 gives U+00E9.
    char32_t c = static_cast<unsigned char>(text[i]) & kLeadBits[n];
    for (std::size_t k = 1; k < n; ++k) {
        c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    }
    i += n;
    return c;
}

std::string_view controlKind(char32_t c)
{
    struct Range {
        char32_t first, last;
        std::string_view what;
    };
    static constexpr Range kControls[] = {
        {0x00, 0x1f, "a control character"},
        {0x7f, 0x9f, "a control character"},
        {0x061c, 0x061c, "a direction control"},
        {0x200e, 0x200f, "a direction control"},
        {0x202a, 0x202e, "a direction control"},
        {0x2066, 0x2069, "a direction control"},
    };
    // Ranges include both ends, and the returned view points at a literal, so it never dangles.
    for (const Range& r : kControls) {
        if (c >= r.first && c <= r.last) {
            return r.what;
        }
    }
    return {};
}

std::string nameFault(std::string_view name)
{
    // Most names are printable ASCII alone, which needs no decoding.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '/'; })) {
        return {};
    }
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = decodeUtf8(name, i);
        if (c == U'/') {
            return "holds '/', which joins names in a path";
        }
        if (const std::string_view what = controlKind(c); !what.empty()) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("holds ") + code + ", " + std::string(what);
        }
    }
    return {};
}

} // namespace fg
