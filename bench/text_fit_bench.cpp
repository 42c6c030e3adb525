// What measuring the texts adds to the load: opening the faces, and laying out every text of the
// shipped content to check that it fits its box and the shape it is written on.
#include "app/app.hpp"
#include "platform/text/text_fit.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenTheFonts(benchmark::State& state)
{
    for (auto _ : state) {
        fg::Fonts fonts;
        benchmark::DoNotOptimize(fonts.ok());
    }
}
BENCHMARK(BM_OpenTheFonts)->Unit(benchmark::kMicrosecond);

void BM_CheckEveryTextOfTheShippedContent(benchmark::State& state)
{
    fg::Registry registry;
    fg::registerApp(registry);
    const auto loaded = fg::loadContent(FG_CONTENT_DIR, registry.needs());
    if (!loaded.library) {
        state.SkipWithError(loaded.problems.front().line().c_str());
        return;
    }
    fg::Fonts fonts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fg::checkTextFit(*loaded.library, fonts));
    }
}
BENCHMARK(BM_CheckEveryTextOfTheShippedContent)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
