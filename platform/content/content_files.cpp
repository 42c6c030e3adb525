#include "platform/content/content_files.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fg {

namespace fs = std::filesystem;

namespace {

fs::file_type typeOf(mode_t mode)
{
    static const std::pair<mode_t, fs::file_type> types[] = {{S_IFREG, fs::file_type::regular},
        {S_IFDIR, fs::file_type::directory}, {S_IFIFO, fs::file_type::fifo}, {S_IFSOCK, fs::file_type::socket},
        {S_IFCHR, fs::file_type::character}, {S_IFBLK, fs::file_type::block}, {S_IFLNK, fs::file_type::symlink}};
    for (const auto& [bits, type] : types) {
        if ((mode & S_IFMT) == bits) {
            return type;
        }
    }
    return fs::file_type::unknown;
}

// Why an entry of this type is not what was looked for; empty when it is.
std::string typeText(fs::file_type type, bool folder)
{
    if (folder) {
        return type == fs::file_type::directory ? "" : "is not a folder";
    }
    switch (type) {
    case fs::file_type::regular: return "";
    case fs::file_type::directory: return "is a folder, not a file";
    case fs::file_type::fifo: return "is a named pipe, not a file";
    case fs::file_type::socket: return "is a socket, not a file";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device, not a file";
    default: return "is not a regular file";
    }
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

bool inside(const fs::path& root, const fs::path& path)
{
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

// Reads a whole regular file of at most `cap` bytes. Opening does not wait (a named pipe would block a plain
// open) and does not follow a last link, and what was opened is checked again before a byte is read.
std::string readFile(const fs::path& path, std::uintmax_t cap, std::string& text)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        return errorText(lastError());
    }
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0) {
        return errorText(lastError());
    }
    if (std::string why = typeText(typeOf(st.st_mode), false); !why.empty()) {
        return why;
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > cap) {
        return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(cap) +
            " a content file may hold";
    }
    text.resize(size);
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errorText(lastError());
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return {};
}

bool isMissing(const std::error_code& ec)
{
    return ec.value() == ENOENT || ec.value() == ENOTDIR;
}

// A file that cannot be used for the error its look-up gave.
Found failed(const std::error_code& ec)
{
    Found found;
    found.problem = errorText(ec);
    found.missing = isMissing(ec);
    return found;
}

} // namespace

std::string errorText(const std::error_code& ec)
{
    if (isMissing(ec)) {
        return "missing";
    }
    switch (ec.value()) {
    case ELOOP: return "is a link that loops";
    case ENAMETOOLONG: return "has a name too long for the file system";
    case EACCES:
    case EPERM: return "cannot be read: permission denied";
    default: return "cannot be read: " + ec.message();
    }
}

ContentFolder::ContentFolder(const fs::path& dir)
{
    std::error_code ec;
    root_ = fs::canonical(dir, ec);
    if (ec) {
        // A folder that is not there: everything in it is then reported missing.
        root_ = fs::absolute(dir, ec).lexically_normal();
    }
}

Found ContentFolder::find(const fs::path& relative, bool folder) const
{
    return resolve(root_ / relative, folder);
}

Found ContentFolder::entry(const fs::directory_entry& entry) const
{
    // The listing gave each entry's type: asking it costs no system call, unless it is a link.
    using Is = bool (fs::directory_entry::*)(std::error_code&) const noexcept;
    static const std::pair<Is, fs::file_type> types[] = {
        {&fs::directory_entry::is_regular_file, fs::file_type::regular},
        {&fs::directory_entry::is_directory, fs::file_type::directory},
        {&fs::directory_entry::is_fifo, fs::file_type::fifo}, {&fs::directory_entry::is_socket, fs::file_type::socket},
        {&fs::directory_entry::is_character_file, fs::file_type::character},
        {&fs::directory_entry::is_block_file, fs::file_type::block}};
    std::error_code ec;
    if (entry.is_symlink(ec)) {
        return resolve(entry.path(), false);
    }
    fs::file_type found = fs::file_type::unknown;
    for (const auto& [is, type] : types) {
        if (!ec && (entry.*is)(ec)) {
            found = type;
            break;
        }
    }
    if (ec) {
        return failed(ec);
    }
    return {entry.path(), 0, typeText(found, false)};
}

Found ContentFolder::resolve(const fs::path& path, bool folder) const
{
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec) {
        return failed(ec);
    }
    if (!inside(root_, real)) {
        return {std::move(real), 0, "leads outside the content folder"};
    }
    struct stat st { };
    if (::stat(real.c_str(), &st) != 0) {
        return failed(lastError());
    }
    return {std::move(real), static_cast<std::uintmax_t>(st.st_size), typeText(typeOf(st.st_mode), folder)};
}

bool safeRelativePath(const std::string& p)
{
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos) {
        return false;
    }
    for (const auto& part : fs::path(p)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool readJson(const fs::path& path, const std::string& file, json::Value& doc, std::vector<Problem>& problems)
{
    std::string text;
    if (std::string why = readFile(path, kMaxJsonBytes, text); !why.empty()) {
        problems.push_back({file, "file", why});
        return false;
    }
    json::Error error;
    if (!json::parse(text, doc, error)) {
        problems.push_back({file, "file",
            "bad JSON at line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                error.message});
        return false;
    }
    return true;
}

} // namespace fg
