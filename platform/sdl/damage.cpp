#include "platform/sdl/damage.hpp"

#include <algorithm>

namespace fg {

namespace {

// Past this many cells the frames' middles are not matched up but taken as changed throughout.
constexpr std::size_t kMaxTable = std::size_t{1} << 20;
// Past this many changed graphics, the damage is the one rectangle around them all.
constexpr std::size_t kMaxGathered = 64;
// Each rectangle costs a pass over the frame and a call for each graphic it meets, so a few do.
constexpr std::size_t kMaxRects = 4;
// Two rectangles become one when that paints no more than this many pixels besides theirs.
constexpr long long kMergeSlack = 4096;

// Two graphics that paint the same pixels wherever they are seen. What covers them may differ:
// where it does, it is a graphic of one frame alone, and its reach is painted again.
bool samePaint(const PixelItem& a, const PixelItem& b)
{
    return a.symbol == b.symbol && a.box == b.box && a.mask == b.mask;
}

long long area(const PixelRect& r)
{
    return static_cast<long long>(r.w) * r.h;
}

PixelRect unite(const PixelRect& a, const PixelRect& b)
{
    const int l = std::min(a.x, b.x);
    const int t = std::min(a.y, b.y);
    return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
}

// The pixels that painting two rectangles as one adds to painting them apart.
long long mergeCost(const PixelRect& a, const PixelRect& b)
{
    return area(unite(a, b)) - area(a) - area(b) + area(intersect(a, b));
}

} // namespace

void Damage::between(const PixelFrame& before, const PixelFrame& after, const PixelRect& area)
{
    rects_.clear();
    area_ = area;
    const std::vector<PixelItem>& a = before.items;
    const std::vector<PixelItem>& b = after.items;
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && samePaint(a[head], b[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (
        tail < a.size() - head && tail < b.size() - head && samePaint(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) {
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    std::size_t i = 0, j = 0;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxTable) {
        // The longest run of graphics the middles share in order, from each pair of places on.
        const std::size_t cols = m + 1;
        table_.assign((n + 1) * cols, 0);
        auto at = [&](std::size_t p, std::size_t q) -> std::uint16_t& { return table_[p * cols + q]; };
        for (std::size_t p = n; p-- > 0;) {
            for (std::size_t q = m; q-- > 0;) {
                at(p, q) = samePaint(a[head + p], b[head + q]) ? static_cast<std::uint16_t>(at(p + 1, q + 1) + 1)
                                                               : std::max(at(p + 1, q), at(p, q + 1));
            }
        }
        while (i < n && j < m) {
            if (samePaint(a[head + i], b[head + j])) {
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                add(a[head + i++].reach);
            } else {
                add(b[head + j++].reach);
            }
        }
    }
    for (; i < n; ++i) {
        add(a[head + i].reach);
    }
    for (; j < m; ++j) {
        add(b[head + j].reach);
    }
    merge();
    takeWholePictures(after);
}

void Damage::add(const PixelRect& r)
{
    const PixelRect in = intersect(r, area_);
    if (in.w <= 0 || in.h <= 0) {
        return;
    }
    if (rects_.size() < kMaxGathered) {
        rects_.push_back(in);
        return;
    }
    PixelRect all = in;
    for (const PixelRect& g : rects_) {
        all = unite(all, g);
    }
    rects_.assign(1, all);
}

void Damage::merge()
{
    // Rectangles that overlap, or lie so close that one pass paints little more, become one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t p = 0; p < rects_.size() && !merged; ++p) {
            for (std::size_t q = p + 1; q < rects_.size() && !merged; ++q) {
                if (overlaps(rects_[p], rects_[q]) || mergeCost(rects_[p], rects_[q]) <= kMergeSlack) {
                    rects_[p] = unite(rects_[p], rects_[q]);
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(q));
                    merged = true;
                }
            }
        }
    }
    while (rects_.size() > kMaxRects) {
        std::size_t bestP = 0, bestQ = 1;
        long long best = mergeCost(rects_[0], rects_[1]);
        for (std::size_t p = 0; p < rects_.size(); ++p) {
            for (std::size_t q = p + 1; q < rects_.size(); ++q) {
                const long long cost = mergeCost(rects_[p], rects_[q]);
                if (cost < best) {
                    best = cost;
                    bestP = p;
                    bestQ = q;
                }
            }
        }
        rects_[bestP] = unite(rects_[bestP], rects_[bestQ]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestQ));
    }
}

void Damage::takeWholePictures(const PixelFrame& after)
{
    // Each pass only grows rectangles, up to the stage, so the passes end.
    for (bool grown = true; grown;) {
        grown = false;
        for (const PixelItem& item : after.items) {
            if (!item.wholeOnly) {
                continue;
            }
            for (PixelRect& r : rects_) {
                if (overlaps(r, item.reach) && intersect(r, item.reach) != item.reach) {
                    r = unite(r, item.reach);
                    grown = true;
                }
            }
        }
        if (grown) {
            merge();
        }
    }
}

} // namespace fg
