/*
 * Decodes images into cached textures and paints placed frames through SDL. Drawing takes two
 * steps: place turns a draw list into pixel rectangles, then draw paints the background pieces and
 * after them the items in order, by way of the text painter, the rounded boxes or plain fills and
 * copies. Both steps use the current viewport, so it should not change between placing a frame and
 * drawing it.
 */
#include "platform/sdl/renderer.hpp"

#include "platform/content/media_check.hpp"
#include "platform/diag/report.hpp"

#include "platform/sdl/image_library.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer)
    , texts_(renderer)
    , fills_(renderer)
    , boxes_(renderer, &fills_)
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
    // Box pieces are cached for one scale, so the old scale is compared before it is overwritten.
    // Image textures stay, being kept at the file's own size.
    if (viewport.scale != viewport_.scale) {
        boxes_.clear();
    }
    texts_.setViewport(viewport);
    viewport_ = viewport;
}

SDL_Surface* decodePicture(const std::string& bytes, std::string& error)
{
    // The bytes were checked at load; they are checked again here, and what they decode to is held
    // to the same budgets, so that a picture whose header lies is refused rather than drawn.
    error = checkPicture(bytes);
    PictureHeader header;
    if (error.empty()) {
        error = readPictureHeader(bytes, header);
    }
    SDL_Surface* picture = nullptr;
    if (const ImageLibrary* img = error.empty() ? ImageLibrary::load(error) : nullptr) {
        SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (in != nullptr) {
            picture = header.format == MediaFormat::Jpeg ? img->loadJpgRw(in) : img->loadPngRw(in);
            SDL_RWclose(in);
        }
        error = picture == nullptr ? SDL_GetError() : "";
    }
    if (picture != nullptr &&
        (static_cast<std::uint32_t>(picture->w) > kMaxPictureSide ||
            static_cast<std::uint32_t>(picture->h) > kMaxPictureSide ||
            static_cast<std::uint64_t>(picture->w) * static_cast<std::uint64_t>(picture->h) > kMaxPicturePixels)) {
        error = "decodes to " + std::to_string(picture->w) + " x " + std::to_string(picture->h) +
            " pixels, more than its header said";
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
    return picture;
}

// A failed image is cached too, with a null texture and size 0 x 0, so it is decoded and reported
// once until the cache is released. The returned reference stays valid as later images are added,
// because an unordered_map does not move its elements.
const SdlRenderer::Texture& SdlRenderer::image(const Symbol& symbol)
{
    auto it = images_.find(&symbol);
    if (it != images_.end()) {
        return it->second;
    }
    Texture t;
    std::string error;
    SDL_Surface* picture = decodePicture(symbol.bytes, error);
    if (picture != nullptr) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, picture);
        error = t.texture == nullptr ? SDL_GetError() : "";
        // A palette or colour key can make pixels transparent without an alpha mask, so either one
        // rules out opaque. The surface is read here, before it is freed.
        t.opaque = picture->format->Amask == 0 && picture->format->palette == nullptr && !SDL_HasColorKey(picture);
    }
    SDL_FreeSurface(picture);
    if (t.texture == nullptr) {
        reportError("cannot show image " + symbol.image().path + ": " + error);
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
    // The opaque path gets the rectangle already cut; the blended path passes it whole and leaves
    // the cutting to SDL's clip. Both count the cut area: a 100 x 10 fill with 40 columns inside
    // the clip adds 400.
    const PixelRect painted = intersect(r, clip_);
    if (c.a == 255) {
        fills_.fill(painted, c);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(renderer_, &rect);
    }
    pixels_ += static_cast<std::uint64_t>(painted.w) * static_cast<std::uint64_t>(painted.h);
}

void SdlRenderer::copy(const Texture& t, const PixelRect& dst)
{
    const PixelRect painted = intersect(dst, clip_);
    if (t.texture == nullptr || painted.w <= 0 || painted.h <= 0) {
        return;
    }
    // The whole destination is passed, not the cut part, because the source is the whole texture
    // and a smaller rectangle would squeeze the picture.
    const SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &rect);
    pixels_ += static_cast<std::uint64_t>(painted.w) * static_cast<std::uint64_t>(painted.h);
}

void SdlRenderer::setClip(const PixelRect& clip)
{
    // Skipping a repeated clip is right only while clip_ matches what SDL has, so code that
    // changes SDL's clip elsewhere must reset clip_.
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::drawShape(const PixelItem& item)
{
    const ShapeDef& s = item.symbol->shape();
    const double scale = viewport_.scale;
    if (s.corner > 0) {
        const double lineWidth = s.line.a > 0 && s.lineWidth > 0 ? std::max(1.0, s.lineWidth * scale) : 0.0;
        boxes_.draw(item.box, {s.corner * scale, lineWidth, s.fill, s.line}, clip_, item.pieces > 0 ? pieces_ : nullptr,
            item.firstPiece, item.pieces);
        return;
    }
    const PixelRect& r = item.box;
    if (item.pieces == 0) {
        fill(r, s.fill);
    }
    for (std::uint32_t i = item.firstPiece; i < item.firstPiece + item.pieces; ++i) {
        fill(pieces_->at(i), s.fill);
    }
    if (s.lineWidth > 0 && s.line.a > 0) {
        // The line is at least 1 pixel and at most half the box, rounded up. For a 10 x 6 box and
        // a line of 4, min(4, 5, 3) gives 3: top and bottom meet, and the sides get height 6 - 6 =
        // 0, which fill skips. The sides start below the top strip, so a translucent line is not
        // blended twice at the corners.
        const int lw = std::min({std::max(1, wholePixel(s.lineWidth * scale)), (r.w + 1) / 2, (r.h + 1) / 2});
        fill({r.x, r.y, r.w, lw}, s.line);
        fill({r.x, r.y + r.h - lw, r.w, lw}, s.line);
        fill({r.x, r.y + lw, lw, r.h - 2 * lw}, s.line);
        fill({r.x + r.w - lw, r.y + lw, lw, r.h - 2 * lw}, s.line);
    }
}

void SdlRenderer::drawText(const PixelItem& item)
{
    texts_.draw(*item.symbol, item.box.x, item.box.y, Rect{item.x, item.y, 0, 0}, clip_, item.area);
}

void SdlRenderer::drawImage(const PixelItem& item)
{
    copy(image(*item.symbol), item.box);
}

void SdlRenderer::place(const std::vector<DrawItem>& items, PixelFrame& out)
{
    placeFrame(
        items, viewport_,
        [this](const Symbol& symbol) {
            const Texture& t = image(symbol);
            return PictureInfo{t.w, t.h, t.opaque};
        },
        out);
    // A text's reach is asked for at the box placeFrame has set, so this must follow it. paint
    // skips an item whose reach misses the area, so too small a reach would leave text undrawn.
    for (PixelItem& item : out.items) {
        if (item.symbol->kind() == SymbolKind::Text) {
            item.reach = intersect(texts_.reach(*item.symbol, item.box.x, item.box.y), item.mask);
        }
    }
}

void SdlRenderer::draw(const std::vector<DrawItem>& items, Colour background)
{
    place(items, frame_);
    draw(frame_, background);
}

void SdlRenderer::draw(const PixelFrame& frame, Colour background, const std::vector<PixelRect>* damage)
{
    pixels_ = 0;
    texts_.startFrame();
    boxes_.startFrame();
    fills_.startFrame();
    background.a = 255;
    pieces_ = &frame.pieces;
    // Resets the remembered clip so that the first setClip is passed to SDL even if it repeats the
    // last draw's.
    clip_ = {};
    if (damage != nullptr) {
        for (const PixelRect& area : *damage) {
            paint(frame, background, area);
        }
        return;
    }
    // With a 1000 x 600 output and an 800 x 600 stage at x = 100, the top and bottom bars have
    // height 0 and are skipped, and the right bar is 1000 - (100 + 800) = 100 wide.
    const PixelRect stage = viewport_.stageArea();
    const int outW = viewport_.outputW;
    const int outH = viewport_.outputH;
    setClip({0, 0, outW, outH});
    // The bars beside the stage, where the window's shape is not the stage's, are the stage's own
    // colour: the stage seems to run on to the window's edges.
    fill({0, 0, outW, stage.y}, background);
    fill({0, stage.y + stage.h, outW, outH - (stage.y + stage.h)}, background);
    fill({0, stage.y, stage.x, stage.h}, background);
    fill({stage.x + stage.w, stage.y, outW - (stage.x + stage.w), stage.h}, background);
    paint(frame, background, {0, 0, outW, outH});
}

void SdlRenderer::paint(const PixelFrame& frame, Colour background, const PixelRect& area)
{
    setClip(area);
    for (std::uint32_t i = 0; i < frame.backgroundEnd; ++i) {
        if (overlaps(frame.pieces[i], area)) {
            fill(frame.pieces[i], background);
        }
    }
    for (const PixelItem& item : frame.items) {
        const PixelRect clip = intersect(item.clip, area);
        if (clip.w <= 0 || clip.h <= 0 || !overlaps(item.reach, area)) {
            continue;
        }
        setClip(clip);
        switch (item.symbol->kind()) {
        case SymbolKind::Shape: drawShape(item); break;
        case SymbolKind::Text: drawText(item); break;
        case SymbolKind::Image: drawImage(item); break;
        default: break;
        }
    }
}

bool SdlRenderer::screenshotPng(std::string& png, std::string& error)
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
    // The PNG is made in memory, so that the file can be written whole and every write checked.
    SDL_RWops* out = SDL_AllocRW();
    if (out == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(shot);
        return false;
    }
    png.clear();
    // SDL's callbacks are plain function pointers and cannot capture, so the string travels in the
    // stream's user data; png must outlive out.
    out->hidden.unknown.data1 = &png;
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
        return n;
    };
    out->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    };
    // Only where it stands can be asked: the file is written straight through.
    out->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        // With 100 bytes written, a seek to 100 or by 0 from the current place answers 100, and a
        // seek to 0 fails with -1.
        const auto at = static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
        return whence == RW_SEEK_END || (whence == RW_SEEK_CUR && offset == 0) ||
                (whence == RW_SEEK_SET && offset == at)
            ? at
            : -1;
    };
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    const ImageLibrary* img = ImageLibrary::load(error);
    // The 0 keeps the saver from closing the stream, which is freed below on success and failure
    // alike. A failed save can leave part of a file in png.
    const bool ok = img != nullptr &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        img->savePngRw(shot, out, 0) == 0;
    // Without the library, error already holds the reason from load, which SDL's message would
    // overwrite.
    if (!ok && img != nullptr) {
        error = SDL_GetError();
    }
    SDL_FreeRW(out);
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace fg
