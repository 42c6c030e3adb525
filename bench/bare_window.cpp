// The least an SDL program does to show one frame, set up as the app sets itself up: SDL's
// software renderer drawing straight into the window, video alone, a window of the size the app
// opens at, one cleared frame presented, then quit. bench/window_startup.sh holds the app's
// start-up against it. With `--wait` it then waits for events, redrawing nothing, until it is
// closed: bench/idle_cpu.sh holds the app's idle against that. It links SDL alone.
#include "platform/sdl/viewport.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    fg::PixelRect size{0, 0, 480, 800};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = fg::initialWindowSize(480, 800, usable.w, usable.h);
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (argc > 1 && std::strcmp(argv[1], "--wait") == 0) {
        SDL_Event event;
        while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) { }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
