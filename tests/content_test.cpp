// Content loading: a good content as docs/content-format.md describes it, read from its folder and files, through
// links, and when its folders cannot be read.
#include "content_fixture.hpp"
#include "platform/content/library.hpp"
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fg {
namespace {

using namespace test;

// Everything is read from one load of the good fixture. An ASSERT guards whatever later lines
// dereference or index, while an EXPECT lets the remaining fields still be checked after a
// mismatch.
TEST(Content, GoodContentLoadsEveryField)
{
    const auto r = loadContent(kGood, needs());
    // The streamed message is evaluated only when the check fails, so front() is reached only when
    // there is at least one problem.
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    ASSERT_NE(r.library, nullptr);
    const Library& lib = *r.library;

    EXPECT_EQ(lib.stage().width, 480);
    EXPECT_EQ(lib.stage().height, 800);
    EXPECT_EQ(lib.stage().fps, 12);
    EXPECT_EQ(lib.stage().background.r, 0xf0);
    EXPECT_EQ(lib.stage().background.b, 0xe8);
    EXPECT_EQ(lib.stage().background.a, 255);
    // Compares addresses: the root is the very symbol that the lookup gives, not an equal copy.
    EXPECT_EQ(&lib.root(), lib.find("Main"));

    const Symbol& mainSymbol = *lib.find("Main");
    EXPECT_EQ(mainSymbol.kind(), SymbolKind::Clip);
    EXPECT_EQ(mainSymbol.className, "Menu");
    const ClipDef& main = mainSymbol.clip();
    EXPECT_EQ(main.frames, 3);
    // Labels are looked up both ways, and frames count from 1. A frame without a label, such as 3,
    // gives an empty string.
    EXPECT_EQ(main.labelFrame("Open"), 2);
    EXPECT_EQ(main.frameLabel(1), "Start");
    EXPECT_EQ(main.frameLabel(3), "");
    ASSERT_EQ(main.placements.size(), 4U);
    const Placement& exit = main.placements[0];
    EXPECT_EQ(exit.name, "Exit_btn");
    // Placements point at the library's own symbols, so comparing pointers is enough.
    EXPECT_EQ(exit.symbol, lib.find("ExitBtn"));
    // Both ends are inclusive: 1 to 1 is a single frame, and the next placement's 1 to 3 covers
    // all three frames of the clip.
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
    // 1.5 is exact in binary floating point, so the length needs no tolerance.
    EXPECT_EQ(lib.find("Call")->sound().length, 1.5);
    EXPECT_EQ(lib.find("Click")->sound().tone, 660);
}

// One link points to a file beside it. The other climbs out of its own folder but still ends
// inside the content.
TEST(Content, LinksThatStayInsideTheFolderAreFollowed)
{
    TempCopy copy;
    link("library/Alias.json", "Face.json")(copy.path());
    // The recording moves away first, which frees its name for the link. The link's target is
    // relative to the folder that holds the link, hence the leading "..".
    fs::rename(copy.path() / "sounds/call.wav", copy.path() / "images/call.wav");
    link("sounds/call.wav", "../images/call.wav")(copy.path());
    const auto r = loadContent(copy.path(), needs());
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    ASSERT_NE(r.library->find("Alias"), nullptr) << "a symbol is named by its file, not by where the link goes";
    // 120 is the width of Face, reached here under the second name.
    EXPECT_EQ(r.library->find("Alias")->shape().width, 120);
    EXPECT_EQ(r.library->find("Call")->bytes, readFile(copy.path() / "images/call.wav"))
        << "a recording's bytes are read through the link, at load";
}

TEST(Content, MediaAreKeptAsReadAtLoadWhateverBecomesOfTheirFiles)
{
    TempCopy copy;
    const auto r = loadContent(copy.path(), needs());
    ASSERT_TRUE(r.problems.empty()) << lines(r).front();
    // The files change only after the load. Opening a fifo that has no writer blocks, and the
    // other name now leads to a different file, so a read put off until now would hang or give
    // other bytes. The expected bytes come from the untouched fixture.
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
    // The program's path is a build-time macro. Without it the body below is not compiled, and the
    // test reports itself as skipped.
    GTEST_SKIP() << "needs the fieldguide program";
#else
    const bool root = geteuid() == 0;
    if (root && access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "running as root, which file modes do not bind, and without setpriv to drop to 'nobody'";
    }
    struct Case {
        const char* what;
        // "." stands for the copied content folder itself.
        const char* locked; // made unreadable, relative to the copy
        std::vector<std::string> lines;
    };
    // Locking the library leaves stage.json readable, so one line is expected. Locking the top
    // folder puts both parts out of reach, so each is reported, the stage first.
    const std::vector<Case> cases = {
        {"unreadable library folder", "library", {"library: folder: cannot be read: permission denied"}},
        {"unreadable content folder", ".",
            {"stage.json: file: cannot be read: permission denied",
                "library: folder: cannot be read: permission denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempCopy copy;
        // Lets other users through the top folder, so that the locked folder is the only barrier
        // for the child. This must come before the lock: in the "." case both calls act on the
        // same folder, and the other order would undo the lock.
        fs::permissions(copy.path(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec);
        fs::permissions(copy.path() / c.locked, fs::perms::none);
        fg::test::BinaryOptions run;
        // The supplementary groups are dropped too, so that none of root's groups can still grant
        // access.
        if (root) {
            run.argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        }
        // Appended, so the program comes first when argv is empty and becomes the command that
        // setpriv runs otherwise.
        run.argv.insert(run.argv.end(), {FG_FIELDGUIDE, "--check-content", copy.path().string()});
        const fg::test::BinaryRun r = fg::test::runBinary(run);
        // The owner's rights come back before the checks, so that a user bound by file modes can
        // list and delete the copy again.
        fs::permissions(copy.path() / c.locked, fs::perms::owner_all);
        std::vector<std::string> got;
        std::string line;
        // getline drops the line ends, and a final newline adds no empty entry.
        for (std::istringstream in(r.out); std::getline(in, line);) {
            got.push_back(line);
        }
        EXPECT_EQ(got, c.lines) << r.err;
        EXPECT_EQ(r.code, 2);
    }
#endif
}

// Files are opened sparing their access time, which only their owner may ask for: a content of another owner
// still loads whole. As root, the check runs as 'nobody' on a copy of the shipped content that root owns.
TEST(Content, AContentOfAnotherOwnerLoadsWhole)
{
#ifndef FG_FIELDGUIDE
    GTEST_SKIP() << "needs the fieldguide program";
#else
    // Root is needed twice here: to own the copy, and to switch the child to another user.
    if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) {
        GTEST_SKIP() << "needs root and setpriv, to read as 'nobody' a content that root owns";
    }
    // mkdtemp overwrites the X characters in place, so it needs a writable string.
    std::string tmpl = (scratchDir() / "fg-owned-XXXXXX").string();
    const fs::path dir = mkdtemp(tmpl.data());
    fs::copy(FG_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    // mkdtemp makes a folder only its owner can enter. Without this the child would fail at the
    // folder and never get to the content.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fg::test::BinaryOptions run;
    run.argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", FG_FIELDGUIDE,
        "--check-content", (dir / "content").string()};
    const fg::test::BinaryRun r = fg::test::runBinary(run);
    // Cleaned up before the checks, so a failing one leaves no folder behind.
    fs::remove_all(dir);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(r.out.rfind("content ok: ", 0), 0U) << r.out.substr(0, 300) << r.err;
    EXPECT_EQ(r.code, 0);
#endif
}

// The first missing part does not end the load: the library folder is still looked for and
// reported, and no library is given.
TEST(Content, MissingFolderReportsBothParts)
{
    const auto r = loadContent(fs::path(FG_FIXTURES_DIR) / "no-such-content", needs());
    EXPECT_EQ(lines(r), (std::vector<std::string>{"stage.json: file: missing", "library: folder: missing"}));
    EXPECT_EQ(r.library, nullptr);
}

TEST(Content, UnknownClassIsOnlyAnErrorForAClassNobodyBinds)
{
    NeedsTable withOther = needs();
    // Listing the class, with no demands on its symbols, is what makes it known. The edited
    // Options.json then loads without a problem.
    withOther["Nope"] = {};
    TempCopy copy;
    replace("library/Options.json", "\"clip\",", "\"clip\", \"class\": \"Nope\",")(copy.path());
    const auto r = loadContent(copy.path(), withOther);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_NE(r.library, nullptr);
}

// A thread that joins a load, whether it comes before the files are listed or after the load is done, changes
// nothing of what the load gives: every problem, in the order of the files.
TEST(Content, ALoadThatAnotherThreadJoinsGivesWhatItGivesAlone)
{
    TempCopy copy;
    for (int i = 0; i < 640; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "library/Gen%03d.json", i);
        // Every seventh file, from 3 up to 633, has a trailing comma, which JSON does not allow.
        // That makes 91 broken files.
        const bool broken = i % 7 == 3;
        write(name, broken ? "{\"kind\": \"shape\",}" : "{\"kind\": \"shape\", \"width\": 4, \"height\": 4}")(
            copy.path());
    }
    const std::vector<std::string> alone = lines(loadContent(copy.path(), needs()));
    // One line for each broken file, so the baseline is known to be complete before it is compared
    // with anything.
    ASSERT_EQ(alone.size(), 91U);
    const NeedsTable table = needs();
    // Repeated because the moment at which the helper joins differs from round to round.
    for (int round = 0; round < 100; ++round) {
        ContentLoad load(copy.path(), table, 1);
        std::thread helper([&load] { load.help(); });
        const LoadResult joined = load.run();
        // Joined before the check, since a failed ASSERT leaves the function and destroying a
        // thread that is still joinable ends the program. The helper also refers to load, which
        // goes at the end of the round.
        helper.join();
        ASSERT_EQ(lines(joined), alone) << "round " << round;
        // Help that comes after the load is done must simply return. If it waited for work, the
        // test would hang here.
        load.help();
    }
}

} // namespace
} // namespace fg
