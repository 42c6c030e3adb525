// The app's busiest menu: arriving on the bird class menu and one frame there.
#include "app/app.hpp"
#include "platform/content/library.hpp"
#include "platform/display/stage.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Holds what one run of the app needs. `stage` is declared last, so it is destroyed before the
// registry and services it was built with.
struct App {
    fg::Registry registry;
    std::shared_ptr<const fg::Library> library;
    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    std::unique_ptr<fg::Stage> stage;

    App()
    {
        // Registration comes first because `registry.needs()` is passed to the load below.
        fg::registerApp(registry);
        library = fg::loadContent(FG_CONTENT_DIR, registry.needs()).library;
        // When the load fails `stage` stays null, so each benchmark checks it before use.
        if (library) {
            stage = std::make_unique<fg::Stage>(library, registry, fg::Services{mixer, browser, exit});
            stage->start();
        }
    }
};

void BM_ArriveOnBirdMenu(benchmark::State& state)
{
    App app;
    if (!app.stage) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    fg::Clip& root = app.stage->root();
    for (auto _ : state) {
        // Leaving for another screen makes the next jump an arrival again; the clock starts
        // afterwards, so this step is not counted.
        root.gotoAndStop("FieldGuideMenu");
        const auto start = std::chrono::steady_clock::now();
        root.gotoAndStop("BirdMenuB");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ArriveOnBirdMenu)->UseManualTime();

void BM_TickOnBirdMenu(benchmark::State& state)
{
    App app;
    if (!app.stage) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    app.stage->root().gotoAndStop("FieldGuideMenu");
    app.stage->root().gotoAndStop("BirdMenuB");
    // The pointer is never released, so the timed ticks run with it held down, after forty untimed
    // ones.
    app.stage->pointerDown(240, 500);
    for (int i = 0; i < 40; ++i) {
        app.stage->tick();
    }
    for (auto _ : state) {
        app.stage->tick();
    }
}
BENCHMARK(BM_TickOnBirdMenu);

} // namespace

BENCHMARK_MAIN();
