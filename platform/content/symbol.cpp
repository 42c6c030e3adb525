/*
 * Works out rectangles and answers lookups on symbol definitions without changing them; a
 * rectangle or label with nothing to give comes back empty.
 */
#include "platform/content/symbol.hpp"

#include <algorithm>

namespace fg {

Rect Rect::intersect(const Rect& o) const
{
    // Rects that do not meet give zero size, not a negative one: x spans 0..10 and 20..25 make r -
    // l = -10, clamped to 0.
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    const double r = std::min(x + w, o.x + o.w);
    const double b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

Rect Rect::unite(const Rect& o) const
{
    // An empty side is skipped, or a default Rect would stretch the result to the origin.
    if (empty()) {
        return o;
    }
    if (o.empty()) {
        return *this;
    }
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(x + w, o.x + o.w);
    const double b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
}

const char* kindName(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Clip: return "clip";
    case SymbolKind::Button: return "button";
    case SymbolKind::Shape: return "shape";
    case SymbolKind::Text: return "text";
    case SymbolKind::Image: return "image";
    case SymbolKind::Sound: return "sound";
    }
    return "?";
}

const std::string& ClipDef::frameLabel(int frame) const
{
    // Static, so the reference returned for an unlabelled frame outlives the call.
    static const std::string none;
    auto it = frameLabels.find(frame);
    return it == frameLabels.end() ? none : it->second;
}

Rect Symbol::bounds() const
{
    struct Bounds {
        Rect operator()(const ButtonDef& b) const { return b.hit; }
        Rect operator()(const ShapeDef& d) const { return {0, 0, d.width, d.height}; }
        Rect operator()(const TextDef& d) const { return {0, 0, d.width, d.height}; }
        Rect operator()(const ImageDef& d) const { return {0, 0, d.width, d.height}; }
        Rect operator()(const ClipDef&) const { return {}; }
        Rect operator()(const SoundDef&) const { return {}; }
    };
    // std::visit needs an overload for each alternative, so a new kind will not compile until it
    // has bounds here.
    return std::visit(Bounds{}, def);
}

} // namespace fg
