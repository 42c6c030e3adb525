#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fg {

// The longest line the driver runs, and the largest script file it reads.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

// The lines of a script file, or nothing with error saying why: the file must be a readable regular file of at
// most kMaxScriptBytes, each of whose lines holds at most kMaxLineBytes. It is opened without waiting, so a
// FIFO or a device is refused rather than read.
std::optional<std::vector<std::string>> readScript(const std::string& path, std::string& error);

// Reads a stream line by line, keeping no more than kMaxLineBytes of a line however long it runs.
class LineReader {
public:
    enum class Read : std::uint8_t { Line, TooLong, End };

    explicit LineReader(std::istream& in)
        : in_(in)
    {
    }
    // The next line without its newline in line; TooLong, with line empty, when the line (read to its end)
    // was longer than kMaxLineBytes; End once the stream has nothing more.
    Read next(std::string& line);

private:
    std::istream& in_;
};

} // namespace fg
