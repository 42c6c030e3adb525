// Content loading: a good content as docs/content-format.md describes it, and a table of broken
// contents, each a copy of the good one with one thing broken, with the exact lines they print.
#include "platform/content/library.hpp"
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
            {"library/Main.json: placement 4: unknown symbol 'Pho\\nto'"}},
        {"a placement on frame 10^9, reported as written",
            {replace("library/Main.json", "\"frames\": 2,", "\"frames\": 1000000000,")},
            {"library/Main.json: placement 3 'notes': frames 1000000000..1000000000 out of range 1..3"}},
        {"three of one name on one frame: each later one is one line",
            {replace("library/Main.json", "{\"symbol\": \"Photo\"",
                "{\"name\": \"notes\", \"symbol\": \"Notes\", \"frames\": [2, 3]},\n"
                "{\"name\": \"notes\", \"symbol\": \"Notes\"},\n{\"symbol\": \"Photo\"")},
            {"library/Main.json: placement 4 'notes': duplicate instance name on frame 2 (also placement 3)",
                "library/Main.json: placement 5 'notes': duplicate instance name on frame 2 (also placement 3)"}},
        {"every problem is reported, one line each",
            {remove("images/photo.png"), replace("library/Face.json", "\"corner\"", "\"corners\""),
                replace("stage.json", "\"fps\": 12", "\"fps\": 0")},
            {"stage.json: stage: field 'fps' is 0, out of range 1..120",
                "library/Face.json: symbol Face: unknown field 'corners'",
                "library/Photo.json: symbol Photo: file \"images/photo.png\" is missing"}},
    };
    return rows;
}

TEST(Content, BrokenContentsPrintOneLineEachAndLoadNothing)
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
        EXPECT_EQ(lines(r), row.lines);
        EXPECT_EQ(r.library, nullptr);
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
