/*
 * Unpacks one byte string into files, folders and links below a given directory. writeFolder cuts
 * the input at its entry lines and hands each header and body to makeEntry, which picks the kind
 * of entry from the header and passes each name through safeName before touching the disk. Errors
 * are dropped, so one failed entry never stops the later ones.
 */
#include "fuzz/folder_archive.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

namespace fg::fuzz {
namespace {

constexpr std::string_view kEntry = "--- ";
constexpr std::string_view kLink = " -> ";
constexpr int kMaxEntries = 64;
constexpr int kMaxParts = 3;
constexpr std::size_t kMaxName = 64;

bool safeName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxName) {
        return false;
    }
    int parts = 0;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen as an empty last part: for "a/" start reaches 2, the
    // size, and the name is refused, while for "a" it jumps from 0 to 2 and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || ++parts > kMaxParts) {
            return false;
        }
        for (const char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                c == '_' || c == '-';
            if (!ok) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

void makeEntry(std::string_view header, std::string_view body, const std::filesystem::path& dir)
{
    std::error_code ec;
    // Tested first and split at the first arrow; a second one lands in the target, whose spaces
    // safeName refuses.
    if (const auto arrow = header.find(kLink); arrow != std::string_view::npos) {
        const std::string_view name = header.substr(0, arrow);
        const std::string_view target = header.substr(arrow + kLink.size());
        if (safeName(name) && safeName(target)) {
            const auto at = dir / name;
            std::filesystem::create_directories(at.parent_path(), ec);
            std::filesystem::create_symlink(target, at, ec);
        }
        return;
    }
    if (!header.empty() && header.back() == '/') {
        if (safeName(header.substr(0, header.size() - 1))) {
            std::filesystem::create_directories(dir / header.substr(0, header.size() - 1), ec);
        }
        return;
    }
    if (!safeName(header)) {
        return;
    }
    const auto at = dir / header;
    std::filesystem::create_directories(at.parent_path(), ec);
    std::ofstream out(at, std::ios::binary);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
}

} // namespace

void writeFolder(std::string_view archive, const std::filesystem::path& dir)
{
    // Entry lines start the input or follow a newline.
    std::size_t at = archive.substr(0, kEntry.size()) == kEntry ? 0 : archive.find(std::string("\n").append(kEntry));
    if (at != 0 && at != std::string_view::npos) {
        ++at;
    }
    // Skipped entries count towards the limit too.
    for (int entries = 0; at != std::string_view::npos && entries < kMaxEntries; ++entries) {
        const std::size_t nameStart = at + kEntry.size();
        const std::size_t lineEnd = std::min(archive.find('\n', nameStart), archive.size());
        const std::string_view header = archive.substr(nameStart, lineEnd - nameStart);
        const std::size_t bodyStart = std::min(lineEnd + 1, archive.size());
        // Searches from the header's own newline, so an entry with no body still ends where the
        // next begins: in "--- a\n--- b" both lineEnd and next are 5.
        std::size_t next = archive.find(std::string("\n").append(kEntry), lineEnd);
        const std::size_t bodyEnd = next == std::string_view::npos ? archive.size() : next;
        // There bodyStart is 6 and bodyEnd 5, and the test keeps the unsigned difference from
        // wrapping.
        makeEntry(header, archive.substr(bodyStart, bodyEnd > bodyStart ? bodyEnd - bodyStart : 0), dir);
        at = next == std::string_view::npos ? next : next + 1;
    }
}

} // namespace fg::fuzz
