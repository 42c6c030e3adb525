#pragma once

#include "platform/content/json.hpp"
#include "platform/content/library.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fg {

// The most a stage.json or a symbol file may hold, checked before it is read: the largest shipped file is about
// 53 KB, and the cap bounds the memory one file's parse can take.
constexpr std::uintmax_t kMaxJsonBytes = std::uintmax_t{1} << 20;
// The most a picture or a recording may hold; the window reads them whole.
constexpr std::uintmax_t kMaxMediaBytes = std::uintmax_t{64} << 20;

// A file or folder of the content as found on disk, with every link followed.
struct Found {
    std::filesystem::path path; // where it really is
    std::uintmax_t size = 0; // of a regular file, when known
    std::string problem; // why it cannot be used, as "missing" or "is a folder, not a file"; empty when it can
    bool missing = false; // nothing is there at all

    [[nodiscard]] bool ok() const { return problem.empty(); }
};

// The content folder on disk. Every file is found through it without a file-system call that throws, and
// anything that leads outside it, through any link, is refused.
class ContentFolder {
public:
    explicit ContentFolder(const std::filesystem::path& dir);

    // A file (or with `folder`, a folder) at a path relative to the content folder.
    [[nodiscard]] Found find(const std::filesystem::path& relative, bool folder = false) const;
    // An entry of the listing of a folder that was itself found inside; only a link costs a look-up.
    [[nodiscard]] Found entry(const std::filesystem::directory_entry& entry) const;

private:
    [[nodiscard]] Found resolve(const std::filesystem::path& path, bool folder) const;

    std::filesystem::path root_;
};

// What a file-system error says about the file it came from, as the rest of a problem line.
std::string errorText(const std::error_code& ec);

// Whether a path written in content names a place inside the content folder: relative, with '/', no "..".
bool safeRelativePath(const std::string& p);

// Reads and parses one content file, found inside; a file that cannot be read or parsed is one problem under
// `file`. No file over kMaxJsonBytes is read, and nothing but a regular file is opened.
bool readJson(
    const std::filesystem::path& path, const std::string& file, json::Value& doc, std::vector<Problem>& problems);

} // namespace fg
