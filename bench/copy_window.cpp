// The floor of drawing a frame in the window: one texture as large as the window copied over all
// of it and presented, as often as it goes, set up as the app sets itself up (SDL's software
// renderer straight into the window, a window of the size the app opens at). Prints the median
// and the slowest of FRAMES frames (default 300), the first included, which bench/window_memory.sh
// and bench/first_frame.sh hold the app's frames against. It links SDL alone.
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (frames < 1 || frames > 100000) {
        std::fprintf(stderr, "copy_window: FRAMES is a number from 1 to 100000\n");
        return 1;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "copy_window: %s\n", SDL_GetError());
        return 1;
    }
    fg::PixelRect size{0, 0, 480, 800};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = fg::initialWindowSize(480, 800, usable.w, usable.h);
    }
    SDL_Window* window = SDL_CreateWindow("copy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    if (renderer != nullptr && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    }
    if (texture == nullptr) {
        std::fprintf(stderr, "copy_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xff204060U);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    std::vector<double> micros;
    for (long i = 0; i < frames; ++i) {
        SDL_PumpEvents();
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double worst = *std::max_element(micros.begin(), micros.end());
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    std::printf("copy and present %d x %d: median %.2f ms, worst %.2f ms\n", w, h, micros[micros.size() / 2] / 1000,
        worst / 1000);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
