#include "platform/content/library.hpp"

#include "platform/content/content_files.hpp"
#include "platform/content/field_reader.hpp"
#include "platform/content/library_checks.hpp"
#include "platform/content/symbol_reader.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace fg {

namespace fs = std::filesystem;
using json::Value;

const Symbol* Library::find(std::string_view name) const
{
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

namespace {

// Names and strings of the content reach problem lines as written: control characters and bytes that are not
// UTF-8 are escaped, so that every problem stays one printable line.
std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (const std::size_t n = c < 0x80 ? 0 : utf8Length(text.substr(i)); n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        ++i;
    }
    return out;
}

} // namespace

std::string Problem::line() const
{
    return printable(file + ": " + item + ": " + what);
}

class ContentLoader {
public:
    ContentLoader(const fs::path& dir, const NeedsTable& needs)
        : needs_(needs)
        , folder_(dir)
    {
        lib_ = std::make_shared<Library>();
        lib_->dir_ = dir;
    }

    LoadResult run()
    {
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
        const Found found = folder_.find(file);
        if (!found.ok()) {
            problems_.push_back({file, "file", found.problem});
            return;
        }
        Value doc;
        if (!readJson(found.path, file, doc, problems_)) {
            return;
        }
        if (!doc.isObject()) {
            problems_.push_back({file, "file", "must hold one JSON object"});
            return;
        }
        FieldReader f(doc, file, {"stage"}, problems_);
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

    // One symbol file: what the folder walk found of it, then what reading it gave.
    struct SymbolFile {
        std::string name; // the file name, with .json
        Found found;
        std::unique_ptr<Symbol> symbol;
        std::vector<Problem> problems;
        const char* failure = nullptr; // what stopped the reading, when it did not end
    };

    static void read(SymbolReader& reader, SymbolFile& f)
    {
        const std::string file = "library/" + f.name;
        reader.problems().clear();
        if (!f.found.ok()) {
            f.problems.push_back({file, "file", f.found.problem});
            return;
        }
        f.symbol = reader.read(f.found.path, f.name);
        f.problems = std::move(reader.problems());
    }

    std::vector<SymbolFile> listSymbolFiles()
    {
        std::vector<SymbolFile> files;
        const Found dir = folder_.find("library", true);
        if (!dir.ok()) {
            problems_.push_back({"library", "folder", dir.problem});
            return files;
        }
        std::error_code ec;
        for (fs::directory_iterator it(dir.path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path& path = it->path();
            if (path.extension() != ".json") {
                continue;
            }
            SymbolFile f;
            f.name = path.filename().string();
            f.found = isUtf8(f.name) ? folder_.entry(*it) : Found{{}, 0, "has a name that is not UTF-8"};
            files.push_back(std::move(f));
        }
        if (ec) {
            problems_.push_back({"library", "folder", errorText(ec)});
            files.clear();
        }
        std::sort(files.begin(), files.end(), [](const SymbolFile& a, const SymbolFile& b) { return a.name < b.name; });
        return files;
    }

    void loadSymbols()
    {
        std::vector<SymbolFile> files = listSymbolFiles();
        // Most of the time goes into opening and parsing many small files: they are read side by side, and
        // their symbols and problems are then taken in file order, so the result does not depend on timing.
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            SymbolReader reader(folder_);
            for (std::size_t i = next++; i < files.size(); i = next++) {
                SymbolFile& f = files[i];
                // Nothing may leave a reading thread: running out of memory is that file's problem.
                try {
                    read(reader, f);
                } catch (const std::bad_alloc&) {
                    f.failure = "there is not enough memory to read it";
                } catch (...) {
                    f.failure = "cannot be read";
                }
            }
        };
        const std::size_t helpers = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), 8) - 1;
        std::vector<std::thread> threads;
        // Reserved first, so that a joinable thread is never lost to the vector growing.
        threads.reserve(helpers);
        for (std::size_t t = 0; t < helpers && (t + 1) * 64 < files.size(); ++t) {
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break; // no more threads to be had: fewer read side by side
            }
        }
        work();
        for (auto& t : threads) {
            t.join();
        }
        for (auto& f : files) {
            if (f.failure != nullptr) {
                f.symbol.reset();
                f.problems = {{"library/" + f.name, "file", f.failure}};
            }
            problems_.insert(problems_.end(), f.problems.begin(), f.problems.end());
            if (f.symbol) {
                std::string name = f.symbol->name;
                lib_->symbols_.emplace(std::move(name), std::move(f.symbol));
            }
        }
    }

    const NeedsTable& needs_;
    ContentFolder folder_;
    std::shared_ptr<Library> lib_;
    std::vector<Problem> problems_;
};

LoadResult loadContent(const fs::path& dir, const NeedsTable& needs)
{
    try {
        return ContentLoader(dir, needs).run();
    } catch (const std::exception& e) {
        // Only running out of memory gets here; the app still ends with a line, not an abort.
        LoadResult r;
        r.problems.push_back({"content", "folder", std::string("cannot be loaded: ") + e.what()});
        return r;
    }
}

} // namespace fg
