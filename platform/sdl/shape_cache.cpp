#include "platform/sdl/shape_cache.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace fg {

namespace {

// The pieces are a few kilobytes each; this only bounds a content with very many looks.
constexpr std::size_t kBudgetBytes = std::size_t{4} << 20;

// Signed distance from a pixel centre to the edge of a rounded box (negative inside). Away from
// the corners the nearest edge is a straight one.
double roundedBoxDistance(double x, double y, double w, double h, double radius)
{
    const double dx = std::min(x, w - x);
    const double dy = std::min(y, h - y);
    if (dx >= radius || dy >= radius) {
        return -std::min(dx, dy);
    }
    const double cx = radius - dx;
    const double cy = radius - dy;
    return std::sqrt(cx * cx + cy * cy) - radius;
}

// A colour channel from 0 to 255, rounded; the values are never negative.
std::uint32_t channel(double v)
{
    return static_cast<std::uint32_t>(std::lround(v));
}

std::uint32_t packed(Colour c)
{
    return std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a;
}

// One run of pixels along an axis: where it comes from in the piece and where it goes on the box.
struct Span {
    int src = 0, srcLen = 0;
    int dst = 0, dstLen = 0;
    bool stretched = false; // the middle, repeated from its one source pixel
};

// The spans of one axis: both ends as painted around a stretched middle, or the whole as painted.
int spansOf(int size, int edge, bool sliced, Span out[3])
{
    if (!sliced) {
        out[0] = {0, size, 0, size, false};
        return 1;
    }
    out[0] = {0, edge, 0, edge, false};
    out[1] = {edge, 1, edge, size - 2 * edge, true};
    out[2] = {edge + 1, edge, size - edge, edge, false};
    return 3;
}

// Cuts a span to the window pixels [lo, hi) and makes its destination absolute; false when nothing
// is left. Cutting a stretched middle keeps its one source pixel.
bool cut(Span& s, int origin, int lo, int hi)
{
    const int from = std::max(origin + s.dst, lo);
    const int to = std::min(origin + s.dst + s.dstLen, hi);
    if (to <= from) {
        return false;
    }
    if (!s.stretched) {
        s.src += from - (origin + s.dst);
        s.srcLen = to - from;
    }
    s.dst = from;
    s.dstLen = to - from;
    return true;
}

} // namespace

SDL_Surface* paintRoundedBox(int w, int h, RoundedBoxLook look)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) {
        return nullptr;
    }
    const double radius = std::min({look.radius, w / 2.0, h / 2.0});
    const Colour fill = look.fill;
    const Colour line = look.line;
    const double fa = fill.a / 255.0;
    const double la = look.lineWidth > 0 ? line.a / 255.0 : 0.0;
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(
            static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(j) * s->pitch);
        for (int i = 0; i < w; ++i) {
            const double d = roundedBoxDistance(i + 0.5, j + 0.5, w, h, radius);
            const double outer = std::clamp(0.5 - d, 0.0, 1.0);
            const double inner = std::clamp(0.5 - (d + look.lineWidth), 0.0, 1.0);
            const double fillA = fa * outer;
            const double lineA = la * (outer - inner);
            const double a = lineA + fillA * (1 - lineA);
            if (a <= 0) {
                row[i] = 0;
                continue;
            }
            auto mix = [&](std::uint8_t l, std::uint8_t f) {
                return channel((l * lineA + f * fillA * (1 - lineA)) / a);
            };
            row[i] =
                channel(a * 255) << 24 | mix(line.r, fill.r) << 16 | mix(line.g, fill.g) << 8 | mix(line.b, fill.b);
        }
    }
    return s;
}

std::size_t RoundedBoxes::KeyHash::operator()(const Key& k) const
{
    std::uint64_t h = std::bit_cast<std::uint64_t>(k.look.radius);
    for (std::uint64_t v : {std::bit_cast<std::uint64_t>(k.look.lineWidth), std::uint64_t{packed(k.look.fill)},
             std::uint64_t{packed(k.look.line)},
             static_cast<std::uint64_t>(k.w) << 32 | static_cast<std::uint32_t>(k.h)}) {
        h = (h ^ v) * 0x100000001b3ULL + (h >> 29);
    }
    return static_cast<std::size_t>(h);
}

RoundedBoxes::~RoundedBoxes()
{
    clear();
}

void RoundedBoxes::clear()
{
    for (auto& [key, texture] : pieces_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    pieces_.clear();
    bytes_ = 0;
}

SDL_Texture* RoundedBoxes::piece(const Key& key)
{
    auto it = pieces_.find(key);
    if (it != pieces_.end()) {
        return it->second;
    }
    const std::size_t size = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h) * 4;
    if (bytes_ + size > kBudgetBytes) {
        clear();
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* s = paintRoundedBox(key.w, key.h, key.look)) {
        texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // A stretched edge repeats its pixel exactly, whatever scaling the renderer was told to use.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            bytes_ += size;
        }
    }
    return pieces_.emplace(key, texture).first->second;
}

void RoundedBoxes::draw(const PixelRect& box, RoundedBoxLook look, const PixelRect& clip)
{
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    look.radius = std::min({look.radius, box.w / 2.0, box.h / 2.0});
    // Pixels this far from every edge or further are the plain fill; the rows and columns just inside
    // that line repeat along the box.
    const int edge = std::max(0, static_cast<int>(std::ceil(std::max(look.radius, look.lineWidth + 0.5) - 0.5)));
    const int span = 2 * edge + 1;
    const bool slicedX = box.w > span;
    const bool slicedY = box.h > span;
    Span xs[3], ys[3];
    const int nx = spansOf(box.w, edge, slicedX, xs);
    const int ny = spansOf(box.h, edge, slicedY, ys);
    SDL_Texture* texture = nullptr;
    for (int j = 0; j < ny; ++j) {
        Span y = ys[j];
        if (!cut(y, box.y, clip.y, clip.y + clip.h)) {
            continue;
        }
        for (int i = 0; i < nx; ++i) {
            Span x = xs[i];
            if (!cut(x, box.x, clip.x, clip.x + clip.w)) {
                continue;
            }
            const SDL_Rect dst{x.dst, y.dst, x.dstLen, y.dstLen};
            if (x.stretched && y.stretched) {
                if (look.fill.a > 0) {
                    SDL_SetRenderDrawBlendMode(
                        renderer_, look.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, look.fill.r, look.fill.g, look.fill.b, look.fill.a);
                    SDL_RenderFillRect(renderer_, &dst);
                }
                continue;
            }
            if (texture == nullptr) {
                texture = piece({look, slicedX ? span : box.w, slicedY ? span : box.h});
                if (texture == nullptr) {
                    return;
                }
            }
            const SDL_Rect src{x.src, y.src, x.srcLen, y.srcLen};
            SDL_RenderCopy(renderer_, texture, &src, &dst);
        }
    }
}

} // namespace fg
