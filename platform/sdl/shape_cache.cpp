#include "platform/sdl/shape_cache.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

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

// Pixels this far from every edge of a box or further are its plain fill, and the rows and columns
// just as far in repeat along it. The radius is the one cut to the box.
int plainFrom(const RoundedBoxLook& look)
{
    return std::max(0, static_cast<int>(std::ceil(std::max(look.radius, look.lineWidth + 0.5) - 0.5)));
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

// How long a piece's repeating middle is. Software renderers copy a piece at its own size much
// faster than they stretch it, so an edge is laid as tiles of this length rather than stretched.
constexpr int kTile = 64;

} // namespace

std::uint32_t roundedBoxPixel(int i, int j, int w, int h, const RoundedBoxLook& look)
{
    const double radius = std::min({look.radius, w / 2.0, h / 2.0});
    const Colour fill = look.fill;
    const Colour line = look.line;
    const double fa = fill.a / 255.0;
    const double la = look.lineWidth > 0 ? line.a / 255.0 : 0.0;
    const double d = roundedBoxDistance(i + 0.5, j + 0.5, w, h, radius);
    const double outer = std::clamp(0.5 - d, 0.0, 1.0);
    const double inner = std::clamp(0.5 - (d + look.lineWidth), 0.0, 1.0);
    const double fillA = fa * outer;
    const double lineA = la * (outer - inner);
    const double a = lineA + fillA * (1 - lineA);
    if (a <= 0) {
        return 0;
    }
    auto mix = [&](std::uint8_t l, std::uint8_t f) { return channel((l * lineA + f * fillA * (1 - lineA)) / a); };
    return channel(a * 255) << 24 | mix(line.r, fill.r) << 16 | mix(line.g, fill.g) << 8 | mix(line.b, fill.b);
}

SDL_Surface* paintRoundedBox(int w, int h, RoundedBoxLook look)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) {
        return nullptr;
    }
    look.radius = std::min({look.radius, w / 2.0, h / 2.0});
    const int edge = plainFrom(look);
    auto rowAt = [&](int j) {
        return reinterpret_cast<std::uint32_t*>(
            static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(j) * s->pitch);
    };
    // Between the edges every row repeats the first one past them, and within a row every pixel
    // repeats the first one past the edge: only the corners and one line along each edge are worked out.
    for (int j = 0; j < h; ++j) {
        std::uint32_t* row = rowAt(j);
        if (j > edge && j < h - edge) {
            std::copy_n(rowAt(edge), w, row);
            continue;
        }
        for (int i = 0; i < w; ++i) {
            row[i] = i > edge && i < w - edge ? row[edge] : roundedBoxPixel(i, j, w, h, look);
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
            bytes_ += size;
        }
    }
    return pieces_.emplace(key, texture).first->second;
}

// The spans of one axis: the whole axis as painted when the piece is as long as the box, else the
// start, tiles of the repeating middle, and the end. Only the tiles that reach [lo, hi) are kept.
void RoundedBoxes::spansOf(int size, int edge, int piece, int origin, int lo, int hi, std::vector<Span>& out)
{
    out.clear();
    if (piece == size) {
        out.push_back({0, 0, size, false});
    } else {
        out.push_back({0, 0, edge, false});
        const int first = std::max(edge, edge + (lo - origin - edge) / kTile * kTile);
        for (int at = first; at < size - edge && origin + at < hi; at += kTile) {
            out.push_back({edge, at, std::min(kTile, size - edge - at), true});
        }
        out.push_back({piece - edge, size - edge, edge, false});
    }
    // Cut each span to the clip; what is cut from its front is cut from its source too.
    std::size_t kept = 0;
    for (Span s : out) {
        const int from = std::max(origin + s.dst, lo);
        const int to = std::min(origin + s.dst + s.len, hi);
        if (to > from) {
            s.src += from - (origin + s.dst);
            s.dst = from;
            s.len = to - from;
            out[kept++] = s;
        }
    }
    out.resize(kept);
}

void RoundedBoxes::draw(const PixelRect& box, RoundedBoxLook look, const PixelRect& clip,
    const std::vector<PixelRect>* shown, std::size_t first, std::size_t count)
{
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    look.radius = std::min({look.radius, box.w / 2.0, box.h / 2.0});
    const int edge = plainFrom(look);
    const int pieceW = std::min(box.w, 2 * edge + kTile);
    const int pieceH = std::min(box.h, 2 * edge + kTile);
    spansOf(box.w, edge, pieceW, box.x, clip.x, clip.x + clip.w, xs_);
    spansOf(box.h, edge, pieceH, box.y, clip.y, clip.y + clip.h, ys_);
    if (xs_.empty() || ys_.empty()) {
        return;
    }
    // The middle of a box sliced both ways is one fill, cut to the clip.
    if (pieceW < box.w && pieceH < box.h && look.fill.a > 0) {
        const int l = std::max(box.x + edge, clip.x);
        const int t = std::max(box.y + edge, clip.y);
        const int r = std::min(box.x + box.w - edge, clip.x + clip.w);
        const int b = std::min(box.y + box.h - edge, clip.y + clip.h);
        if (r > l && b > t) {
            SDL_SetRenderDrawBlendMode(renderer_, look.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, look.fill.r, look.fill.g, look.fill.b, look.fill.a);
            const PixelRect middle{l, t, r - l, b - t};
            auto fillPart = [&](const PixelRect& part) {
                if (part.w > 0 && part.h > 0) {
                    if (fill_ != nullptr && look.fill.a == 255) {
                        fill_->fill(part, look.fill);
                    } else {
                        const SDL_Rect rect{part.x, part.y, part.w, part.h};
                        SDL_RenderFillRect(renderer_, &rect);
                    }
                    pixels_ += static_cast<std::uint64_t>(part.w) * static_cast<std::uint64_t>(part.h);
                }
            };
            if (shown == nullptr) {
                fillPart(middle);
            }
            for (std::size_t i = 0; shown != nullptr && i < count; ++i) {
                fillPart(intersect(middle, (*shown)[first + i]));
            }
        }
    }
    // Beside the corners an opaque box's rows run on unchanged along its top and bottom, and its
    // columns down its sides: written straight, they are fills and one row copied down.
    const bool bands = look.fill.a == 255 && fill_ != nullptr && fill_->direct();
    if (bands) {
        drawBands(look, pieceW, pieceH, edge);
    }
    SDL_Texture* texture = nullptr;
    for (const Span& y : ys_) {
        for (const Span& x : xs_) {
            if ((x.middle && y.middle) || (bands && x.middle != y.middle)) {
                continue;
            }
            if (texture == nullptr) {
                texture = piece({look, pieceW, pieceH});
                if (texture == nullptr) {
                    return;
                }
            }
            // Beside the corners an opaque box's pixels are all opaque, so its edges are copied as
            // they are, which is much faster than blending them.
            SDL_SetTextureBlendMode(
                texture, look.fill.a == 255 && (x.middle || y.middle) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_Rect src{x.src, y.src, x.len, y.len};
            const SDL_Rect dst{x.dst, y.dst, x.len, y.len};
            SDL_RenderCopy(renderer_, texture, &src, &dst);
            pixels_ += static_cast<std::uint64_t>(x.len) * static_cast<std::uint64_t>(y.len);
        }
    }
}

void RoundedBoxes::drawBands(const RoundedBoxLook& look, int pieceW, int pieceH, int edge)
{
    // The middle spans of an axis lie together, between its two ends.
    auto middleOf = [](const std::vector<Span>& spans, int& from, int& to) {
        from = 0;
        to = 0;
        for (const Span& s : spans) {
            if (s.middle) {
                from = to > from ? from : s.dst;
                to = s.dst + s.len;
            }
        }
        return to > from;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (middleOf(xs_, x0, x1)) {
        for (const Span& y : ys_) {
            for (int j = 0; !y.middle && j < y.len; ++j) {
                const std::uint32_t p = roundedBoxPixel(edge, y.src + j, pieceW, pieceH, look);
                fill_->fill({x0, y.dst + j, x1 - x0, 1},
                    {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p), 255});
                pixels_ += static_cast<std::uint64_t>(x1 - x0);
            }
        }
    }
    if (middleOf(ys_, y0, y1)) {
        for (const Span& x : xs_) {
            if (x.middle) {
                continue;
            }
            band_.resize(static_cast<std::size_t>(x.len));
            for (int i = 0; i < x.len; ++i) {
                band_[static_cast<std::size_t>(i)] = roundedBoxPixel(x.src + i, edge, pieceW, pieceH, look);
            }
            fill_->rows({x.dst, y0, x.len, y1 - y0}, band_.data());
            pixels_ += static_cast<std::uint64_t>(x.len) * static_cast<std::uint64_t>(y1 - y0);
        }
    }
}

} // namespace fg
