#include "platform/sdl/renderer.hpp"

#include "platform/content/media_check.hpp"
#include "platform/diag/report.hpp"

#include "platform/sdl/image_library.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

namespace {

PixelRect intersect(const PixelRect& a, const PixelRect& b)
{
    const int l = std::max(a.x, b.x);
    const int t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w);
    const int d = std::min(a.y + a.h, b.y + b.h);
    return {l, t, std::max(0, r - l), std::max(0, d - t)};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer)
    , contentDir_(std::move(contentDir))
    , texts_(renderer)
    , boxes_(renderer)
{
}

SdlRenderer::~SdlRenderer()
{
    dropTextures();
}

void SdlRenderer::release(std::unordered_map<const Symbol*, Texture>& cache)
{
    for (auto& [symbol, t] : cache) {
        if (t.texture != nullptr) {
            SDL_DestroyTexture(t.texture);
        }
    }
    cache.clear();
}

void SdlRenderer::dropTextures()
{
    texts_.dropTextures();
    release(images_);
    boxes_.clear();
}

void SdlRenderer::setViewport(const Viewport& viewport)
{
    if (viewport.scale != viewport_.scale) {
        boxes_.clear();
    }
    texts_.setViewport(viewport);
    viewport_ = viewport;
}

const SdlRenderer::Texture& SdlRenderer::image(const Symbol& symbol)
{
    auto it = images_.find(&symbol);
    if (it != images_.end()) {
        return it->second;
    }
    Texture t;
    const std::string& path = symbol.image().path;
    // The bytes read and checked at load, checked again here: nothing larger than the budgets is decoded.
    const std::string& bytes = symbol.bytes;
    std::string error = checkPicture(bytes);
    if (const ImageLibrary* img = error.empty() ? ImageLibrary::load(error) : nullptr) {
        t.texture = img->loadTextureRw(renderer_, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        error = t.texture == nullptr ? SDL_GetError() : "";
    }
    if (t.texture == nullptr) {
        reportError("cannot show image " + path + ": " + error);
    } else {
        SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return images_.emplace(&symbol, t).first->second;
}

void SdlRenderer::fill(const PixelRect& r, Colour c)
{
    if (c.a == 0 || r.w <= 0 || r.h <= 0) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::copy(const Texture& t, const PixelRect& dst)
{
    if (t.texture == nullptr || !overlaps(dst, clipBounds_)) {
        return;
    }
    const SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &rect);
}

void SdlRenderer::setClip(const PixelRect& clip)
{
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    clipBounds_ = intersect(clip, viewport_.stageArea());
    const SDL_Rect rect{clipBounds_.x, clipBounds_.y, clipBounds_.w, clipBounds_.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::drawShape(const DrawItem& item)
{
    const ShapeDef& s = item.symbol->shape();
    const double scale = viewport_.scale;
    if (s.corner > 0) {
        const PixelRect dst{wholePixel(viewport_.toPixelX(item.x)), wholePixel(viewport_.toPixelY(item.y)),
            std::max(1, wholePixel(s.width * scale)), std::max(1, wholePixel(s.height * scale))};
        if (overlaps(dst, clipBounds_)) {
            const double lineWidth = s.line.a > 0 && s.lineWidth > 0 ? std::max(1.0, s.lineWidth * scale) : 0.0;
            boxes_.draw(dst, {s.corner * scale, lineWidth, s.fill, s.line}, clipBounds_);
        }
        return;
    }
    const PixelRect r = viewport_.toPixels(Rect{item.x, item.y, s.width, s.height});
    if (!overlaps(r, clipBounds_)) {
        return;
    }
    fill(r, s.fill);
    if (s.lineWidth > 0 && s.line.a > 0) {
        const int lw = std::min({std::max(1, wholePixel(s.lineWidth * scale)), (r.w + 1) / 2, (r.h + 1) / 2});
        fill({r.x, r.y, r.w, lw}, s.line);
        fill({r.x, r.y + r.h - lw, r.w, lw}, s.line);
        fill({r.x, r.y + lw, lw, r.h - 2 * lw}, s.line);
        fill({r.x + r.w - lw, r.y + lw, lw, r.h - 2 * lw}, s.line);
    }
}

void SdlRenderer::drawText(const DrawItem& item)
{
    texts_.draw(*item.symbol, item.x, item.y, clipBounds_, item.clip);
}

void SdlRenderer::drawImage(const DrawItem& item)
{
    const ImageDef& s = item.symbol->image();
    const Texture& t = image(*item.symbol);
    // A box left at zero takes the picture's own size.
    const double w = s.width > 0 ? s.width : t.w;
    const double h = s.height > 0 ? s.height : t.h;
    copy(t, viewport_.toPixels(Rect{item.x, item.y, w, h}));
}

void SdlRenderer::draw(const std::vector<DrawItem>& items, Colour background)
{
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    clipBounds_ = {};
    texts_.startFrame();
    const PixelRect stage = viewport_.stageArea();
    // Only the bars beside the stage need clearing: the background covers the rest.
    if (stage.x > 0 || stage.y > 0 || stage.w < viewport_.outputW || stage.h < viewport_.outputH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    background.a = 255;
    fill(stage, background);
    for (const DrawItem& item : items) {
        setClip(viewport_.toPixels(item.clip));
        if (clipBounds_.w <= 0 || clipBounds_.h <= 0) {
            continue;
        }
        switch (item.symbol->kind()) {
        case SymbolKind::Shape: drawShape(item); break;
        case SymbolKind::Text: drawText(item); break;
        case SymbolKind::Image: drawImage(item); break;
        default: break;
        }
    }
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string& error)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const ImageLibrary* img = ImageLibrary::load(error);
    const bool ok = img != nullptr &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        img->savePng(shot, path.c_str()) == 0;
    if (!ok && img != nullptr) {
        error = SDL_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace fg
