// The platform's hot paths: one tick of a scrolled screen, one arrival, loading a large library.
#include "common/drag_scroller.hpp"
#include "platform/content/library.hpp"
#include "platform/display/stage.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

namespace {

std::atomic<long> gAllocations{0};

} // namespace

void* operator new(std::size_t n)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A content folder in a fresh temporary directory, removed when the benchmark ends.
struct TempContent {
    fs::path dir;
    explicit TempContent(const std::string& name)
    {
        dir = fs::temp_directory_path() / ("fieldguide-bench-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        write(dir / "stage.json", R"({"width": 480, "height": 800, "fps": 24, "root": "Root"})");
        write(dir / "library/Box.json", R"({"kind": "shape", "width": 400, "height": 60, "fill": "#336699"})");
        write(dir / "library/Caption.json",
            R"({"kind": "text", "text": "A caption", "width": 300, "height": 30, "size": 18})");
        write(dir / "library/Btn.json", R"({"kind": "button", "up": [{"symbol": "Box"}, {"symbol": "Caption"}]})");
    }
    ~TempContent() { fs::remove_all(dir); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;
};

std::string placements(const std::string& symbol, int count, int frames, double step)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (out.empty() ? "" : ",") + std::string(R"({"symbol": ")") + symbol + R"(", "frames": )" +
            std::to_string(frames) + R"(, "y": )" + std::to_string(i * step) + "}";
    }
    return out;
}

// A started stage on a content folder, or the reason there is none.
struct Running {
    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    std::unique_ptr<fg::Stage> stage;

    Running(const fs::path& dir, const fg::Registry& registry, benchmark::State& state)
    {
        auto loaded = fg::loadContent(dir, registry.needs());
        if (!loaded.library) {
            state.SkipWithError(loaded.problems.front().line().c_str());
            return;
        }
        stage = std::make_unique<fg::Stage>(loaded.library, registry, fg::Services{mixer, browser, exit});
        stage->start();
    }
};

// Three scrolled lists among fifty objects, scrolled by the root as the app's menus are.
class ScrollingRoot final : public fg::Behaviour {
public:
    explicit ScrollingRoot(fg::Clip& clip)
    {
        clip.addFrameScript(1, [this, &clip] {
            clip.stop();
            const char* names[3] = {"listA", "listB", "listC"};
            for (int i = 0; i < 3; ++i) {
                scrollers_[i].setUp(clip, *clip.child(names[i]), 6, 200, -800);
            }
        });
    }

private:
    fg::DragScroller scrollers_[3];
};

class StoppedRoot final : public fg::Behaviour {
public:
    explicit StoppedRoot(fg::Clip& clip)
    {
        clip.addFrameScript(1, [&clip] { clip.stop(); });
    }
};

void BM_TickScrolledScreen(benchmark::State& state)
{
    TempContent content("tick");
    write(
        content.dir / "library/List.json", R"({"kind": "clip", "placements": [)" + placements("Btn", 5, 1, 70) + "]}");
    std::string root = R"({"kind": "clip", "class": "ScrollingRoot", "placements": [)";
    root += R"({"name": "listA", "symbol": "List", "y": 100}, {"name": "listB", "symbol": "List", "y": 300},)";
    root += R"({"name": "listC", "symbol": "List", "y": 500},)" + placements("Box", 29, 1, 20) + "]}";
    write(content.dir / "library/Root.json", root);

    fg::Registry registry;
    registry.add<ScrollingRoot>("ScrollingRoot");
    Running run(content.dir, registry, state);
    if (!run.stage) {
        return;
    }
    fg::Stage& stage = *run.stage;
    stage.pointerDown(240, 330); // hold listB so its target follows the pointer
    for (int i = 0; i < 10; ++i) {
        stage.tick();
    }
    const long before = gAllocations.load();
    for (auto _ : state) {
        stage.tick();
    }
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickScrolledScreen);

void BM_ArrivalReplacesPage(benchmark::State& state)
{
    TempContent content("arrival");
    write(content.dir / "library/Page.json",
        R"({"kind": "clip", "placements": [)" + placements("Btn", 20, 1, 30) + "," + placements("Box", 20, 1, 30) +
            "]}");
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "StoppedRoot", "frames": 2, "placements": [)"
        R"({"name": "pageA", "symbol": "Page", "frames": 1}, {"name": "pageB", "symbol": "Page", "frames": 2}]})");
    fg::Registry registry;
    registry.add<StoppedRoot>("StoppedRoot");
    Running run(content.dir, registry, state);
    if (!run.stage) {
        return;
    }
    fg::Stage& stage = *run.stage;
    int frame = 1;
    for (auto _ : state) {
        frame = 3 - frame;
        stage.root().gotoAndStop(frame);
    }
}
BENCHMARK(BM_ArrivalReplacesPage);

void BM_LoadMegabyteLibrary(benchmark::State& state)
{
    TempContent content("load");
    std::size_t bytes = 0;
    std::string rootPlacements;
    for (int i = 0; bytes < 1024 * 1024; ++i) {
        const std::string name = "Clip" + std::to_string(i);
        std::string text = R"({"kind": "clip", "frames": 4, "labels": {"One": 1, "Two": 2}, "placements": [)";
        text += placements("Btn", 12, 4, 40) + "," + placements("Caption", 12, 2, 40) + "]}";
        write(content.dir / ("library/" + name + ".json"), text);
        bytes += text.size();
        rootPlacements += (rootPlacements.empty() ? "" : ",") + std::string(R"({"symbol": ")") + name + "\"}";
    }
    write(content.dir / "library/Root.json", R"({"kind": "clip", "placements": [)" + rootPlacements + "]}");
    fg::NeedsTable needs;
    for (auto _ : state) {
        auto loaded = fg::loadContent(content.dir, needs);
        benchmark::DoNotOptimize(loaded.library);
        if (!loaded.library) {
            state.SkipWithError(loaded.problems.front().line().c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadMegabyteLibrary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
