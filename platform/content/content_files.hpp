#pragma once

#include "platform/content/json.hpp"
#include "platform/content/library.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fg {

// The most a stage.json or a symbol file may hold, checked before it is read: the largest shipped file is about
// 53 KB, and the cap bounds the memory one file's parse can take.
constexpr std::uintmax_t kMaxJsonBytes = std::uintmax_t{1} << 20;
// The most a picture or a recording may hold; the library keeps them whole.
constexpr std::uintmax_t kMaxMediaBytes = std::uintmax_t{64} << 20;

// What looking for a file or folder of the content gave.
struct Found {
    std::string problem; // why it cannot be used, as "missing" or "is a folder, not a file"; empty when it can
    bool missing = false; // nothing is there at all

    [[nodiscard]] bool ok() const { return problem.empty(); }
};

// An entry of a folder's listing, with the type the listing gives.
struct Listed {
    std::string name;
    unsigned char type = 0; // a dirent d_type
};

// A folder of the content, listed, and held open so that its entries are opened relative to it.
class Listing {
public:
    Listing() = default;
    ~Listing();
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    std::string folder; // relative to the content folder
    std::vector<Listed> entries;

private:
    friend class ContentFolder;
    int fd_ = -1;
};

// The content folder on disk, held open. Every file is opened relative to it, once: a link may lead elsewhere
// inside it but never out, opening never waits (a named pipe does not block it), only a regular file is read,
// and never more than a cap.
class ContentFolder {
public:
    explicit ContentFolder(const std::filesystem::path& dir);
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Reads the whole regular file at a path relative to the folder into `bytes`; `what` names the kind of file
    // in the line that refuses one over `cap` bytes.
    Found read(const std::string& relative, std::uintmax_t cap, const char* what, std::string& bytes) const;
    // Reads an entry of a listing as read() does, into `room`, which keeps its size from one file to the next so
    // that no file pays for making room; `text` is what was read. What the listing says cannot be read is not
    // opened, and what it says is a regular file is opened by its name in the listed folder, no link followed.
    Found read(const Listing& listing, const Listed& entry, std::uintmax_t cap, const char* what, std::string& room,
        std::string_view& text) const;
    // Lists a folder inside the content folder and holds it open.
    Found list(const std::string& relative, Listing& listing) const;

private:
    [[nodiscard]] int open(const std::string& relative, int flags) const;

    int fd_ = -1;
    int error_ = 0; // why the folder itself could not be opened
    std::filesystem::path root_;
};

// What a file-system error says about the file it came from, as the rest of a problem line.
std::string errorText(const std::error_code& ec);

// Whether a path written in content names a place inside the content folder: relative, with '/', no "..".
bool safeRelativePath(const std::string& p);

// Parses one content file already read into `doc`, giving its value; a file that cannot be parsed is one problem
// under `file`, and null.
const json::Node* parseJson(
    std::string_view text, const std::string& file, json::Document& doc, std::vector<Problem>& problems);

// Reads one content file of the folder into `text` and parses it, as read() and parseJson() do.
const json::Node* readJson(const ContentFolder& folder, const std::string& relative, std::string& text,
    json::Document& doc, std::vector<Problem>& problems);

} // namespace fg
