#include "platform/sdl/pixel_frame.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

namespace {

// A few of the largest opaque areas are enough: a screen is covered by a panel or two, a bar and
// the boxes of a list, and each graphic is held against every one of them.
constexpr std::size_t kMaxCovers = 32;
// A box painted around what covers it in more pieces than this is painted whole.
constexpr std::size_t kMaxPieces = 128;

bool empty(const PixelRect& r)
{
    return r.w <= 0 || r.h <= 0;
}

long long area(const PixelRect& r)
{
    return static_cast<long long>(r.w) * r.h;
}

bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
        outer.y + outer.h >= inner.y + inner.h;
}

// The opaque areas painted so far, from the top down.
class Covers {
public:
    explicit Covers(std::vector<PixelRect>& covers)
        : covers_(covers)
    {
        covers_.clear();
    }

    // What is left of a visible area once everything that covers it wholly, or across a whole side,
    // is taken away; empty when nothing of it shows.
    [[nodiscard]] PixelRect uncovered(PixelRect v) const
    {
        for (const PixelRect& c : covers_) {
            if (empty(v) || contains(c, v)) {
                return {};
            }
            const int r = v.x + v.w;
            const int b = v.y + v.h;
            if (c.x <= v.x && c.x + c.w >= r) {
                if (c.y <= v.y && c.y + c.h > v.y) {
                    v = {v.x, c.y + c.h, v.w, b - (c.y + c.h)};
                } else if (c.y + c.h >= b && c.y < b) {
                    v.h = c.y - v.y;
                }
            } else if (c.y <= v.y && c.y + c.h >= b) {
                if (c.x <= v.x && c.x + c.w > v.x) {
                    v = {c.x + c.w, v.y, r - (c.x + c.w), v.h};
                } else if (c.x + c.w >= r && c.x < r) {
                    v.w = c.x - v.x;
                }
            }
        }
        return empty(v) ? PixelRect{} : v;
    }

    // Appends to `out` the parts of a visible area that nothing covers, as rectangles; false, with
    // nothing appended, when that takes more than a handful.
    bool split(const PixelRect& v, std::vector<PixelRect>& out) const
    {
        const std::size_t start = out.size();
        out.push_back(v);
        for (const PixelRect& c : covers_) {
            for (std::size_t i = start; i < out.size();) {
                const PixelRect p = out[i];
                const PixelRect hit = intersect(p, c);
                if (empty(hit)) {
                    ++i;
                    continue;
                }
                // What is left of p around the covered part: the bands above and below it, and
                // the parts beside it between them.
                const PixelRect around[] = {{p.x, p.y, p.w, hit.y - p.y},
                    {p.x, hit.y + hit.h, p.w, p.y + p.h - (hit.y + hit.h)}, {p.x, hit.y, hit.x - p.x, hit.h},
                    {hit.x + hit.w, hit.y, p.x + p.w - (hit.x + hit.w), hit.h}};
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                for (const PixelRect& a : around) {
                    if (!empty(a)) {
                        out.push_back(a);
                    }
                }
                if (out.size() - start > kMaxPieces) {
                    out.resize(start);
                    return false;
                }
            }
        }
        return true;
    }

    void add(const PixelRect& c)
    {
        if (empty(c)) {
            return;
        }
        if (covers_.size() < kMaxCovers) {
            covers_.push_back(c);
            return;
        }
        auto smallest = std::min_element(
            covers_.begin(), covers_.end(), [](const PixelRect& a, const PixelRect& b) { return area(a) < area(b); });
        if (area(*smallest) < area(c)) {
            *smallest = c;
        }
    }

private:
    std::vector<PixelRect>& covers_;
};

// True for a shape that paints nothing at all.
bool blank(const ShapeDef& s)
{
    return s.fill.a == 0 && (s.lineWidth <= 0 || s.line.a == 0);
}

PixelRect boxOf(const DrawItem& item, const Viewport& v, const PictureLookup& pictures, PictureInfo& picture)
{
    switch (item.symbol->kind()) {
    case SymbolKind::Shape: {
        const ShapeDef& s = item.symbol->shape();
        if (s.corner > 0) {
            return {wholePixel(v.toPixelX(item.x)), wholePixel(v.toPixelY(item.y)),
                std::max(1, wholePixel(s.width * v.scale)), std::max(1, wholePixel(s.height * v.scale))};
        }
        return v.toPixels(Rect{item.x, item.y, s.width, s.height});
    }
    case SymbolKind::Image: {
        const ImageDef& s = item.symbol->image();
        picture = pictures(*item.symbol);
        // A box left at zero takes the picture's own size.
        return v.toPixels(Rect{item.x, item.y, s.width > 0 ? s.width : picture.w, s.height > 0 ? s.height : picture.h});
    }
    default: return {wholePixel(v.toPixelX(item.x)), wholePixel(v.toPixelY(item.y)), 0, 0};
    }
}

} // namespace

OpaqueParts opaqueParts(const Symbol& symbol, const PixelRect& box, double scale, bool opaquePicture)
{
    if (symbol.kind() == SymbolKind::Image) {
        return {opaquePicture ? box : PixelRect{}, {}};
    }
    if (symbol.kind() != SymbolKind::Shape || symbol.shape().fill.a != 255) {
        return {};
    }
    // An outline is painted over the fill, so whatever its own alpha the box stays opaque; a
    // rounded one is opaque everywhere but in the squares of its corners: a band across it between
    // the corners' rows, and one down it between their columns.
    const ShapeDef& s = symbol.shape();
    if (s.corner <= 0) {
        return {box, {}};
    }
    const int r = static_cast<int>(std::ceil(std::min({s.corner * scale, box.w / 2.0, box.h / 2.0})));
    return {{box.x, box.y + r, box.w, box.h - 2 * r}, {box.x + r, box.y, box.w - 2 * r, box.h}};
}

void placeFrame(
    const std::vector<DrawItem>& items, const Viewport& viewport, const PictureLookup& pictures, PixelFrame& out)
{
    out.items.clear();
    Covers covers(out.covers);
    std::vector<PixelRect>& pieces = out.itemPieces;
    pieces.clear();
    const PixelRect stage = viewport.stageArea();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const DrawItem& item = *it;
        if (item.symbol->kind() == SymbolKind::Shape && blank(item.symbol->shape())) {
            continue;
        }
        const PixelRect clip = intersect(viewport.toPixels(item.clip), stage);
        if (empty(clip)) {
            continue;
        }
        PictureInfo picture;
        const PixelRect box = boxOf(item, viewport, pictures, picture);
        // A text's ink is only known as it is drawn: its whole clip stands for it.
        const bool text = item.symbol->kind() == SymbolKind::Text;
        const PixelRect shown = covers.uncovered(text ? clip : intersect(box, clip));
        if (empty(shown)) {
            continue;
        }
        PixelItem placed{
            item.symbol, box, shown, clip, text ? clip : intersect(box, clip), 0, 0, item.x, item.y, item.clip};
        placed.wholeOnly = item.symbol->kind() == SymbolKind::Image && (box.w != picture.w || box.h != picture.h);
        if (item.symbol->kind() == SymbolKind::Shape) {
            const auto first = static_cast<std::uint32_t>(pieces.size());
            if (covers.split(shown, pieces)) {
                placed.firstPiece = first;
                placed.pieces = static_cast<std::uint32_t>(pieces.size()) - first;
                // Wholly covered but for its outline's pixels: one empty piece keeps it from being painted whole.
                if (placed.pieces == 0) {
                    pieces.push_back({});
                    placed.pieces = 1;
                }
            }
        }
        out.items.push_back(placed);
        const OpaqueParts opaque = opaqueParts(*item.symbol, box, viewport.scale, picture.opaque);
        covers.add(intersect(opaque.across, clip));
        covers.add(intersect(opaque.down, clip));
    }
    std::reverse(out.items.begin(), out.items.end());
    // The background's pieces go first, and every item's pieces move along behind them.
    std::vector<PixelRect>& all = out.pieces;
    all.clear();
    const PixelRect bare = covers.uncovered(stage);
    if (!empty(bare) && !covers.split(bare, all)) {
        all.push_back(bare);
    }
    out.backgroundEnd = static_cast<std::uint32_t>(all.size());
    all.insert(all.end(), pieces.begin(), pieces.end());
    for (PixelItem& i : out.items) {
        i.firstPiece += out.backgroundEnd;
    }
}

} // namespace fg
