#include "platform/content/content_files.hpp"

#include "platform/content/file_descriptor.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

bool inside(const fs::path& root, const fs::path& path)
{
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

bool isMissing(const std::error_code& ec)
{
    return ec.value() == ENOENT || ec.value() == ENOTDIR;
}

// A file that cannot be used for the error its look-up gave.
Found failed(int error)
{
    const std::error_code ec(error, std::generic_category());
    return {errorText(ec), isMissing(ec)};
}

long openBeneath(int dir, const char* path, int flags)
{
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return ::syscall(SYS_openat2, dir, path, &how, sizeof how);
}

// Whether the kernel resolves a path beneath a folder in one call, asked once of the folder itself, which any
// kernel that has the call opens: an older kernel says ENOSYS, and a sandbox that filters the call EPERM. Without
// it the check falls to the path made real.
bool beneathWorks(int dir)
{
    static const bool works = [dir] {
        const long fd = openBeneath(dir, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(static_cast<int>(fd));
        }
        return fd >= 0 || (errno != ENOSYS && errno != EPERM);
    }();
    return works;
}

// The type a listing gives an entry, where it gives one and it is not a link.
fs::file_type listedType(unsigned char type)
{
    static const std::pair<unsigned char, fs::file_type> types[] = {{DT_REG, fs::file_type::regular},
        {DT_DIR, fs::file_type::directory}, {DT_FIFO, fs::file_type::fifo}, {DT_SOCK, fs::file_type::socket},
        {DT_CHR, fs::file_type::character}, {DT_BLK, fs::file_type::block}};
    for (const auto& [bits, t] : types) {
        if (type == bits) {
            return t;
        }
    }
    return fs::file_type::unknown;
}

// Opens a file of a listed folder to read. Its access time is left alone where the file is the reader's own, which
// spares the kernel a step on every file read; a file of another owner refuses that with EPERM, and from then on
// files are opened as usual.
int openListed(int dir, const char* name)
{
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    static std::atomic<bool> spareAccessTime{true};
    if (spareAccessTime.load(std::memory_order_relaxed)) {
        const int fd = ::openat(dir, name, kFlags | O_NOATIME);
        if (fd >= 0 || errno != EPERM) {
            return fd;
        }
        spareAccessTime.store(false, std::memory_order_relaxed);
    }
    return ::openat(dir, name, kFlags);
}

} // namespace

std::string errorText(const std::error_code& ec)
{
    if (isMissing(ec)) {
        return "missing";
    }
    switch (ec.value()) {
    case ELOOP: return "is a link that loops";
    case EXDEV: return "leads outside the content folder";
    case EISDIR: return "is a folder, not a file";
    case ENAMETOOLONG: return "has a name too long for the file system";
    case EACCES:
    case EPERM: return "cannot be read: permission denied";
    default: return "cannot be read: " + ec.message();
    }
}

ContentFolder::ContentFolder(const fs::path& dir)
{
    fd_ = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    error_ = fd_ < 0 ? errno : 0;
    std::error_code ec;
    root_ = fs::canonical(dir, ec);
    if (ec) {
        root_ = fs::absolute(dir, ec).lexically_normal();
    }
}

ContentFolder::~ContentFolder()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// A descriptor, or minus the error.
int ContentFolder::open(const std::string& relative, int flags) const
{
    if (fd_ < 0) {
        return -error_;
    }
    if (beneathWorks(fd_)) {
        const long fd = openBeneath(fd_, relative.c_str(), flags);
        return fd >= 0 ? static_cast<int>(fd) : -errno;
    }
    std::error_code ec;
    const fs::path real = fs::canonical(root_ / relative, ec);
    if (ec) {
        return -ec.value();
    }
    if (!inside(root_, real)) {
        return -EXDEV;
    }
    const int fd = ::open(real.c_str(), flags | O_NOFOLLOW);
    return fd >= 0 ? fd : -errno;
}

Found ContentFolder::read(const std::string& relative, std::uintmax_t cap, const char* what, std::string& bytes) const
{
    bytes.clear();
    const int opened = open(relative, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        return failed(-opened);
    }
    const FileDescriptor fd(opened);
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0) {
        return failed(errno);
    }
    if (std::string why = typeText(typeOf(st.st_mode), false); !why.empty()) {
        return {std::move(why)};
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > cap) {
        return {
            "is " + std::to_string(size) + " bytes, more than the " + std::to_string(cap) + " " + what + " may hold"};
    }
    bytes.resize(size);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return {};
}

Listing::~Listing()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

Found ContentFolder::read(const Listing& listing, const Listed& entry, std::uintmax_t cap, const char* what,
    std::string& room, std::string_view& text) const
{
    text = {};
    const fs::file_type type = listedType(entry.type);
    if (type != fs::file_type::unknown && type != fs::file_type::regular) {
        return {typeText(type, false)};
    }
    // The name is one part, so nothing but a last link could lead elsewhere, and that is not followed.
    const int opened =
        type == fs::file_type::regular && listing.fd_ >= 0 ? openListed(listing.fd_, entry.name.c_str()) : -1;
    if (opened < 0 && (type != fs::file_type::regular || listing.fd_ < 0 || errno == ELOOP)) {
        // A link, or one put in its place since the listing: resolved as any path of the content is.
        Found found = read(listing.folder + "/" + entry.name, cap, what, room);
        text = room;
        return found;
    }
    if (opened < 0) {
        return failed(errno);
    }
    const FileDescriptor fd(opened);
    constexpr std::size_t kRoom = std::size_t{64} << 10;
    room.resize(std::max(room.size(), kRoom));
    std::size_t got = 0;
    while (true) {
        if (got == room.size()) {
            if (got > cap) {
                break;
            }
            room.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * room.size(), cap + 1)));
        }
        const std::size_t asked = room.size() - got;
        const ssize_t n = ::read(fd.get(), room.data() + got, asked);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(errno);
        }
        got += static_cast<std::size_t>(n);
        // A regular file gives all that was asked unless it has ended.
        if (static_cast<std::size_t>(n) < asked) {
            break;
        }
    }
    if (got > cap) {
        struct stat st { };
        const auto size = ::fstat(fd.get(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : got;
        return {
            "is " + std::to_string(size) + " bytes, more than the " + std::to_string(cap) + " " + what + " may hold"};
    }
    text = std::string_view(room.data(), got);
    return {};
}

Found ContentFolder::list(const std::string& relative, Listing& listing) const
{
    listing.folder = relative;
    listing.entries.clear();
    const int fd = open(relative, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return fd == -ENOTDIR ? Found{"is not a folder"} : failed(-fd);
    }
    listing.fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    int error = 0;
    while (true) {
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (e == nullptr) {
            error = errno;
            break;
        }
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") {
            listing.entries.push_back({std::string(name), e->d_type});
        }
    }
    ::closedir(dir);
    if (error != 0) {
        listing.entries.clear();
        return failed(error);
    }
    return {};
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

const json::Node* parseJson(
    std::string_view text, const std::string& file, json::Document& doc, std::vector<Problem>& problems)
{
    json::Error error;
    const json::Node* root = doc.read(text, error);
    if (root == nullptr) {
        problems.push_back({file, "file",
            "bad JSON at line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                error.message});
    }
    return root;
}

const json::Node* readJson(const ContentFolder& folder, const std::string& relative, std::string& text,
    json::Document& doc, std::vector<Problem>& problems)
{
    if (const Found found = folder.read(relative, kMaxJsonBytes, "a content file", text); !found.ok()) {
        problems.push_back({relative, "file", found.problem});
        return nullptr;
    }
    return parseJson(text, relative, doc, problems);
}

} // namespace fg
