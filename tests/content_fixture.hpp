// A copy of the content fixture to break one thing at a time, the ways of breaking it, and the bytes of
// the media headers the loader reads.
#pragma once

#include "platform/content/library.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace fg::test {

namespace fs = std::filesystem;

inline const fs::path kGood = fs::path(FG_FIXTURES_DIR) / "content";

// What the fixture's one class needs of its clip, as a behaviour would declare it.
inline NeedsTable needs()
{
    ClassNeeds menu;
    menu.minFrames = 2;
    menu.labels = {{"Start", 0}, {"Open", 2}};
    menu.objects = {
        {1, "Exit_btn", kindBit(SymbolKind::Button)},
        {1, "options/Exit_btn", kindBit(SymbolKind::Button)},
        {2, "notes", kindBit(SymbolKind::Clip)},
    };
    return {{"Menu", menu}};
}

inline std::vector<std::string> lines(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const auto& p : r.problems) {
        out.push_back(p.line());
    }
    return out;
}

// Broken copies are made in memory where the system has a memory file system with room for them: the longest
// chain writes about 120 MB, and a container's /dev/shm is often 64 MB.
inline fs::path scratchDir()
{
    constexpr unsigned long long kRoom = 256ULL << 20;
    struct statvfs fsStats { };
    if (access("/dev/shm", W_OK) == 0 && statvfs("/dev/shm", &fsStats) == 0 &&
        static_cast<unsigned long long>(fsStats.f_bavail) * fsStats.f_frsize >= kRoom) {
        return "/dev/shm";
    }
    return fs::temp_directory_path();
}

class TempCopy {
public:
    TempCopy()
    {
        std::string tmpl = (scratchDir() / "fg-content-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
        fs::copy(kGood, path_, fs::copy_options::recursive);
    }
    ~TempCopy() { fs::remove_all(path_); }
    TempCopy(const TempCopy&) = delete;
    TempCopy& operator=(const TempCopy&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

using Break = std::function<void(const fs::path&)>;

inline std::string readFile(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the one place where `from` stands in a file of the copy.
inline Break replace(std::string file, std::string from, std::string to)
{
    return [=](const fs::path& dir) {
        std::string text = readFile(dir / file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << file << " has " << from << " twice";
        text.replace(at, from.size(), to);
        std::ofstream(dir / file) << text;
    };
}

inline Break write(std::string file, std::string text)
{
    return [=](const fs::path& dir) { std::ofstream(dir / file) << text; };
}

inline Break remove(std::string path)
{
    return [=](const fs::path& dir) { ASSERT_TRUE(fs::remove_all(dir / path) > 0) << path; };
}

inline Break link(std::string path, fs::path target)
{
    return [=](const fs::path& dir) { fs::create_symlink(target, dir / path); };
}

inline Break fifo(std::string path)
{
    return [=](const fs::path& dir) { ASSERT_EQ(mkfifo((dir / path).c_str(), 0644), 0) << path; };
}

inline Break folder(std::string path)
{
    return [=](const fs::path& dir) { fs::create_directory(dir / path); };
}

// A file of that many bytes, without writing them: it is refused before it is read.
inline Break sized(std::string path, std::uintmax_t bytes)
{
    return [=](const fs::path& dir) {
        std::ofstream(dir / path).put('[');
        fs::resize_file(dir / path, bytes);
    };
}

// Little-endian and big-endian bytes of a number, as media headers write them.
inline std::string le(std::uint64_t v, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += static_cast<char>(i < 8 ? v >> (8 * i) : 0);
    }
    return out;
}

inline std::string be(std::uint64_t v, int n)
{
    std::string out;
    for (int i = n; i-- > 0;) {
        out += static_cast<char>(v >> (8 * i));
    }
    return out;
}

// A PNG's signature and size chunk: all a header check reads.
inline std::string png(std::uint32_t w, std::uint32_t h)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13, 4) + "IHDR" + be(w, 4) + be(h, 4) +
        std::string("\x08\x02\0\0\0", 5) + be(0, 4);
}

// A JPEG with an APP0 segment before its frame header.
inline std::string jpeg(std::uint32_t w, std::uint32_t h, unsigned frameMarker = 0xc0)
{
    return std::string("\xff\xd8\xff\xe0", 4) + be(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + "\xff" +
        static_cast<char>(frameMarker) + be(11, 2) + "\x08" + be(h, 2) + be(w, 2) + std::string("\x01\x01\x11\x00", 4);
}

// A WAV of `frames` frames, mono unless said, its samples all zero.
inline std::string wav(
    std::uint32_t rate, std::uint32_t frames, unsigned tag = 1, unsigned bits = 8, unsigned channels = 1)
{
    const std::uint32_t align = channels * bits / 8;
    return "RIFF" + le(36 + frames * align, 4) + "WAVEfmt " + le(16, 4) + le(tag, 2) + le(channels, 2) + le(rate, 4) +
        le(rate * align, 4) + le(align, 2) + le(bits, 2) + "data" + le(frames * align, 4) +
        std::string(frames * align, '\0');
}

// An Ogg page of one packet.
inline std::string oggPage(std::uint64_t granule, const std::string& packet)
{
    return "OggS" + std::string(1, '\0') + "\x02" + le(granule, 8) + le(7, 4) + le(0, 4) + le(0, 4) + "\x01" +
        static_cast<char>(packet.size()) + packet;
}

// An Ogg stream that opens with the header of `codec` and ends at frame `frames`.
inline std::string ogg(std::uint32_t rate, std::uint64_t frames, const std::string& codec = "\x01vorbis")
{
    const std::string id = codec + le(0, 4) + "\x02" + le(rate, 4) + le(0, 12) + "\xb8\x01";
    return oggPage(0, id) + oggPage(frames, "audio") + oggPage(~std::uint64_t{0}, "tail");
}

// A FLAC's signature and stream information: rate, two channels, 16 bits, `frames` frames.
inline std::string flac(std::uint32_t rate, std::uint64_t frames)
{
    const std::uint64_t packed = std::uint64_t{rate} << 44 | std::uint64_t{1} << 41 | std::uint64_t{15} << 36 | frames;
    return "fLaC" + std::string("\x80", 1) + be(34, 3) + be(4096, 2) + be(4096, 2) + be(0, 6) + be(packed, 8) +
        std::string(16, '\0');
}

inline Break media(std::string path, std::string bytes)
{
    return [=](const fs::path& dir) { std::ofstream(dir / path, std::ios::binary) << bytes; };
}

// Clips Name0 .. Name{count-1}, each placing `each` of the next; the last places shapes.
inline Break chain(std::string name, int count, int each)
{
    return [=](const fs::path& dir) {
        for (int i = 0; i < count; ++i) {
            const std::string next = i + 1 < count ? name + std::to_string(i + 1) : "Face";
            std::string placements;
            for (int k = 0; k < each; ++k) {
                placements += std::string(k == 0 ? "" : ", ") + "{\"symbol\": \"" + next + "\"}";
            }
            const fs::path file = dir / ("library/" + name + std::to_string(i) + ".json");
            std::ofstream out(file);
            out << "{\"kind\": \"clip\", \"placements\": [" << placements << "]}";
            out.close();
            ASSERT_TRUE(out) << "could not write " << file << " (is its file system full?)";
        }
    };
}

} // namespace fg::test
