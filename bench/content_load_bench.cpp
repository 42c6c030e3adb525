// Loading the shipped content held against reading its files: the CPU of the whole load, every reading thread
// counted, against one thread that lists the folder and reads each file whole (bench/content_load.sh gives the
// ratio).
#include "app/app.hpp"
#include "platform/content/library.hpp"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Reads a file whole into `buffer`; the bytes read.
std::size_t readWhole(int dir, const char* name, std::string& buffer)
{
    const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::size_t total = 0;
    for (ssize_t n = 0; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return total;
}

void BM_ReadContentFiles(benchmark::State& state)
{
    std::string buffer(1 << 20, '\0');
    std::size_t files = 0;
    for (auto _ : state) {
        files = 0;
        const int root = ::open(FG_CONTENT_DIR, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        benchmark::DoNotOptimize(readWhole(root, "stage.json", buffer));
        const int library = ::openat(root, "library", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = ::fdopendir(library);
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_type == DT_REG) {
                benchmark::DoNotOptimize(readWhole(library, e->d_name, buffer));
                ++files;
            }
        }
        ::closedir(dir);
        ::close(root);
    }
    state.counters["files"] = static_cast<double>(files + 1);
}
BENCHMARK(BM_ReadContentFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LoadContent(benchmark::State& state)
{
    fg::Registry registry;
    fg::registerApp(registry);
    for (auto _ : state) {
        auto loaded = fg::loadContent(FG_CONTENT_DIR, registry.needs());
        if (!loaded.library) {
            state.SkipWithError(loaded.problems.front().line().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded.library);
        // The app keeps its library to the end: freeing it is no part of loading.
        state.PauseTiming();
        loaded = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
