// What texts cost the window: the first draw of a species page's Description tab, and a tour of
// every screen and tab, drawn with SDL's software renderer into a 480 x 800 picture in memory so
// that it runs without a display. The tour reports the bytes the text cache holds at its end and
// the slowest first draw of a screen's texts.
#include "app/app.hpp"
#include "platform/headless/driver.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/renderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

const fg::Registry& registry()
{
    static const fg::Registry r = [] {
        fg::Registry reg;
        fg::registerApp(reg);
        return reg;
    }();
    return r;
}

std::shared_ptr<const fg::Library> library()
{
    static const std::shared_ptr<const fg::Library> lib = fg::loadContent(FG_CONTENT_DIR, registry().needs()).library;
    return lib;
}

// The app on a stage, and a software renderer drawing it into a picture of the stage's size times
// a scale.
class Scene {
public:
    explicit Scene(double scale = 1)
        : stage_(library(), registry(), {mixer_, browser_, exit_})
        , driver_(stage_, mixer_, browser_, exit_)
    {
        stage_.start();
        const auto w = static_cast<int>(stage_.width() * scale);
        const auto h = static_cast<int>(stage_.height() * scale);
        target_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        renderer_ = std::make_unique<fg::SdlRenderer>(sdl_);
        renderer_->setViewport(fg::Viewport::fit(stage_.width(), stage_.height(), w, h));
    }
    ~Scene()
    {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    bool run(const std::string& commands)
    {
        std::istringstream in(commands);
        std::ostringstream out;
        std::string line;
        bool ok = true;
        while (std::getline(in, line)) {
            ok = driver_.execute(line, out) && out.str().find("error") == std::string::npos && ok;
        }
        return ok;
    }

    // Draws what the stage shows, or only its texts; returns the microseconds it took.
    double draw(bool textsOnly)
    {
        fg::collectDrawList(stage_, items_);
        if (textsOnly) {
            std::erase_if(items_, [](const fg::DrawItem& i) { return i.symbol->kind() != fg::SymbolKind::Text; });
        }
        const auto start = std::chrono::steady_clock::now();
        renderer_->draw(items_, library()->stage().background);
        SDL_RenderFlush(sdl_);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }

    fg::Stage& stage() { return stage_; }
    fg::SdlRenderer& renderer() { return *renderer_; }

private:
    fg::RecordingMixer mixer_;
    fg::RecordingBrowser browser_;
    fg::Exit exit_;
    fg::Stage stage_;
    fg::Driver driver_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<fg::SdlRenderer> renderer_;
    std::vector<fg::DrawItem> items_;
};

constexpr const char* kToCoyote = "tick 30\nclick //GoToID\nclick //GoToMammal\nclick //GTCarnivoreMnu\n"
                                  "click //CoyoteChoiceBtn\n";

// The frame that first shows the Description tab, after the page's overview was drawn; arg 1
// draws only the texts of that frame.
void BM_FirstDrawOfADescriptionTab(benchmark::State& state)
{
    const bool textsOnly = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        if (!scene->run(kToCoyote)) {
            state.SkipWithError("cannot reach the coyote's page");
            return;
        }
        scene->draw(textsOnly);
        scene->run("click //CoyoteDesc\n");
        state.ResumeTiming();
        state.SetIterationTime(scene->draw(textsOnly) / 1e6);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstDrawOfADescriptionTab)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame of the riparian panel's paragraphs once its glyphs are in the atlas: what every frame
// of a drag over a page of text costs. Arg 1 draws only its texts.
void BM_DrawAPanelOfParagraphs(benchmark::State& state)
{
    const bool textsOnly = state.range(0) == 1;
    Scene scene;
    if (!scene.run("tick 30\nclick //GoToID\nclick //GoToRiparian\nclick //AboutRiparianPull\ntick 20\n")) {
        state.SkipWithError("cannot open the riparian panel");
        return;
    }
    scene.draw(textsOnly);
    for (auto _ : state) {
        state.SetIterationTime(scene.draw(textsOnly) / 1e6);
    }
}
BENCHMARK(BM_DrawAPanelOfParagraphs)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every screen of the root, and on each the Description and Status tabs where it has them, in a
// window of the stage's size times the argument in hundredths: the slowest first draw of a
// screen's texts, and what the text cache holds at the end.
void BM_TourOfEveryScreen(benchmark::State& state)
{
    const fg::Symbol& root = library()->root();
    for (auto _ : state) {
        Scene scene(static_cast<double>(state.range(0)) / 100);
        double worst = 0;
        int frames = 0;
        for (int frame = 1; frame <= root.clip().frames; ++frame) {
            if (root.clip().frameLabel(frame).empty()) {
                continue;
            }
            scene.stage().root().gotoAndStop(frame);
            scene.stage().tick();
            worst = std::max(worst, scene.draw(true));
            ++frames;
            for (const char* tab : {"click //CoyoteDesc\ntick\n", "click //CoyoteStatus\ntick\n"}) {
                if (scene.run(tab)) {
                    worst = std::max(worst, scene.draw(true));
                    ++frames;
                }
            }
        }
        state.counters["screens_and_tabs"] = frames;
        state.counters["worst_text_draw_ms"] = worst / 1000;
        state.counters["atlas_rows"] = scene.renderer().glyphAtlas().rowsUsed();
        state.counters["atlas_resets"] = scene.renderer().glyphAtlas().resets();
        state.counters["text_cache_MB"] = static_cast<double>(scene.renderer().textBytes()) / (1 << 20);
    }
}
BENCHMARK(BM_TourOfEveryScreen)->Arg(100)->Arg(135)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (SDL_Init(0) != 0) {
        std::cerr << "text_draw_bench: " << SDL_GetError() << '\n';
        return 1;
    }
    if (!library()) {
        std::cerr << "text_draw_bench: the content does not load\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
