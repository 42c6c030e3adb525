// A table of broken contents, each a copy of the good one with one thing broken, with the exact lines they print.
#include "content_fixture.hpp"
#include "platform/content/library.hpp"
#include "platform/text/text_fit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fg {
namespace {

using namespace test;

// Each case takes a fresh copy of the good content, applies the row's breaks to it in the order
// written, loads the result and compares the problem lines with the row's own. A copy that still
// loads goes on to the text measuring, and the lines found there are added to those of the load.
// The comparison covers the text, the number and the order of the lines, so a change of wording or
// sorting in the checks shows up here. The rows share nothing but the table, which is built once,
// so each can be read, moved or removed by itself.
struct Broken {
    // Used just as the trace label of the row, so a failure names its case. It is a bare pointer,
    // kept valid because the rows are written with string literals.
    const char* what;
    // Run one after another on the same copy, so a later break sees what an earlier one did. Rows
    // that put a link, a pipe or a folder where the good content already has something remove that
    // first: the picture linked to itself is `remove` and then `link` on images/photo.png.
    std::vector<Break> breaks;
    // One entry per problem, in the order reported, which is not the order of the breaks. The last
    // row breaks Photo, then Face, then stage.json, yet expects stage.json first, then Face, then
    // Photo. No row leaves this empty, since each one must be refused for something.
    std::vector<std::string> lines;
};

// With "`.wav`" added, the last part of the path is 304 bytes, above the 255 that common Linux
// file systems allow for one name. The expected line repeats the name in full, so both sides are
// built from this one constant.
const std::string kLongName(300, 'a');

// A shape of 72 fields: those past the 64th are told known or unknown as the first ones are.
Broken manyFields()
{
    // JSON text to be put in front of a field the shape already has. Each piece ends with a comma
    // and a space, so the whole run can stand directly before "`corner`" without breaking the
    // syntax.
    std::string fields;
    std::vector<std::string> lines;
    // These 64 go in before "`corner`", so "`corner`" and "`last`" are the 65th field or later
    // wherever the shape's other fields stand. That puts one known and one unknown name past the
    // 64th place.
    for (int i = 0; i < 64; ++i) {
        fields += "\"u" + std::to_string(i) + "\": 0, ";
        // Grown in step with the text, so the expected lines follow the order in which the fields
        // are written. Sorted by name, u10 would come before u2 and this list would no longer
        // match.
        lines.push_back("library/Face.json: symbol Face: unknown field 'u" + std::to_string(i) + "'");
    }
    // Expected after u63 because it is written after it, though by name it would sort before u0.
    // This makes 65 lines in all.
    lines.push_back("library/Face.json: symbol Face: unknown field 'last'");
    // The object then reads "`u0`" to "`u63`", "`corner`": 6, "`last`": 0. No line is expected for
    // "`corner`": if a known field past the 64th were taken for an unknown one, a 66th line would
    // appear and the comparison would fail.
    return {"an object of many fields",
        {replace("library/Face.json", "\"corner\": 6", fields + "\"corner\": 6, \"last\": 0")}, lines};
}

const std::vector<Broken>& brokenContents()
{
    // Several rows sit just past one limit while keeping within the others. 4096 x 4000 is
    // 16384000 pixels, over the budget of 16000000 with no side above 4096. 40000 frames at 100 Hz
    // last 400 seconds, under the 600 allowed, but 400 x 44100 x 4 gives the 70560000 bytes that
    // are refused. Fan places ten clips at each of six levels, a million objects against 100000.
    // In the excerpt row, 39 letters put the two-byte character at bytes 40 and 41, and the
    // expected excerpt drops it whole rather than keep half of it.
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
        manyFields(),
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
    // The reference stays valid for the rest of the run because the table is static. It is filled
    // at the first call, from inside the test, and by then the namespace-scope constants its rows
    // use, such as `kLongName`, have been initialised. A table at namespace scope would depend on
    // the order of initialisation for constants that another source file defines.
    return rows;
}

// One test walks the whole table. Mismatches are reported with EXPECT, which lets the loop go on,
// so a single run shows each row whose lines differ; a fatal failure while a row is being prepared
// is what ends it early.
TEST(Content, BrokenContentsPrintOneLineEachAndPassNothing)
{
    for (const Broken& row : brokenContents()) {
        // Holds until the end of this pass of the loop, so it also labels failures raised inside
        // the breaks and the helpers called below, where the row would otherwise be unknown.
        SCOPED_TRACE(row.what);
        // Declared inside the loop so that each row starts from the good content. One copy for the
        // whole table would pile up the breaks, and a row would then report the problems of the
        // rows before it as well as its own.
        TempCopy copy;
        for (const auto& b : row.breaks) {
            b(copy.path());
        }
        // A fatal assertion inside a helper returns from that helper alone, not from the test, so
        // it has to be asked for here. Without this the load would run on a copy that is only
        // partly broken, and its lines would say nothing about the row.
        if (HasFatalFailure()) {
            // Leaves the whole test and not just this row: the fatal failure stays recorded for
            // the test, so the same question would be answered yes for each later row anyway.
            return;
        }
        // The second argument tells the load what the classes require of the content. The rows
        // whose lines name class Menu, for a label or a named object that is missing, on the wrong
        // frame or of the wrong kind, rest on it.
        const auto r = loadContent(copy.path(), needs());
        // What loads is measured as --check-content measures it: one of the two finds the fault.
        std::vector<std::string> got = lines(r);
        // A null library means the load has refused the content: there is nothing to measure, and
        // the lines gathered so far are the complete answer. The text rows are the ones that need
        // this branch, since their files are well formed.
        if (r.library != nullptr) {
            Fonts fonts;
            // In the row that moves the caption from x 10 to x 60, its lines reach 129.3 where the
            // shape's inside ends at 118. At x 10 the same lines would end at 79.3, which fits, so
            // the move alone causes the problem.
            for (const Problem& p : checkTextFit(*r.library, fonts)) {
                got.push_back(p.line());
            }
            // Reached when the content loaded, so an empty list here means that neither the load
            // nor the measuring noticed the break. The comparison below would fail too, but this
            // says plainly that the content passed.
            EXPECT_FALSE(got.empty()) << "nothing found";
        }
        // Compares the full lists. An extra line fails as surely as a missing one, which keeps one
        // break from setting off follow-on reports: an unknown symbol, for instance, must give its
        // single line and no more.
        EXPECT_EQ(got, row.lines);
    }
}

} // namespace
} // namespace fg
