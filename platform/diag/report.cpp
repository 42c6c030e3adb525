/*
 * Writes each error or warning as one line to a single shared stream. Text is escaped first, then
 * prefixed and written under the sink's lock, so lines from different threads do not mix.
 * CapturedReports swaps the stream for its own while it lives.
 */
#include "platform/diag/report.hpp"

#include "platform/text/utf8.hpp"

#include <iostream>
#include <mutex>

namespace fg {

namespace {

struct Sink {
    std::mutex mutex;
    std::string prefix;
    std::ostream* out = &std::cerr;
};

// Lines may come from the audio thread as well as the main one.
Sink& sink()
{
    // Built on first use, which C++ guarantees to happen once even if threads race to it.
    static Sink s;
    return s;
}

void write(std::string_view kind, std::string_view text)
{
    const std::string line = escapeForLine(text);
    Sink& s = sink();
    const std::lock_guard lock(s.mutex);
    *s.out << s.prefix << kind << line << '\n';
    s.out->flush();
}

// Writes a fixed number of digits, highest first: 0x1b with 4 digits shifts by 12, 8, 4 and 0 and
// gives "001b".
void appendHex(std::string& out, const char* lead, unsigned value, int digits)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += lead;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out += kHex[(value >> static_cast<unsigned>(shift)) & 0xfU];
    }
}

} // namespace

void setProgramName(std::string_view name)
{
    Sink& s = sink();
    const std::lock_guard lock(s.mutex);
    s.prefix = name.empty() ? std::string() : std::string(name) + ": ";
}

void reportError(std::string_view text)
{
    write("", text);
}

void reportWarning(std::string_view text)
{
    write("warning: ", text);
}

std::string escapeForLine(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        // 0 means no valid character starts here; one byte is escaped and decoding tries again at
        // the next.
        const std::size_t n = utf8Length(value.substr(i));
        if (n == 0) {
            appendHex(out, "\\x", static_cast<unsigned char>(value[i]), 2);
            ++i;
            continue;
        }
        std::size_t next = i;
        const char32_t c = decodeUtf8(value, next);
        if (!controlKind(c).empty()) {
            appendHex(out, "\\u", static_cast<unsigned>(c), 4);
        } else {
            out.append(value.substr(i, n));
        }
        i = next;
    }
    return out;
}

CapturedReports::CapturedReports()
{
    Sink& s = sink();
    const std::lock_guard lock(s.mutex);
    // Saving the current stream lets captures nest, if they end in reverse order.
    saved_ = s.out;
    s.out = &lines_;
}

CapturedReports::~CapturedReports()
{
    Sink& s = sink();
    const std::lock_guard lock(s.mutex);
    // Runs before lines_ is destroyed, so the sink is not left pointing at a dead stream.
    s.out = saved_;
}

} // namespace fg
