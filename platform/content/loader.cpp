#include "platform/content/library.hpp"

#include "platform/content/content_files.hpp"
#include "platform/content/field_reader.hpp"
#include "platform/content/library_checks.hpp"
#include "platform/content/load_memory.hpp"
#include "platform/content/symbol_reader.hpp"
#include "platform/diag/report.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <atomic>
#include <optional>
#include <system_error>
#include <thread>

namespace fg {

namespace fs = std::filesystem;

const Symbol* Library::find(std::string_view name) const
{
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// Names and strings of the content reach problem lines as written, escaped so that every problem stays one
// printable line.
std::string Problem::line() const
{
    return escapeForLine(file + ": " + item + ": " + what);
}

// How many threads read and parse the symbol files, and how many files a thread takes at a time
// (bench/content_load.sh measures the choice).
constexpr std::size_t kThreads = 2;
constexpr std::size_t kBatch = 32;

class ContentLoader {
public:
    ContentLoader(const fs::path& dir, const NeedsTable& needs, std::size_t threads, bool lasting)
        : needs_(needs)
        , folder_(dir)
        , threads_(threads)
        , lasting_(lasting)
    {
        if (lasting_) {
            reserveLoadMemory();
        }
        lib_ = std::make_shared<Library>();
        lib_->dir_ = dir;
    }

    LoadResult run()
    {
        // However the run ends, a thread that came to help does not wait for files that will never be listed.
        struct Publish {
            ContentLoader& loader;
            ~Publish() { loader.publish(); }
        } publish{*this};
        loadStage();
        loadSymbols();
        LibraryChecks checks(lib_->symbols_, lib_->stage_, needs_, problems_);
        if (problems_.empty()) {
            checks.resolve();
        }
        if (problems_.empty()) {
            checks.checkCycles();
        }
        if (problems_.empty()) {
            checks.checkNesting();
        }
        if (problems_.empty()) {
            checks.checkNeeds();
        }
        LoadResult result;
        result.problems = std::move(problems_);
        if (result.problems.empty()) {
            result.library = std::move(lib_);
        }
        return result;
    }

private:
    void loadStage()
    {
        const std::string file = "stage.json";
        std::string text;
        json::Document doc;
        const json::Node* root = readJson(folder_, file, text, doc, problems_);
        if (root == nullptr) {
            return;
        }
        if (!root->isObject()) {
            problems_.push_back({file, "file", "must hold one JSON object"});
            return;
        }
        FieldReader f(*root, file, {"stage"}, problems_);
        StageInfo& s = lib_->stage_;
        s.width = f.integer("width", 1, 10000, true).value_or(s.width);
        s.height = f.integer("height", 1, 10000, true).value_or(s.height);
        s.fps = f.integer("fps", 1, 120, true).value_or(s.fps);
        s.background = f.colour("background").value_or(s.background);
        s.root = f.string("root", true).value_or("");
        if (f.has("root") && s.root.empty()) {
            f.problem("field 'root' must name a clip");
        }
        f.rejectUnknown();
    }

    // One symbol file: what the folder walk found of it, what reading it gave, then what parsing it gave.
    struct SymbolFile {
        Listed* entry = nullptr; // in the listing: the file name, with .json, and its type
        std::string problem; // why it cannot be a symbol: its name, or what reading it found
        std::unique_ptr<Symbol> symbol;
        std::vector<Problem> problems;
        const char* failure = nullptr; // what stopped the reading, when it did not end
    };

    // Reads one file into `room`, which the thread keeps from file to file, and parses it from there.
    void load(const Listing& listing, SymbolReader& reader, SymbolFile& f, std::string& room) const
    {
        reader.problems().clear();
        std::string_view text;
        if (f.problem.empty()) {
            if (const Found found = folder_.read(listing, *f.entry, kMaxJsonBytes, "a content file", room, text);
                !found.ok()) {
                f.problem = found.problem;
            }
        }
        if (!f.problem.empty()) {
            f.problems.push_back({"library/" + f.entry->name, "file", f.problem});
            return;
        }
        f.symbol = reader.read(f.entry->name, text);
        f.problems = std::move(reader.problems());
    }

    std::vector<SymbolFile> listSymbolFiles(Listing& listing)
    {
        std::vector<SymbolFile> files;
        if (const Found dir = folder_.list("library", listing); !dir.ok()) {
            problems_.push_back({"library", "folder", dir.problem});
            return files;
        }
        constexpr std::string_view kExtension = ".json";
        // Sorted where they are, so that the files' list is made in order and never moved about.
        std::sort(listing.entries.begin(), listing.entries.end(),
            [](const Listed& a, const Listed& b) { return a.name < b.name; });
        files.reserve(listing.entries.size());
        for (Listed& e : listing.entries) {
            const std::string_view name = e.name;
            if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) {
                continue;
            }
            SymbolFile f;
            f.entry = &e;
            if (!isUtf8(name)) {
                f.problem = "has a name that is not UTF-8";
            } else if (std::string why = nameFault(name.substr(0, name.size() - kExtension.size())); !why.empty()) {
                f.problem = "its symbol's name " + why;
            }
            files.push_back(std::move(f));
        }
        return files;
    }

    // Reads and parses symbol files, a batch at a time, until none are left; on every thread that loads.
    void work()
    {
        SymbolReader reader(folder_);
        std::string room;
        // A lasting library's symbols go to the memory that lasts, with the little that the reader and the buffer
        // keep from file to file.
        std::optional<LoadMemoryScope> memory;
        if (lasting_) {
            memory.emplace();
        }
        for (std::size_t b = next_.fetch_add(kBatch); b < total_; b = next_.fetch_add(kBatch)) {
            const std::size_t end = std::min(total_, b + kBatch);
            for (std::size_t i = b; i < end; ++i) {
                SymbolFile& f = files_[i];
                // Nothing may leave a thread: running out of memory is that file's problem.
                try {
                    load(listing_, reader, f, room);
                } catch (const std::bad_alloc&) {
                    f.failure = "there is not enough memory to read it";
                } catch (...) {
                    f.failure = "cannot be read";
                }
            }
            if (finished_.fetch_add(end - b, std::memory_order_acq_rel) + (end - b) == total_) {
                finished_.notify_all();
            }
        }
    }

    // Lets threads that came to help start on the files, once they are listed (or the run has ended without).
    void publish()
    {
        if (!listed_.exchange(true, std::memory_order_acq_rel)) {
            listed_.notify_all();
        }
    }

public:
    // Waits until the files are listed, then loads them beside the run's own threads until none are left.
    void help()
    {
        listed_.wait(false, std::memory_order_acquire);
        try {
            work();
        } catch (...) {
            // Only making the reader can fail here: the run's own threads take the files.
        }
    }

private:
    void loadSymbols()
    {
        files_ = listSymbolFiles(listing_);
        total_ = files_.size();
        publish();
        // Each thread reads a batch of files at a time and parses each as soon as it is read, from the one buffer
        // it keeps: no file's text is copied or kept, and no thread waits on another. The symbols and problems are
        // then taken in file order, so the result does not depend on timing.
        const std::size_t helpers =
            std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), threads_) - 1;
        std::vector<std::thread> threads;
        // Reserved first, so that a joinable thread is never lost to the vector growing.
        threads.reserve(helpers);
        for (std::size_t t = 0; t < helpers && (t + 1) * 64 < total_; ++t) {
            try {
                threads.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: fewer load side by side
            }
        }
        work();
        for (auto& t : threads) {
            t.join();
        }
        // A thread that came to help may still be on its last batch.
        for (std::size_t done = finished_.load(std::memory_order_acquire); done < total_;
             done = finished_.load(std::memory_order_acquire)) {
            finished_.wait(done, std::memory_order_acquire);
        }
        for (auto& f : files_) {
            if (f.failure != nullptr) {
                f.symbol.reset();
                f.problems = {{"library/" + f.entry->name, "file", f.failure}};
            }
            problems_.insert(problems_.end(), f.problems.begin(), f.problems.end());
            if (f.symbol) {
                // The file's name, done with, gives the symbol's without another copy.
                std::string& name = f.entry->name;
                name.resize(name.size() - std::string_view(".json").size());
                // In file order, which is nearly the map's own.
                lib_->symbols_.emplace_hint(lib_->symbols_.end(), std::move(name), std::move(f.symbol));
            }
        }
    }

    const NeedsTable& needs_;
    ContentFolder folder_;
    std::size_t threads_; // that the run starts, itself one of them
    bool lasting_; // the library is kept to the end of the program
    std::shared_ptr<Library> lib_;
    std::vector<Problem> problems_;
    Listing listing_;
    std::vector<SymbolFile> files_;
    std::size_t total_ = 0; // files listed, set before they are published
    std::atomic<bool> listed_{false};
    std::atomic<std::size_t> next_{0}; // the first file no thread has taken
    std::atomic<std::size_t> finished_{0}; // files read and parsed
};

namespace {

LoadResult cannotLoad(const std::exception& e)
{
    // Only running out of memory gets here; the app still ends with a line, not an abort.
    LoadResult r;
    r.problems.push_back({"content", "folder", std::string("cannot be loaded: ") + e.what()});
    return r;
}

} // namespace

ContentLoad::ContentLoad(const fs::path& dir, const NeedsTable& needs, std::size_t threads, bool lasting)
    : loader_(std::make_unique<ContentLoader>(dir, needs, threads, lasting))
{
}

ContentLoad::~ContentLoad() = default;

LoadResult ContentLoad::run()
{
    try {
        return loader_->run();
    } catch (const std::exception& e) {
        return cannotLoad(e);
    }
}

void ContentLoad::help()
{
    loader_->help();
}

LoadResult loadContent(const fs::path& dir, const NeedsTable& needs)
{
    try {
        return ContentLoader(dir, needs, kThreads, false).run();
    } catch (const std::exception& e) {
        return cannotLoad(e);
    }
}

} // namespace fg
