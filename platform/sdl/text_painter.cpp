/*
 * Lays out each text once in stage units and draws it at the viewport's scale as textured quads
 * from a glyph atlas. Drawing picks the lines the clip can touch, looks up their glyphs and queues
 * one quad for each visible glyph; the queue goes to the renderer when the atlas page changes and
 * when the text ends. Layouts are kept by the symbol's address, so a symbol must stay in place and
 * unchanged while its layout is held.
 */
#include "platform/sdl/text_painter.hpp"

#include "platform/diag/report.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

namespace {

// Layouts are small (a few bytes a glyph) and made again cheaply, so past this they all go.
constexpr std::size_t kLayoutBudget = std::size_t{8} << 20;

PixelRect unite(const PixelRect& a, const SDL_Rect& b)
{
    if (a.w <= 0 || a.h <= 0) {
        return {b.x, b.y, b.w, b.h};
    }
    const int l = std::min(a.x, b.x);
    const int t = std::min(a.y, b.y);
    return {l, t, std::max(a.x + a.w, b.x + b.w) - l, std::max(a.y + a.h, b.y + b.h) - t};
}

} // namespace

// The atlas is built from fonts_, so fonts_ has to stay declared before it. A font failure is
// reported here once; after that draw() and reach() return early.
TextPainter::TextPainter(SDL_Renderer* renderer)
    : renderer_(renderer)
    , atlas_(renderer, fonts_)
{
    if (!fonts_.ok()) {
        reportError("cannot show text: " + fonts_.failedFile() + ": " + fonts_.error());
    }
}

void TextPainter::setViewport(const Viewport& viewport)
{
    // Only a new scale makes the glyph sizes stale; a moved offset keeps the atlas. Layouts are in
    // stage units and survive both.
    if (viewport.scale != viewport_.scale) {
        atlas_.clear();
    }
    viewport_ = viewport;
}

const TextLayout& TextPainter::layout(const Symbol& text)
{
    auto it = layouts_.find(&text);
    if (it != layouts_.end()) {
        return it->second;
    }
    // Tested before the new layout is added, so the total can pass the budget by one layout.
    // Clearing ends every reference handed out earlier, so a caller must not hold one across
    // another call.
    if (layoutBytes_ > kLayoutBudget) {
        layouts_.clear();
        layoutBytes_ = 0;
    }
    it = layouts_.emplace(&text, layoutText(fonts_, text)).first;
    layoutBytes_ += it->second.bytes();
    return it->second;
}

PixelRect TextPainter::reach(const Symbol& text, int px, int py)
{
    if (!fonts_.ok()) {
        return {};
    }
    const TextLayout& l = layout(text);
    if (l.lines.empty()) {
        return {};
    }
    double left = l.lines.front().left;
    double right = left;
    for (const LaidLine& line : l.lines) {
        left = std::min(left, static_cast<double>(line.left));
        right = std::max(right, static_cast<double>(line.left + line.width));
    }
    const double scale = viewport_.scale;
    // One pixel more than the larger of line height and font size, to cover rounding: a line
    // height of 20 and size of 16 at scale 1.5 give 31.
    const int spare = static_cast<int>(std::ceil(std::max(l.lineHeight, l.size) * scale)) + 1;
    const int x0 = px + static_cast<int>(std::floor(left * scale)) - spare;
    const int x1 = px + static_cast<int>(std::ceil(right * scale)) + spare;
    const int y1 = py + static_cast<int>(std::ceil(l.height() * scale)) + spare;
    return {x0, py - spare, x1 - x0, y1 - (py - spare)};
}

void TextPainter::draw(const Symbol& text, int px, int py, const Rect& at, const PixelRect& clip, const Rect& area)
{
    if (!fonts_.ok()) {
        return;
    }
    const TextLayout& l = layout(text);
    const auto n = static_cast<int>(l.lines.size());
    if (n == 0) {
        return;
    }
    const double scale = viewport_.scale;
    const double x = at.x;
    const double y = at.y;
    const double top = py;
    const double lineH = l.lineHeight * scale;
    const auto size64 = static_cast<std::int32_t>(std::lround(l.size * scale * 64));
    // Only the lines within the clip are drawn; accents and descenders may reach half a line out.
    int first = std::max(0, static_cast<int>(std::floor((clip.y - top) / lineH - 0.5)));
    // With lineH 20, top 100 and a clip from 150 to 190, first is floor(2.5 - 0.5) = 2 and last is
    // floor(4.5 + 0.5) = 5. A clip wholly past either end leaves last below first, and the loop
    // does not run.
    int last = std::min(n - 1, static_cast<int>(std::floor((clip.y + clip.h - top) / lineH + 0.5)));
    // Listing goes by `area`, not by the clip, so every line is visited; glyphs outside the clip
    // are still skipped below.
    if (recording_) {
        first = 0;
        last = n - 1;
    }
    for (int i = first; i <= last; ++i) {
        const LaidLine& line = l.lines[static_cast<std::size_t>(i)];
        const int baseline = py + wholePixel((l.ascent + i * l.lineHeight) * scale);
        const Rect onStage{x + line.left, y + i * l.lineHeight, line.width, l.lineHeight};
        const bool listed = recording_ && !onStage.intersect(area).empty();
        PixelRect ink;
        for (std::uint32_t k = line.firstGlyph; k < line.firstGlyph + line.glyphCount; ++k) {
            const LaidGlyph& g = l.glyphs[k];
            const GlyphAtlas::Glyph* glyph = atlas_.find(l.bold, g.index, size64, text.text().colour);
            if (glyph == nullptr) {
                continue;
            }
            const SDL_Rect dst{
                px + wholePixel(g.x * scale) + glyph->left, baseline - glyph->top, glyph->src.w, glyph->src.h};
            // Joined before the clip test, so the recorded ink covers the whole line, including
            // glyphs that are not drawn.
            if (listed) {
                ink = unite(ink, dst);
            }
            if (!overlaps({dst.x, dst.y, dst.w, dst.h}, clip)) {
                continue;
            }
            // Asked after the glyph, which names the page it lies in.
            queue(atlas_.texture(*glyph), glyph->src, dst);
            // The overlap test above keeps both lengths from being negative, which the unsigned
            // casts rely on.
            const int w = std::min(dst.x + dst.w, clip.x + clip.w) - std::max(dst.x, clip.x);
            const int h = std::min(dst.y + dst.h, clip.y + clip.h) - std::max(dst.y, clip.y);
            pixels_ += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
        }
        if (listed) {
            drawn_.push_back({&text, line.begin, line.end, ink});
        }
    }
    flush();
}

void TextPainter::queue(SDL_Texture* page, const SDL_Rect& src, const SDL_Rect& dst)
{
    // flush() resets batchPage_, so the new page is set after it.
    if (page != batchPage_) {
        flush();
        batchPage_ = page;
        SDL_QueryTexture(page, nullptr, nullptr, &pageW_, &pageH_);
    }
    const auto base = static_cast<int>(vertices_.size());
    const float u0 = static_cast<float>(src.x) / static_cast<float>(pageW_);
    const float v0 = static_cast<float>(src.y) / static_cast<float>(pageH_);
    const float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(pageW_);
    const float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(pageH_);
    const auto l = static_cast<float>(dst.x);
    const auto t = static_cast<float>(dst.y);
    const auto r = static_cast<float>(dst.x + dst.w);
    const auto b = static_cast<float>(dst.y + dst.h);
    // White leaves the texture's colours as they are; the text's colour was already given to the
    // atlas lookup.
    const SDL_Color white{255, 255, 255, 255};
    vertices_.push_back({{l, t}, white, {u0, v0}});
    vertices_.push_back({{r, t}, white, {u1, v0}});
    vertices_.push_back({{r, b}, white, {u1, v1}});
    vertices_.push_back({{l, b}, white, {u0, v1}});
    // Two triangles share the diagonal from top left to bottom right; the second quad, with base
    // 4, adds 4, 5, 6, 4, 6, 7.
    for (const int k : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + k);
    }
}

void TextPainter::flush()
{
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, batchPage_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
            static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchPage_ = nullptr;
}

} // namespace fg
