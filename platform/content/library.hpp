#pragma once

#include "platform/content/symbol.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

struct StageInfo {
    int width = 480;
    int height = 800;
    int fps = 24;
    Colour background{255, 255, 255, 255};
    std::string root;
};

using SymbolMap = std::map<std::string, std::unique_ptr<Symbol>, std::less<>>;

// The whole authored content, immutable once loaded and shared by every live instance.
class Library {
public:
    [[nodiscard]] const Symbol* find(std::string_view name) const;
    [[nodiscard]] const StageInfo& stage() const { return stage_; }
    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }
    [[nodiscard]] const SymbolMap& symbols() const { return symbols_; }
    [[nodiscard]] const Symbol& root() const { return *find(stage_.root); }

private:
    friend class ContentLoader;
    std::filesystem::path dir_;
    StageInfo stage_;
    SymbolMap symbols_;
};

// What a behaviour needs of the clip it is bound to; the loader checks it before the first frame.
struct NeededLabel {
    std::string label;
    int frame = 0; // 0: any frame
};

// Kinds an object may have, as a mask of SymbolKind bits.
constexpr unsigned kindBit(SymbolKind k)
{
    return 1U << static_cast<unsigned>(k);
}
constexpr unsigned kAnyDisplayKind = kindBit(SymbolKind::Clip) | kindBit(SymbolKind::Button) |
    kindBit(SymbolKind::Shape) | kindBit(SymbolKind::Text) | kindBit(SymbolKind::Image);

struct NeededObject {
    int frame = 0; // the frame of the clip it stands on
    std::string path; // instance names joined by '/'; inner names are looked up on frame 1
    unsigned kinds = kindBit(SymbolKind::Button);
};

struct ClassNeeds {
    int minFrames = 1;
    std::vector<NeededLabel> labels;
    std::vector<NeededObject> objects;
};

using NeedsTable = std::map<std::string, ClassNeeds, std::less<>>;

struct Problem {
    std::string file;
    std::string item;
    std::string what;
    // "FILE: ITEM: WHAT", always one printable line.
    [[nodiscard]] std::string line() const;
};

struct LoadResult {
    std::shared_ptr<const Library> library; // null when there are problems
    std::vector<Problem> problems;
};

// Loads and checks a content folder: stage.json and library/*.json. Nothing is returned
// half-built: any problem leaves the library null.
LoadResult loadContent(const std::filesystem::path& dir, const NeedsTable& needs);

class ContentLoader;

// A load as loadContent() makes it, run on `threads` threads of its own, that any other thread may join while it
// runs: a thread that would otherwise wait for the content reads and parses symbol files beside them. `needs` is
// kept by reference, to be read when the load runs.
class ContentLoad {
public:
    // With `lasting`, the library is to be kept to the end of the program, and its symbols are made in the
    // memory of load_memory.hpp.
    ContentLoad(const std::filesystem::path& dir, const NeedsTable& needs, std::size_t threads, bool lasting = false);
    ~ContentLoad();
    ContentLoad(const ContentLoad&) = delete;
    ContentLoad& operator=(const ContentLoad&) = delete;

    // The load, on the thread that runs it; once.
    LoadResult run();
    // Takes symbol files to load until none are left, waiting first until they are listed; returns at once when
    // run() has handed out every file, or has ended.
    void help();

private:
    std::unique_ptr<ContentLoader> loader_;
};

} // namespace fg
