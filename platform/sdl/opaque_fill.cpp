/*
 * Paints opaque boxes by writing an SDL surface's pixels directly or, when no usable surface is at
 * hand, through the renderer's own fill. startFrame() picks the surface and fill() and rows()
 * follow that choice until its next call, so it has to run before a frame's first box. Direct
 * writes bypass the renderer's queue, which is why both flush it first to keep the painting order.
 */
#include "platform/sdl/opaque_fill.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fg {

namespace {

constexpr std::uintptr_t kCacheLine = 64;

// Fills a run of 32-bit pixels: whole cache lines are streamed to memory, the pixels before the
// first and after the last are stored as usual.
void fillRow(Uint32* p, int n, Uint32 colour)
{
    Uint32* const end = p + n;
#if defined(__SSE2__)
    // Stepping to a 64-byte boundary also gives the streamed stores the 16-byte alignment they
    // require. A row that starts 40 bytes into a line stores 6 pixels here.
    while (p < end && (reinterpret_cast<std::uintptr_t>(p) & (kCacheLine - 1)) != 0) {
        *p++ = colour;
    }
    const __m128i v = _mm_set1_epi32(static_cast<int>(colour));
    // Four 16-byte stores make one cache line of 16 pixels. With 37 pixels left, two rounds stream
    // 32 and std::fill stores the last 5.
    for (; end - p >= 16; p += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(p), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 4), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 8), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 12), v);
    }
#endif
    std::fill(p, end, colour);
}

} // namespace

bool drawsIntoWindowPixels(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
        std::strcmp(info.name, "software") == 0;
}

OpaqueFill::OpaqueFill(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer)
    , target_(target)
{
    if (target == nullptr && drawsIntoWindowPixels(renderer)) {
        window_ = SDL_RenderGetWindow(renderer);
    }
}

void OpaqueFill::startFrame()
{
    surface_ = target_ != nullptr ? target_ : (window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr);
    // Direct writing handles only 4-byte pixels that need no SDL_LockSurface; with any other
    // surface fill() goes through the renderer.
    if (surface_ != nullptr && (surface_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface_))) {
        surface_ = nullptr;
    }
}

void OpaqueFill::fill(const PixelRect& r, Colour c)
{
    if (r.w <= 0 || r.h <= 0) {
        return;
    }
    if (surface_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    const PixelRect in = intersect(r, {0, 0, surface_->w, surface_->h});
    if (in.w <= 0 || in.h <= 0) {
        return;
    }
    // Whatever the renderer still holds is drawn first, so that it lies under the fill.
    SDL_RenderFlush(renderer_);
    const Uint32 colour = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, 255);
    // The pitch counts bytes and may exceed four times the width, so rows are stepped on a byte
    // pointer and x is added in pixels afterwards.
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(in.y) * surface_->pitch;
    for (int y = 0; y < in.h; ++y, row += surface_->pitch) {
        fillRow(reinterpret_cast<Uint32*>(row) + in.x, in.w, colour);
    }
#if defined(__SSE2__)
    // Streamed stores are seen by every later draw and by the display only after a fence.
    _mm_sfence();
#endif
}

void OpaqueFill::rows(const PixelRect& r, const std::uint32_t* argb)
{
    const PixelRect in = surface_ != nullptr ? intersect(r, {0, 0, surface_->w, surface_->h}) : PixelRect{};
    if (in.w <= 0 || in.h <= 0) {
        return;
    }
    SDL_RenderFlush(renderer_);
    row_.resize(static_cast<std::size_t>(in.w));
    for (int i = 0; i < in.w; ++i) {
        // argb[0] belongs to r.x, so a cut on the left skips entries: with r.x = -3 and in.x = 0
        // reading starts at argb[3].
        const std::uint32_t p = argb[in.x - r.x + i];
        row_[static_cast<std::size_t>(i)] = SDL_MapRGBA(
            surface_->format, static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255);
    }
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(in.y) * surface_->pitch;
    for (int y = 0; y < in.h; ++y, row += surface_->pitch) {
        std::memcpy(reinterpret_cast<Uint32*>(row) + in.x, row_.data(), row_.size() * sizeof(Uint32));
    }
}

} // namespace fg
