#include "platform/content/library.hpp"

#include "platform/content/content_files.hpp"
#include "platform/content/field_reader.hpp"
#include "platform/content/library_checks.hpp"
#include "platform/content/symbol_reader.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

namespace fg {

namespace fs = std::filesystem;
using json::Value;

const Symbol* Library::find(std::string_view name) const
{
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

class ContentLoader {
public:
    ContentLoader(fs::path dir, const NeedsTable& needs)
        : needs_(needs)
    {
        lib_ = std::make_shared<Library>();
        lib_->dir_ = std::move(dir);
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
        const fs::path path = lib_->dir_ / file;
        if (!fs::is_regular_file(path)) {
            problems_.push_back({file, "file", "missing"});
            return;
        }
        Value doc;
        if (!readJson(path, file, doc, problems_)) {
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

    void loadSymbols()
    {
        const fs::path dir = lib_->dir_ / "library";
        if (!fs::is_directory(dir)) {
            problems_.push_back({"library", "folder", "missing"});
            return;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        // Most of the time goes into opening and parsing many small files: they are read side by side, and
        // their symbols and problems are then taken in file order, so the result does not depend on timing.
        struct Read {
            std::unique_ptr<Symbol> symbol;
            std::vector<Problem> problems;
        };
        std::vector<Read> reads(files.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            SymbolReader reader(lib_->dir_);
            for (std::size_t i = next++; i < files.size(); i = next++) {
                reads[i].symbol = reader.read(files[i]);
                reads[i].problems = std::move(reader.problems());
                reader.problems().clear();
            }
        };
        const std::size_t helpers = std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), 8) - 1;
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < helpers && (t + 1) * 64 < files.size(); ++t) {
            threads.emplace_back(work);
        }
        work();
        for (auto& t : threads) {
            t.join();
        }
        for (auto& r : reads) {
            problems_.insert(problems_.end(), r.problems.begin(), r.problems.end());
            if (r.symbol) {
                const std::string name = r.symbol->name;
                lib_->symbols_.emplace(name, std::move(r.symbol));
            }
        }
    }

    const NeedsTable& needs_;
    std::shared_ptr<Library> lib_;
    std::vector<Problem> problems_;
};

LoadResult loadContent(const fs::path& dir, const NeedsTable& needs)
{
    return ContentLoader(dir, needs).run();
}

} // namespace fg
