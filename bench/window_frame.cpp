// Drawing one frame of a busy screen of the app's content with SDL's software renderer, into a
// 480 x 800 picture in memory, so that it runs without a display. The target is 2 ms a frame.
#include "app/app.hpp"
#include "platform/headless/driver.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/renderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

// The carnivore list: a title bar over a list of captioned, rounded buttons.
constexpr const char* kToBusyScreen = "click //GoToID\nclick //GoToMammal\nclick //GTCarnivoreMnu\n";

void BM_DrawBusyScreen(benchmark::State& state)
{
    fg::Registry registry;
    fg::registerApp(registry);
    auto loaded = fg::loadContent(FG_CONTENT_DIR, registry.needs());
    if (!loaded.problems.empty()) {
        state.SkipWithError(loaded.problems.front().line().c_str());
        return;
    }
    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    fg::Stage stage(loaded.library, registry, {mixer, browser, exit});
    stage.start();
    fg::Driver driver(stage, mixer, browser, exit);
    std::istringstream script(kToBusyScreen);
    std::ostringstream out;
    if (driver.run(script, out) != 0) {
        state.SkipWithError(("cannot reach the screen: " + out.str()).c_str());
        return;
    }

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, stage.width(), stage.height(), 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
        fg::SdlRenderer renderer(sdl);
        renderer.setViewport(fg::Viewport::fit(stage.width(), stage.height(), stage.width(), stage.height()));
        std::vector<fg::DrawItem> items;
        for (auto _ : state) {
            fg::collectDrawList(stage, items);
            renderer.draw(items, loaded.library->stage().background);
            SDL_RenderFlush(sdl);
            benchmark::DoNotOptimize(target->pixels);
        }
        state.counters["items"] = static_cast<double>(items.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (SDL_Init(0) != 0) {
        std::cerr << "window_frame_bench: " << SDL_GetError() << '\n';
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
