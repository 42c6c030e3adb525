// Content loading: a good content as docs/content-format.md describes it, and a table of broken
// contents, each a copy of the good one with one thing broken, with the exact lines they print.
#include "platform/content/library.hpp"
#include "platform/content/media_check.hpp"
#include "platform/text/text_fit.hpp"
#include "platform/text/utf8.hpp"
#include "run_binary.hpp"

#include <gtest/gtest.h>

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

namespace fg {
namespace {

namespace fs = std::filesystem;

const fs::path kGood = fs::path(FG_FIXTURES_DIR) / "content";

// What the fixture's one class needs of its clip, as a behaviour would declare it.
NeedsTable needs()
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

std::vector<std::string> lines(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const auto& p : r.problems) {
        out.push_back(p.line());
    }
    return out;
}

TEST(Content, GoodContentLoadsEveryField)
{
    const auto r = loadContent(kGood, needs());
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    ASSERT_NE(r.library, nullptr);
    const Library& lib = *r.library;

    EXPECT_EQ(lib.stage().width, 480);
    EXPECT_EQ(lib.stage().height, 800);
    EXPECT_EQ(lib.stage().fps, 12);
    EXPECT_EQ(lib.stage().background.r, 0xf0);
    EXPECT_EQ(lib.stage().background.b, 0xe8);
    EXPECT_EQ(lib.stage().background.a, 255);
    EXPECT_EQ(&lib.root(), lib.find("Main"));

    const Symbol& mainSymbol = *lib.find("Main");
    EXPECT_EQ(mainSymbol.kind(), SymbolKind::Clip);
    EXPECT_EQ(mainSymbol.className, "Menu");
    const ClipDef& main = mainSymbol.clip();
    EXPECT_EQ(main.frames, 3);
    EXPECT_EQ(main.labelFrame("Open"), 2);
    EXPECT_EQ(main.frameLabel(1), "Start");
    EXPECT_EQ(main.frameLabel(3), "");
    ASSERT_EQ(main.placements.size(), 4U);
    const Placement& exit = main.placements[0];
    EXPECT_EQ(exit.name, "Exit_btn");
    EXPECT_EQ(exit.symbol, lib.find("ExitBtn"));
    EXPECT_EQ(exit.first, 1);
    EXPECT_EQ(exit.last, 1);
    EXPECT_EQ(exit.x, 10);
    EXPECT_EQ(exit.y, 20);
    EXPECT_EQ(main.placements[1].first, 1);
    EXPECT_EQ(main.placements[1].last, 3);
    const Placement& photo = main.placements[3];
    EXPECT_EQ(photo.name, "");
    EXPECT_EQ(photo.index, 3) << "the order in the file is the depth";
    EXPECT_EQ(photo.first, 1) << "no frames: every frame of the clip";
    EXPECT_EQ(photo.last, 3);
    EXPECT_FALSE(photo.visible);
    ASSERT_EQ(main.frameSounds.size(), 1U);
    EXPECT_EQ(main.frameSounds[0].frame, 2);
    EXPECT_EQ(main.frameSounds[0].sound, lib.find("Call"));

    const ClipDef& notes = lib.find("Notes")->clip();
    ASSERT_TRUE(notes.mask.has_value());
    EXPECT_EQ(notes.mask->w, 480);
    EXPECT_EQ(notes.mask->h, 300);
    EXPECT_EQ(notes.frames, 1);

    const ButtonDef& button = lib.find("ExitBtn")->button();
    EXPECT_EQ(button.looks[0].size(), 2U);
    EXPECT_EQ(button.looks[0][1].symbol, lib.find("Caption"));
    EXPECT_EQ(button.looks[0][1].x, 10);
    EXPECT_EQ(button.looks[2][0].symbol, lib.find("FaceDown"));
    EXPECT_EQ(button.hit.w, 120);
    EXPECT_EQ(button.sound, lib.find("Click"));
    const ButtonDef& plain = lib.find("Plain")->button();
    EXPECT_EQ(plain.hit.x, 5) << "without 'hit', the up look's bounds";
    EXPECT_EQ(plain.hit.w, 100);
    EXPECT_EQ(plain.sound, nullptr);

    const ShapeDef& face = lib.find("Face")->shape();
    EXPECT_EQ(face.width, 120);
    EXPECT_EQ(face.fill.b, 0x77);
    EXPECT_EQ(face.lineWidth, 2);
    EXPECT_EQ(face.corner, 6);
    EXPECT_EQ(lib.find("FaceDown")->shape().fill.a, 0xcc);
    EXPECT_EQ(lib.find("FaceDown")->shape().lineWidth, 0);

    const TextDef& caption = lib.find("Caption")->text();
    EXPECT_EQ(caption.text, "Exit");
    EXPECT_EQ(caption.size, 18);
    EXPECT_EQ(caption.colour.g, 255);
    EXPECT_EQ(caption.align, TextAlign::Center);
    EXPECT_TRUE(caption.bold);
    const TextDef& long_text = lib.find("NotesText")->text();
    EXPECT_EQ(long_text.size, 16);
    EXPECT_EQ(long_text.align, TextAlign::Left);
    EXPECT_EQ(long_text.colour.a, 255);

    EXPECT_EQ(lib.find("Photo")->image().path, "images/photo.png");
    EXPECT_EQ(lib.find("Call")->sound().path, "sounds/call.wav");
    EXPECT_EQ(lib.find("Call")->sound().length, 1.5);
    EXPECT_EQ(lib.find("Click")->sound().tone, 660);
}

// Broken copies are made in memory where the system has a memory file system with room for them: the longest
// chain writes about 120 MB, and a container's /dev/shm is often 64 MB.
fs::path scratchDir()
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

std::string readFile(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the one place where `from` stands in a file of the copy.
Break replace(std::string file, std::string from, std::string to)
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

Break write(std::string file, std::string text)
{
    return [=](const fs::path& dir) { std::ofstream(dir / file) << text; };
}

Break remove(std::string path)
{
    return [=](const fs::path& dir) { ASSERT_TRUE(fs::remove_all(dir / path) > 0) << path; };
}

Break link(std::string path, fs::path target)
{
    return [=](const fs::path& dir) { fs::create_symlink(target, dir / path); };
}

Break fifo(std::string path)
{
    return [=](const fs::path& dir) { ASSERT_EQ(mkfifo((dir / path).c_str(), 0644), 0) << path; };
}

Break folder(std::string path)
{
    return [=](const fs::path& dir) { fs::create_directory(dir / path); };
}

// A file of that many bytes, without writing them: it is refused before it is read.
Break sized(std::string path, std::uintmax_t bytes)
{
    return [=](const fs::path& dir) {
        std::ofstream(dir / path).put('[');
        fs::resize_file(dir / path, bytes);
    };
}

// Little-endian and big-endian bytes of a number, as media headers write them.
std::string le(std::uint64_t v, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += static_cast<char>(i < 8 ? v >> (8 * i) : 0);
    }
    return out;
}

std::string be(std::uint64_t v, int n)
{
    std::string out;
    for (int i = n; i-- > 0;) {
        out += static_cast<char>(v >> (8 * i));
    }
    return out;
}

// A PNG's signature and size chunk: all a header check reads.
std::string png(std::uint32_t w, std::uint32_t h)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13, 4) + "IHDR" + be(w, 4) + be(h, 4) +
        std::string("\x08\x02\0\0\0", 5) + be(0, 4);
}

// A JPEG with an APP0 segment before its frame header.
std::string jpeg(std::uint32_t w, std::uint32_t h, unsigned frameMarker = 0xc0)
{
    return std::string("\xff\xd8\xff\xe0", 4) + be(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + "\xff" +
        static_cast<char>(frameMarker) + be(11, 2) + "\x08" + be(h, 2) + be(w, 2) + std::string("\x01\x01\x11\x00", 4);
}

// A WAV of `frames` frames, mono unless said, its samples all zero.
std::string wav(std::uint32_t rate, std::uint32_t frames, unsigned tag = 1, unsigned bits = 8, unsigned channels = 1)
{
    const std::uint32_t align = channels * bits / 8;
    return "RIFF" + le(36 + frames * align, 4) + "WAVEfmt " + le(16, 4) + le(tag, 2) + le(channels, 2) + le(rate, 4) +
        le(rate * align, 4) + le(align, 2) + le(bits, 2) + "data" + le(frames * align, 4) +
        std::string(frames * align, '\0');
}

// An Ogg page of one packet.
std::string oggPage(std::uint64_t granule, const std::string& packet)
{
    return "OggS" + std::string(1, '\0') + "\x02" + le(granule, 8) + le(7, 4) + le(0, 4) + le(0, 4) + "\x01" +
        static_cast<char>(packet.size()) + packet;
}

// An Ogg stream that opens with the header of `codec` and ends at frame `frames`.
std::string ogg(std::uint32_t rate, std::uint64_t frames, const std::string& codec = "\x01vorbis")
{
    const std::string id = codec + le(0, 4) + "\x02" + le(rate, 4) + le(0, 12) + "\xb8\x01";
    return oggPage(0, id) + oggPage(frames, "audio") + oggPage(~std::uint64_t{0}, "tail");
}

// A FLAC's signature and stream information: rate, two channels, 16 bits, `frames` frames.
std::string flac(std::uint32_t rate, std::uint64_t frames)
{
    const std::uint64_t packed = std::uint64_t{rate} << 44 | std::uint64_t{1} << 41 | std::uint64_t{15} << 36 | frames;
    return "fLaC" + std::string("\x80", 1) + be(34, 3) + be(4096, 2) + be(4096, 2) + be(0, 6) + be(packed, 8) +
        std::string(16, '\0');
}

Break media(std::string path, std::string bytes)
{
    return [=](const fs::path& dir) { std::ofstream(dir / path, std::ios::binary) << bytes; };
}

// Clips Name0 .. Name{count-1}, each placing `each` of the next; the last places shapes.
Break chain(std::string name, int count, int each)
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

struct Broken {
    const char* what;
    std::vector<Break> breaks;
    std::vector<std::string> lines;
};

const std::string kLongName(300, 'a');

const std::vector<Broken>& brokenContents()
{
    static const std::vector<Broken> rows = {
        {"bad JSON", {write("library/Face.json", "{\"kind\": \"shape\",\n \"width\": 120,, \"height\": 40}")},
            {"library/Face.json: file: bad JSON at line 2, column 15: expected a key in quotes"}},
        {"a key twice", {write("library/Face.json", "{\"kind\": \"shape\", \"width\": 1, \"width\": 2}")},
            {"library/Face.json: file: bad JSON at line 1, column 31: duplicate key \"width\""}},
        {"not one object", {write("stage.json", "[480, 800]")}, {"stage.json: file: must hold one JSON object"}},
        {"missing stage.json", {remove("stage.json")}, {"stage.json: file: missing"}},
        {"missing library folder", {remove("library")}, {"library: folder: missing"}},
        {"missing image file", {remove("images/photo.png")},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is missing"}},
        {"missing sound file", {remove("sounds/call.wav")},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is missing"}},
        {"file path escaping the content folder", {replace("library/Photo.json", "images/photo.png", "../photo.png")},
            {"library/Photo.json: symbol Photo: file \"../photo.png\" must be a path inside the content folder"}},
        {"file path escaping through a folder",
            {replace("library/Call.json", "sounds/call.wav", "sounds/../../call.wav")},
            {"library/Call.json: symbol Call: file \"sounds/../../call.wav\" must be a path inside the content "
             "folder"}},
        {"absolute file path", {replace("library/Photo.json", "images/photo.png", "/etc/hostname")},
            {"library/Photo.json: symbol Photo: file \"/etc/hostname\" must be a path inside the content folder"}},
        {"unknown symbol", {replace("library/Main.json", "\"Photo\"", "\"Fotograph\"")},
            {"library/Main.json: placement 4: unknown symbol 'Fotograph'"}},
        {"unknown root", {replace("stage.json", "\"Main\"", "\"Mian\"")}, {"stage.json: root: unknown symbol 'Mian'"}},
        {"no root named", {replace("stage.json", "\"Main\"", "\"\"")},
            {"stage.json: stage: field 'root' must name a clip"}},
        {"root of the wrong kind", {replace("stage.json", "\"Main\"", "\"ExitBtn\"")},
            {"stage.json: root: symbol 'ExitBtn' is a button, expected clip"}},
        {"unknown class", {replace("library/Options.json", "\"clip\",", "\"clip\", \"class\": \"Nope\",")},
            {"library/Options.json: class: unknown class 'Nope'"}},
        {"unknown kind", {replace("library/Face.json", "\"shape\"", "\"square\"")},
            {"library/Face.json: symbol Face: unknown kind 'square'"}},
        {"missing label that a class needs", {replace("library/Main.json", "\"Start\": 1, ", "")},
            {"library/Main.json: label \"Start\": missing (class Menu uses it)"}},
        {"label on the wrong frame", {replace("library/Main.json", "\"Open\": 2", "\"Open\": 3")},
            {"library/Main.json: label \"Open\": on frame 3, class Menu needs it on frame 2"}},
        {"label beyond the last frame", {replace("library/Main.json", "\"Open\": 2", "\"Open\": 4")},
            {"library/Main.json: label \"Open\": frame 4 out of range 1..3"}},
        {"two labels on one frame", {replace("library/Main.json", "\"Open\": 2", "\"Open\": 1")},
            {"library/Main.json: label \"Open\": frame 1 already carries label \"Start\""}},
        {"missing named object that a class needs", {replace("library/Main.json", "\"Exit_btn\"", "\"Exit_button\"")},
            {"library/Main.json: frame 1 'Exit_btn': missing named object (class Menu uses it)"}},
        {"missing nested named object", {replace("library/Options.json", "\"Exit_btn\"", "\"Quit_btn\"")},
            {"library/Main.json: frame 1 'options/Exit_btn': missing named object (class Menu uses it)"}},
        {"named object of the wrong kind", {replace("library/Main.json", "\"Notes\"", "\"NotesText\"")},
            {"library/Main.json: frame 2 'notes': is a text, class Menu needs a clip"}},
        {"duplicate instance name on one frame",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"",
                "{\"name\": \"notes\", \"symbol\": \"Notes\", \"frames\": [2, 3]},\n{\"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'notes': duplicate instance name on frame 2 (also placement 3)"}},
        {"a number out of range", {replace("stage.json", "\"fps\": 12", "\"fps\": 500")},
            {"stage.json: stage: field 'fps' is 500, out of range 1..120"}},
        {"a text size out of range", {replace("library/Caption.json", "\"size\": 18", "\"size\": 0")},
            {"library/Caption.json: symbol Caption: field 'size' is 0, out of range 1..500"}},
        {"placement frames beyond the clip", {replace("library/Main.json", "\"frames\": 2,", "\"frames\": 4,")},
            {"library/Main.json: placement 3 'notes': frames 4..4 out of range 1..3"}},
        {"a frame sound beyond the clip", {replace("library/Main.json", "{\"frame\": 2,", "{\"frame\": 9,")},
            {"library/Main.json: sound 1: field 'frame' is 9, out of range 1..3"}},
        {"a mask without height", {replace("library/Notes.json", "[0, 0, 480, 300]", "[0, 0, 480, 0]")},
            {"library/Notes.json: symbol Notes: field 'mask' is [0, 0, 480, 0], out of range (width and height "
             "above 0)"}},
        {"a string where a number goes", {replace("library/Main.json", "\"x\": 240", "\"x\": \"240\"")},
            {"library/Main.json: placement 4: field 'x' must be a number"}},
        {"a bad colour", {replace("library/Face.json", "\"#335577\"", "\"blue\"")},
            {"library/Face.json: symbol Face: field 'fill' must be a colour #rrggbb or #rrggbbaa, not \"blue\""}},
        {"unknown field", {replace("library/Face.json", "\"corner\"", "\"corners\"")},
            {"library/Face.json: symbol Face: unknown field 'corners'"}},
        {"unknown field in a placement", {replace("library/Main.json", "\"visible\"", "\"visble\"")},
            {"library/Main.json: placement 4: unknown field 'visble'"}},
        {"a button without an up look", {replace("library/Plain.json", "\"up\"", "\"over\"")},
            {"library/Plain.json: symbol Plain: a button needs an 'up' look"}},
        {"a button look of the wrong kind",
            {replace(
                "library/ExitBtn.json", "\"over\": [{\"symbol\": \"Face\"}]", "\"over\": [{\"symbol\": \"Options\"}]")},
            {"library/ExitBtn.json: over layer 1: symbol 'Options' is a clip, expected shape or text or image"}},
        {"a button sound that is no sound", {replace("library/ExitBtn.json", "\"Click\"", "\"Face\"")},
            {"library/ExitBtn.json: sound: symbol 'Face' is a shape, expected sound"}},
        {"a placed sound", {replace("library/Main.json", "\"Photo\"", "\"Click\"")},
            {"library/Main.json: placement 4: symbol 'Click' is a sound, expected clip or button or shape or text or "
             "image"}},
        {"a frame sound that is no sound", {replace("library/Main.json", "\"Call\"", "\"Face\"")},
            {"library/Main.json: sound on frame 2: symbol 'Face' is a shape, expected sound"}},
        {"a sound with neither file nor tone", {replace("library/Click.json", "\"tone\": 660, ", "")},
            {"library/Click.json: symbol Click: a sound needs a 'file' or a 'tone'"}},
        {"a clip that places itself",
            {replace("library/Notes.json", "\"NotesText\"}", "\"NotesText\"}, {\"symbol\": \"Notes\"}")},
            {"library/Notes.json: placement 2: placements form a cycle: Notes -> Notes"}},
        {"placements that form a cycle through others",
            {replace("library/Options.json", "\"ExitBtn\"}", "\"ExitBtn\"}, {\"symbol\": \"Spin\"}"),
                write("library/Spin.json", "{\"kind\": \"clip\", \"placements\": [{\"symbol\": \"Twirl\"}]}"),
                write("library/Twirl.json",
                    "{\"kind\": \"clip\", \"placements\": [{\"name\": \"back\", \"symbol\": \"Spin\"}]}")},
            {"library/Twirl.json: placement 1 'back': placements form a cycle: Spin -> Twirl -> Spin"}},
        // Hostile contents: each is refused in one line, quickly and in bounded memory, never a crash or a hang.
        {"a sound's file name too long for the file system",
            {replace("library/Call.json", "sounds/call.wav", "sounds/" + kLongName + ".wav")},
            {"library/Call.json: symbol Call: file \"sounds/" + kLongName +
                ".wav\" has a name too long for the file system"}},
        {"a symbol file that links to itself", {link("library/Loop.json", "Loop.json")},
            {"library/Loop.json: file: is a link that loops"}},
        {"a picture that links to itself", {remove("images/photo.png"), link("images/photo.png", "photo.png")},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a link that loops"}},
        {"a chain of 30000 clips, each placing the next", {chain("Chain", 30000, 1)},
            {"library/Chain0.json: symbol Chain0: clips inside clips nest 30000 deep, more than 64"}},
        {"a clip that would hold a million objects", {chain("Fan", 6, 10)},
            {"library/Fan0.json: symbol Fan0: holds more than 100000 objects at once, counting those inside"}},
        {"a file of 200 MB", {sized("library/Huge.json", 200'000'000)},
            {"library/Huge.json: file: is 200000000 bytes, more than the 1048576 a content file may hold"}},
        {"a stage.json one byte over the cap", {sized("stage.json", 1024 * 1024 + 1)},
            {"stage.json: file: is 1048577 bytes, more than the 1048576 a content file may hold"}},
        {"a symbol file that links to /dev/zero", {link("library/Zero.json", "/dev/zero")},
            {"library/Zero.json: file: leads outside the content folder"}},
        {"a named pipe named like a symbol file", {fifo("library/Pipe.json")},
            {"library/Pipe.json: file: is a named pipe, not a file"}},
        {"a folder named like a symbol file", {folder("library/Folder.json")},
            {"library/Folder.json: file: is a folder, not a file"}},
        {"a folder named stage.json", {remove("stage.json"), folder("stage.json")},
            {"stage.json: file: is a folder, not a file"}},
        {"a symbol file that links to a file elsewhere", {link("library/Elsewhere.json", kGood / "library/Face.json")},
            {"library/Elsewhere.json: file: leads outside the content folder"}},
        {"the library folder linked elsewhere", {remove("library"), link("library", kGood / "library")},
            {"library: folder: leads outside the content folder"}},
        {"a sound file linked to /etc/passwd", {remove("sounds/call.wav"), link("sounds/call.wav", "/etc/passwd")},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" leads outside the content folder"}},
        {"the sounds folder linked elsewhere", {remove("sounds"), link("sounds", kGood / "sounds")},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" leads outside the content folder"}},
        {"an image without its file", {replace("library/Photo.json", "images/photo.png", "")},
            {"library/Photo.json: symbol Photo: field 'file' must name a file"}},
        {"bytes that are not UTF-8 in a text", {replace("library/Caption.json", "Exit", "Ex\xffit")},
            {"library/Caption.json: file: bad JSON at line 1, column 57: bytes that are not UTF-8 in a string"}},
        {"bytes that are not UTF-8 in a label", {replace("library/Main.json", "\"Open\": 2", "\"Op\xc3(en\": 2")},
            {"library/Main.json: file: bad JSON at line 5, column 31: bytes that are not UTF-8 in a string"}},
        {"a symbol file whose name is not UTF-8", {write("library/Bad\xff.json", "{}")},
            {"library/Bad\\xff.json: file: has a name that is not UTF-8"}},
        {"a line break in a name stays in one line", {replace("library/Main.json", "\"Photo\"", "\"Pho\\nto\"")},
            {"library/Main.json: placement 4: unknown symbol 'Pho\\u000ato'"}},
        {"a placement on frame 10^9, reported as written",
            {replace("library/Main.json", "\"frames\": 2,", "\"frames\": 1000000000,")},
            {"library/Main.json: placement 3 'notes': frames 1000000000..1000000000 out of range 1..3"}},
        {"three of one name on one frame: each later one is one line",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"",
                "{\"name\": \"notes\", \"symbol\": \"Notes\", \"frames\": [2, 3]},\n"
                "{\"name\": \"notes\", \"symbol\": \"Notes\"},\n{\"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'notes': duplicate instance name on frame 2 (also placement 3)",
                "library/Main.json: placement 5 'notes': duplicate instance name on frame 2 (also placement 3)"}},
        // Pictures and recordings are read at load and held to what the window may decode.
        {"a 69-byte PNG whose header claims 30000 x 30000",
            {media("images/photo.png", png(30000, 30000) + std::string(36, '\0'))},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a picture of 30000 x 30000 pixels, more "
             "than the 4096 on a side a picture may have"}},
        {"a picture of more pixels than the budget though each side is within it",
            {media("images/photo.png", png(4096, 4000))},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a picture of 4096 x 4000 pixels, more "
             "than the 16000000 a picture may have"}},
        {"a PNG cut short before its size", {media("images/photo.png", png(1, 1).substr(0, 12))},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a PNG picture whose header cannot be "
             "read: it does not start with its size"}},
        {"a GIF picture", {media("images/photo.png", "GIF89a\x01\x00\x01\x00")},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a GIF picture; pictures must be PNG or "
             "JPEG"}},
        {"a recording where a picture goes", {media("images/photo.png", wav(8000, 10))},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a WAV recording, not a picture"}},
        {"a WAV of a thousand frames at 1 Hz", {media("sounds/call.wav", wav(1, 1000))},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is a recording of 1000 seconds, longer than "
             "the 600 a recording may last"}},
        {"a short WAV at 100 Hz that decodes past its budget", {media("sounds/call.wav", wav(100, 40000))},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is a recording that decodes to 70560000 "
             "bytes, more than the 67108864 a recording may take"}},
        {"a FLAC of four hours", {media("sounds/call.wav", flac(44100, 44100ULL * 4 * 3600))},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is a recording of 14400 seconds, longer than "
             "the 600 a recording may last"}},
        {"a WAV of an encoding the mixer does not decode", {media("sounds/call.wav", wav(8000, 10, 2, 4))},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is a WAV recording whose header cannot be "
             "read: its encoding is not one the app plays (PCM, float, A-law or mu-law)"}},
        {"an MP3 recording", {media("sounds/call.wav", "ID3\x04\x00\x00\x00\x00\x00\x00")},
            {"library/Call.json: symbol Call: file \"sounds/call.wav\" is an MP3 recording; recordings must be WAV, "
             "Ogg Vorbis or FLAC"}},
        {"a named pipe in place of a picture", {remove("images/photo.png"), fifo("images/photo.png")},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" is a named pipe, not a file"}},
        {"a picture linked out of the folder",
            {remove("images/photo.png"), link("images/photo.png", kGood / "images/photo.png")},
            {"library/Photo.json: symbol Photo: file \"images/photo.png\" leads outside the content folder"}},
        // A name must be reachable by a path and print as itself.
        {"an instance name with a line break",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"", "{\"name\": \"a\\nb\", \"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'a\\u000ab': the instance name holds U+000A, a control character"}},
        {"an instance name with an escape",
            {replace(
                "library/Main.json", "{\"symbol\": \"Photo\"", "{\"name\": \"a\\u001b[2Jb\", \"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'a\\u001b[2Jb': the instance name holds U+001B, a control character"}},
        {"an instance name with '/'",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"", "{\"name\": \"a/b\", \"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'a/b': the instance name holds '/', which joins names in a path"}},
        {"an instance name that turns the text around",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"", "{\"name\": \"a\\u202eb\", \"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'a\\u202eb': the instance name holds U+202E, a direction control"}},
        {"a symbol whose file name holds an escape", {write("library/Bad\x1bName.json", "{}")},
            {"library/Bad\\u001bName.json: file: its symbol's name holds U+001B, a control character"}},
        // Faults of the check itself that a content would slip through.
        {"a needed object only on a frame before the one it is used on",
            {replace("library/Main.json", "\"frames\": 2,", "\"frames\": 1,")},
            {"library/Main.json: frame 2 'notes': missing named object (class Menu uses it)"}},
        {"a placement's frames written backwards", {replace("library/Main.json", "[1, 3]", "[3, 1]")},
            {"library/Main.json: placement 2 'options': frames 3..1 out of range 1..3"}},
        {"a mask of no width", {replace("library/Notes.json", "[0, 0, 480, 300]", "[0, 0, 0, 300]")},
            {"library/Notes.json: symbol Notes: field 'mask' is [0, 0, 0, 300], out of range (width and height "
             "above 0)"}},
        {"a hit area of no width", {replace("library/ExitBtn.json", "[0, 0, 120, 40]", "[0, 0, 0, 40]")},
            {"library/ExitBtn.json: symbol ExitBtn: field 'hit' is [0, 0, 0, 40], out of range (width and height "
             "above 0)"}},
        {"a text running off the right edge of the shape under it",
            {replace("library/ExitBtn.json", "\"x\": 10, \"y\": 8", "\"x\": 60, \"y\": 8")},
            {"library/ExitBtn.json: up layer 2: text 'Caption' runs over shape 'Face': its lines reach x 129.3, the "
             "shape's inside ends at 118"}},
        {"a text over its box whose excerpt would end inside a character",
            {write("library/NotesText.json",
                "{\"kind\": \"text\", \"width\": 460, \"height\": 10, \"text\": \"" + std::string(39, 'a') +
                    "\xc3\xa9 and more\"}")},
            {"library/NotesText.json: text: \"" + std::string(39, 'a') +
                "...\" runs over its box: 2 lines 37.2 high in a box 10 high"}},
        {"every problem is reported, one line each",
            {remove("images/photo.png"), replace("library/Face.json", "\"corner\"", "\"corners\""),
                replace("stage.json", "\"fps\": 12", "\"fps\": 0")},
            {"stage.json: stage: field 'fps' is 0, out of range 1..120",
                "library/Face.json: symbol Face: unknown field 'corners'",
                "library/Photo.json: symbol Photo: file \"images/photo.png\" is missing"}},
    };
    return rows;
}

TEST(Content, BrokenContentsPrintOneLineEachAndPassNothing)
{
    for (const Broken& row : brokenContents()) {
        SCOPED_TRACE(row.what);
        TempCopy copy;
        for (const auto& b : row.breaks) {
            b(copy.path());
        }
        if (HasFatalFailure()) {
            return;
        }
        const auto r = loadContent(copy.path(), needs());
        // What loads is measured as --check-content measures it: one of the two finds the fault.
        std::vector<std::string> got = lines(r);
        if (r.library != nullptr) {
            Fonts fonts;
            for (const Problem& p : checkTextFit(*r.library, fonts)) {
                got.push_back(p.line());
            }
            EXPECT_FALSE(got.empty()) << "nothing found";
        }
        EXPECT_EQ(got, row.lines);
    }
}

// The header check on bytes, as the loader and the window call it: each format's size or length, read where it
// stands, and the budgets at their edges.
TEST(Content, MediaHeadersAreReadAndHeldToTheBudgets)
{
    struct Case {
        const char* what;
        bool picture;
        std::string bytes;
        std::string problem; // empty: may be decoded
    };
    const std::string cutJpeg = std::string("\xff\xd8\xff\xe0", 4) + be(16, 2) + std::string(14, '\0') + "\xff\xda";
    const std::vector<Case> cases = {
        {"a PNG at both budgets", true, png(4096, 3906), ""},
        {"a PNG a pixel over on a side", true, png(4097, 1),
            "is a picture of 4097 x 1 pixels, more than the 4096 on a side a picture may have"},
        {"a PNG a pixel over in height", true, png(1, 4097),
            "is a picture of 1 x 4097 pixels, more than the 4096 on a side a picture may have"},
        {"a PNG of no width", true, png(0, 10),
            "is a PNG picture whose header cannot be read: its size is out of range"},
        {"a JPEG, its size after another segment", true, jpeg(4096, 3906), ""},
        {"a progressive JPEG over the budget", true, jpeg(5000, 10, 0xc2),
            "is a picture of 5000 x 10 pixels, more than the 4096 on a side a picture may have"},
        {"a JPEG whose image data comes before its size", true, cutJpeg,
            "is a JPEG picture whose header cannot be read: no frame header before its image data"},
        {"a JPEG that leaves its height to later", true, jpeg(10, 0),
            "is a JPEG picture whose header cannot be read: its frame header gives no size"},
        {"nothing at all", true, "", "is not a PNG or JPEG picture"},
        {"a WAV of 380 seconds, within both budgets", false, wav(10, 3800), ""},
        {"a WAV of 381 seconds, within the length but not the bytes", false, wav(10, 3810),
            "is a recording that decodes to 67208400 bytes, more than the 67108864 a recording may take"},
        {"a WAV of ten minutes and a frame", false, wav(10, 6001),
            "is a recording of 601 seconds, longer than the 600 a recording may last"},
        {"a WAV whose data chunk claims more than is there", false, wav(8000, 100).replace(40, 4, le(0xffffffffU, 4)),
            ""},
        {"a WAV of zero channels", false, wav(8000, 10, 1, 8, 0),
            "is a WAV recording whose header cannot be read: its channels, rate or frame size are out of range"},
        {"an Ogg Vorbis of 380 seconds", false, ogg(44100, 44100ULL * 380), ""},
        {"an Ogg Vorbis whose last full page ends past the budget", false, ogg(8000, 8000ULL * 700),
            "is a recording of 700 seconds, longer than the 600 a recording may last"},
        {"an Ogg Opus", false, ogg(48000, 10, "OpusHead"),
            "is an Ogg recording whose header cannot be read: it holds Opus, not Vorbis"},
        {"a FLAC at 48 kHz that decodes past the bytes", false, flac(48000, 48000ULL * 390),
            "is a recording that decodes to 68796000 bytes, more than the 67108864 a recording may take"},
        {"a FLAC that does not say its length", false, flac(44100, 0),
            "is a FLAC recording whose header cannot be read: it does not give its length"},
        {"a picture where a recording goes", false, png(1, 1), "is a PNG picture, not a recording"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.picture ? checkPicture(c.bytes) : checkSound(c.bytes), c.problem) << c.what;
    }
}

// The characters a name may not hold, at the edges of each range refused.
TEST(Content, NamesRefuseControlsDirectionControlsAndSlashes)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Exit_btn", ""},
        {"caf\xc3\xa9 \xe2\x80\x94 \xc2\xa0", ""}, // é, an em dash, a no-break space
        {"a\x7f", "holds U+007F, a control character"},
        {"a\xc2\x9f", "holds U+009F, a control character"},
        {"a\xd8\x9c", "holds U+061C, a direction control"},
        {"a\xe2\x80\x8e", "holds U+200E, a direction control"},
        {"a\xe2\x80\x8f", "holds U+200F, a direction control"},
        {"a\xe2\x80\xaa", "holds U+202A, a direction control"},
        {"a\xe2\x80\xaf", ""}, // U+202F, past the embeddings
        {"a\xe2\x81\xa5", ""}, // U+2065, before the isolates
        {"a\xe2\x81\xa9", "holds U+2069, a direction control"},
        {std::string("a\0b", 3), "holds U+0000, a control character"},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_EQ(nameFault(name), fault) << name;
    }
}

TEST(Content, LinksThatStayInsideTheFolderAreFollowed)
{
    TempCopy copy;
    link("library/Alias.json", "Face.json")(copy.path());
    fs::rename(copy.path() / "sounds/call.wav", copy.path() / "images/call.wav");
    link("sounds/call.wav", "../images/call.wav")(copy.path());
    const auto r = loadContent(copy.path(), needs());
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    ASSERT_NE(r.library->find("Alias"), nullptr) << "a symbol is named by its file, not by where the link goes";
    EXPECT_EQ(r.library->find("Alias")->shape().width, 120);
    EXPECT_EQ(r.library->find("Call")->bytes, readFile(copy.path() / "images/call.wav"))
        << "a recording's bytes are read through the link, at load";
}

TEST(Content, MediaAreKeptAsReadAtLoadWhateverBecomesOfTheirFiles)
{
    TempCopy copy;
    const auto r = loadContent(copy.path(), needs());
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    remove("images/photo.png")(copy.path());
    fifo("images/photo.png")(copy.path());
    remove("sounds/call.wav")(copy.path());
    link("sounds/call.wav", "/etc/passwd")(copy.path());
    EXPECT_EQ(r.library->find("Photo")->bytes, readFile(kGood / "images/photo.png"));
    EXPECT_EQ(r.library->find("Call")->bytes, readFile(kGood / "sounds/call.wav"));
    EXPECT_EQ(r.library->find("Click")->bytes, "") << "a tone has no file";
}

// File modes do not bind root: as root, the check runs in a child as the unprivileged user 'nobody'.
TEST(Content, UnreadableFoldersAreOneLineEach)
{
#ifndef FG_FIELDGUIDE
    GTEST_SKIP() << "needs the fieldguide program";
#else
    const bool root = geteuid() == 0;
    if (root && access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "running as root, which file modes do not bind, and without setpriv to drop to 'nobody'";
    }
    struct Case {
        const char* what;
        const char* locked; // made unreadable, relative to the copy
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"unreadable library folder", "library", {"library: folder: cannot be read: permission denied"}},
        {"unreadable content folder", ".",
            {"stage.json: file: cannot be read: permission denied",
                "library: folder: cannot be read: permission denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempCopy copy;
        fs::permissions(copy.path(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec);
        fs::permissions(copy.path() / c.locked, fs::perms::none);
        fg::test::BinaryOptions run;
        if (root) {
            run.argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        }
        run.argv.insert(run.argv.end(), {FG_FIELDGUIDE, "--check-content", copy.path().string()});
        const fg::test::BinaryRun r = fg::test::runBinary(run);
        fs::permissions(copy.path() / c.locked, fs::perms::owner_all);
        std::vector<std::string> got;
        std::string line;
        for (std::istringstream in(r.out); std::getline(in, line);) {
            got.push_back(line);
        }
        EXPECT_EQ(got, c.lines) << r.err;
        EXPECT_EQ(r.code, 2);
    }
#endif
}

TEST(Content, MissingFolderReportsBothParts)
{
    const auto r = loadContent(fs::path(FG_FIXTURES_DIR) / "no-such-content", needs());
    EXPECT_EQ(lines(r), (std::vector<std::string>{"stage.json: file: missing", "library: folder: missing"}));
    EXPECT_EQ(r.library, nullptr);
}

TEST(Content, UnknownClassIsOnlyAnErrorForAClassNobodyBinds)
{
    NeedsTable withOther = needs();
    withOther["Nope"] = {};
    TempCopy copy;
    replace("library/Options.json", "\"clip\",", "\"clip\", \"class\": \"Nope\",")(copy.path());
    const auto r = loadContent(copy.path(), withOther);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_NE(r.library, nullptr);
}

} // namespace
} // namespace fg
