#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fg {

// The length of the well-formed UTF-8 sequence that starts the text, or 0 when it starts with none.
std::size_t utf8Length(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isUtf8(std::string_view text);

// Reads the character at byte i and moves i past it; a malformed sequence counts as one byte of U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& i);

// What the character is when it could break a line of output or turn the direction of the text around it, "a
// control character" or "a direction control"; empty for any other character.
std::string_view controlKind(char32_t c);

// Why a name of the content cannot stand in a path or a line of output, as "holds U+000A, a control character";
// empty when it can. A name may hold no control character, no character that turns the direction of the text
// around it, and no '/', which joins names in a path.
std::string nameFault(std::string_view name);

} // namespace fg
