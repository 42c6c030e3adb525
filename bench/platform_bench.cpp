// The platform's hot paths: ticks, arrivals and loading a large library, at the shipped sizes and larger.
#include "common/drag_scroller.hpp"
#include "platform/content/library.hpp"
#include "platform/display/stage.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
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

// Placements of one symbol stacked downwards; frames is a frame number or a [first, last] span.
std::string placements(const std::string& symbol, int count, const std::string& frames, double step)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += (out.empty() ? "" : ",") + std::string(R"({"symbol": ")") + symbol + R"(", "frames": )" + frames +
            R"(, "y": )" + std::to_string(i * step) + "}";
    }
    return out;
}

std::string placements(const std::string& symbol, int count, int frames, double step)
{
    return placements(symbol, count, std::to_string(frames), step);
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

const fg::Registry& stoppedRootRegistry()
{
    static const fg::Registry registry = [] {
        fg::Registry r;
        r.add<StoppedRoot>("StoppedRoot");
        return r;
    }();
    return registry;
}

// The root swaps two copies of the content's Page: each arrival removes one and builds the other.
void swapPages(benchmark::State& state, const TempContent& content)
{
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "StoppedRoot", "frames": 2, "placements": [)"
        R"({"name": "pageA", "symbol": "Page", "frames": 1}, {"name": "pageB", "symbol": "Page", "frames": 2}]})");
    Running run(content.dir, stoppedRootRegistry(), state);
    if (!run.stage) {
        return;
    }
    int frame = 1;
    for (auto _ : state) {
        frame = 3 - frame;
        run.stage->root().gotoAndStop(frame);
    }
}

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
    swapPages(state, content);
}
BENCHMARK(BM_ArrivalReplacesPage);

// Generated contents at 1, 10 and 100 times the shipped sizes: the bird menu's list (a backdrop and
// thirteen buttons) and a page of thirteen objects. What an arrival or a tick costs should follow what
// it builds, removes or moves, not how many objects stand still beside it.
constexpr int kListButtons = 13;

std::string longList(int scale)
{
    return R"({"kind": "clip", "placements": [{"symbol": "Box"},)" + placements("Btn", kListButtons * scale, 1, 70) +
        "]}";
}

// Per unit: a heading, a backdrop, four tab buttons, two captions and a panel clip holding a backdrop and
// three captions.
std::string largePage(TempContent& content, int scale)
{
    write(content.dir / "library/Panel.json",
        R"({"kind": "clip", "placements": [{"symbol": "Box"},)" + placements("Caption", 3, 1, 30) + "]}");
    std::string page;
    for (int i = 0; i < scale; ++i) {
        page += (page.empty() ? "" : ",") + placements("Caption", 1, 1, 0) + "," + placements("Box", 1, 1, 0) + "," +
            placements("Btn", 4, 1, 60) + "," + placements("Caption", 2, 1, 30) + "," + placements("Panel", 1, 1, 0);
    }
    return R"({"kind": "clip", "placements": [)" + page + "]}";
}

class ScrollingList final : public fg::Behaviour {
public:
    explicit ScrollingList(fg::Clip& clip)
    {
        clip.addFrameScript(1, [this, &clip] {
            clip.stop();
            scroller_.setUp(clip, *clip.child("list"), 6, 0, -100000);
        });
    }

private:
    fg::DragScroller scroller_;
};

// One frame on a held, scrolled list: the scroller's tick is all the work there is.
void BM_TickOnLongList(benchmark::State& state)
{
    TempContent content("long-list");
    write(content.dir / "library/List.json", longList(static_cast<int>(state.range(0))));
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "ScrollingList", "placements": [{"name": "list", "symbol": "List"}]})");
    fg::Registry registry;
    registry.add<ScrollingList>("ScrollingList");
    Running run(content.dir, registry, state);
    if (!run.stage) {
        return;
    }
    fg::Stage& stage = *run.stage;
    stage.pointerDown(240, 30);
    for (int i = 0; i < 10; ++i) {
        stage.tick();
    }
    for (auto _ : state) {
        stage.tick();
    }
}
BENCHMARK(BM_TickOnLongList)->Arg(1)->Arg(10)->Arg(100);

// One frame of a playing two-frame list whose buttons stay on both frames: it moves on, nothing changes.
void BM_TickAdvancesLongList(benchmark::State& state)
{
    TempContent content("playing-list");
    const std::string list = R"({"kind": "clip", "frames": 2, "placements": [{"symbol": "Box"},)" +
        placements("Btn", kListButtons * static_cast<int>(state.range(0)), "[1, 2]", 70) + "]}";
    write(content.dir / "library/List.json", list);
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "StoppedRoot", "placements": [{"name": "list", "symbol": "List"}]})");
    Running run(content.dir, stoppedRootRegistry(), state);
    if (!run.stage) {
        return;
    }
    for (auto _ : state) {
        run.stage->tick();
    }
}
BENCHMARK(BM_TickAdvancesLongList)->Arg(1)->Arg(10)->Arg(100);

// The root arrives on the page's frame from an empty one; only the arrival is timed.
void BM_ArrivalBuildsLargePage(benchmark::State& state)
{
    TempContent content("large-page");
    write(content.dir / "library/Page.json", largePage(content, static_cast<int>(state.range(0))));
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "StoppedRoot", "frames": 2, "placements": [)"
        R"({"name": "page", "symbol": "Page", "frames": 2}]})");
    Running run(content.dir, stoppedRootRegistry(), state);
    if (!run.stage) {
        return;
    }
    fg::Clip& root = run.stage->root();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        root.gotoAndStop(2);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        root.gotoAndStop(1);
    }
}
BENCHMARK(BM_ArrivalBuildsLargePage)->Arg(1)->Arg(10)->Arg(100)->UseManualTime();

// The root swaps one page for another: each arrival removes one page and builds the other.
void BM_ArrivalReplacesLargePage(benchmark::State& state)
{
    TempContent content("replaced-page");
    write(content.dir / "library/Page.json", largePage(content, static_cast<int>(state.range(0))));
    swapPages(state, content);
}
BENCHMARK(BM_ArrivalReplacesLargePage)->Arg(1)->Arg(10)->Arg(100);

// A two-frame page whose objects all stay but one, in the middle, shown on frame 2 only: each arrival
// adds or removes that one object, whatever stands beside it.
void BM_ArrivalChangesOneOfLargePage(benchmark::State& state)
{
    TempContent content("one-change");
    const int scale = static_cast<int>(state.range(0));
    std::string page = largePage(content, scale);
    page.replace(page.find(R"("placements": [)"), 0, R"("frames": 2, )");
    for (std::size_t at = 0; (at = page.find(R"("frames": 1,)", at)) != std::string::npos;) {
        page.replace(at, 12, R"("frames": [1, 2],)");
    }
    const auto middle = page.find(R"({"symbol": "Panel")", page.size() / 2);
    page.insert(middle, placements("Box", 1, 2, 0) + ",");
    write(content.dir / "library/Page.json", page);
    write(content.dir / "library/Root.json",
        R"({"kind": "clip", "class": "StoppedRoot", "placements": [{"name": "page", "symbol": "Page"}]})");
    Running run(content.dir, stoppedRootRegistry(), state);
    if (!run.stage) {
        return;
    }
    auto& clip = static_cast<fg::Clip&>(*run.stage->root().child("page"));
    int frame = 1;
    for (auto _ : state) {
        frame = 3 - frame;
        clip.gotoAndStop(frame);
    }
}
BENCHMARK(BM_ArrivalChangesOneOfLargePage)->Arg(1)->Arg(10)->Arg(100);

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
