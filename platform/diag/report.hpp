#pragma once

#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>

namespace fg {

// The program's one way to say that something went wrong: each call writes one line, "NAME: TEXT" (or
// "NAME: warning: TEXT"), to standard error or to the stream a test swaps in. NAME is the program's name,
// which the program sets at start; without one the line is TEXT alone. The line is escaped whole (see
// escapeForLine), so no value it quotes can end it early or start a line of its own.
void setProgramName(std::string_view name);
void reportError(std::string_view text);
void reportWarning(std::string_view text);

// The value with every byte that could break or disguise a line written as an escape: the C0 controls, DEL,
// the C1 controls and the direction controls (U+061C, U+200E-U+200F, U+202A-U+202E, U+2066-U+2069; the same
// that controlKind names and the content check refuses in a name) as \uXXXX, and each byte
// that is not part of well-formed UTF-8 as \xHH. Ordinary UTF-8 passes unchanged, and escaping a value
// twice changes nothing more.
std::string escapeForLine(std::string_view value);

// While in scope, the lines go to a string instead of standard error; for tests.
class CapturedReports {
public:
    CapturedReports();
    ~CapturedReports();
    CapturedReports(const CapturedReports&) = delete;
    CapturedReports& operator=(const CapturedReports&) = delete;
    [[nodiscard]] std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
    std::ostream* saved_;
};

} // namespace fg
