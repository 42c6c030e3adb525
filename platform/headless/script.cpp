/*
 * Supplies command lines from a script file, read whole and then split, or from a stream, read one
 * line per call. Both hold a line to kMaxLineBytes, but an overlong line fails the whole script,
 * while the stream reader drops it and can go on to the next.
 */
#include "platform/headless/script.hpp"

#include "platform/content/file_descriptor.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fg {

namespace {

// The whole file, at most kMaxScriptBytes of it, or nothing with error set.
std::optional<std::string> readAll(const std::string& path, std::string& error)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info { };
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    // Reading one byte past the limit tells a file that grew since fstat from one that fits.
    std::string text;
    text.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxScriptBytes) + 1);
    char chunk[65536];
    while (text.size() <= kMaxScriptBytes) {
        // The request shrinks near the limit, so text never grows past kMaxScriptBytes + 1, the
        // size that ends the loop as too large.
        const ssize_t n = ::read(file.get(), chunk, std::min(sizeof chunk, kMaxScriptBytes + 1 - text.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    error = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::string>> readScript(const std::string& path, std::string& error)
{
    std::string why;
    const auto text = readAll(path, why);
    std::vector<std::string> lines;
    for (std::size_t at = 0; text && at < text->size();) {
        // The min turns npos into the end of the text, so a last line without a newline is kept.
        // "a\n" gives one line, not a second empty one, and an empty file gives an empty list.
        const std::size_t end = std::min(text->find('\n', at), text->size());
        if (end - at > kMaxLineBytes) {
            why = "line " + std::to_string(lines.size() + 1) + " is longer than " + std::to_string(kMaxLineBytes) +
                " bytes";
            break;
        }
        lines.emplace_back(std::string_view(*text).substr(at, end - at));
        at = end + 1;
    }
    // A reason set by either step fails the call, and lines already split off are dropped.
    if (!why.empty()) {
        error = "cannot read the script " + path + ": " + why;
        return std::nullopt;
    }
    return lines;
}

LineReader::Read LineReader::next(std::string& line)
{
    line.clear();
    // Reading the buffer directly leaves the stream's state flags alone, so callers learn of the
    // end from End.
    std::streambuf* in = in_.rdbuf();
    if (in == nullptr) {
        return Read::End;
    }
    bool any = false;
    bool tooLong = false;
    // A byte at a time, so that a program writing a command and waiting for its answer is never waited on.
    for (int c = in->sbumpc(); c != std::char_traits<char>::eof(); c = in->sbumpc()) {
        any = true;
        if (c == '\n') {
            break;
        }
        // Bytes past the limit are consumed but not kept, so the next call starts at the following
        // line.
        if (line.size() < kMaxLineBytes) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    if (tooLong) {
        line.clear();
        return Read::TooLong;
    }
    // A blank line sets any through its newline, which tells it from the end of the stream.
    return any ? Read::Line : Read::End;
}

} // namespace fg
