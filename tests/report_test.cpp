// The program's error and warning lines: one line a report, whatever the values it quotes hold.
#include "platform/diag/report.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fg {
namespace {

TEST(Report, EscapesWhatCouldBreakOrDisguiseALine)
{
    const struct {
        const char* what;
        // A std::string rather than a C string, since one row holds a NUL and gives its length,
        // 10, to keep what follows it.
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text and ordinary UTF-8 pass", "Río Nūx-ʼa \"q\" 'x' \\ ok", "Río Nūx-ʼa \"q\" 'x' \\ ok"},
        {"a newline and a carriage return", "a\nerror: forged\rb", "a\\u000aerror: forged\\u000db"},
        {"NUL, TAB, ESC and BEL", std::string("n\0t\t\x1b[2Jb\a", 10), "n\\u0000t\\u0009\\u001b[2Jb\\u0007"},
        {"DEL and the C1 controls", "d\x7f c\xc2\x80 e\xc2\x9f f\xc2\xa0", "d\\u007f c\\u0080 e\\u009f f\xc2\xa0"},
        {"the direction controls, but not their neighbours",
            "\u2029\u202a\u202e\u202f \u2065\u2066\u2069\u206a \u061b\u061c\u061d \u200d\u200e\u200f\u2010",
            "\u2029\\u202a\\u202e\u202f \u2065\\u2066\\u2069\u206a \u061b\\u061c\u061d \u200d\\u200e\\u200f\u2010"},
        {"bytes that are not UTF-8", "a\xff\xc0\xafz\xe2\x80", "a\\xff\\xc0\\xafz\\xe2\\x80"},
        {"an escaped value is left as it is", "a\\u000ab\\xff", "a\\u000ab\\xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(escapeForLine(c.in), c.out);
    }
}

TEST(Report, EachReportIsOneLineWithTheProgramsPrefix)
{
    const CapturedReports reports;
    // No program name is set yet, so this line is expected without a prefix.
    reportError("cannot open sounds/a\nfieldguide: forged.wav");
    setProgramName("prog");
    reportWarning("clip '\x1b]0;title\a' has no frame 3");
    reportError("no sound: \u202eevil");
    // The name outlives this test, so it is emptied again for whatever runs next in the process.
    setProgramName("");
    EXPECT_EQ(reports.text(),
        "cannot open sounds/a\\u000afieldguide: forged.wav\n"
        "prog: warning: clip '\\u001b]0;title\\u0007' has no frame 3\n"
        "prog: no sound: \\u202eevil\n");
}

} // namespace
} // namespace fg
