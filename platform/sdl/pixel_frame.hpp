#pragma once

#include "platform/content/symbol.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/viewport.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace fg {

// One graphic as the window paints it, placed in whole device pixels. Two frames whose items
// compare equal paint the same pixels, however their stage positions differ below a pixel.
struct PixelItem {
    const Symbol* symbol = nullptr;
    PixelRect box; // a shape's or a picture's pixels; for a text, its top-left corner (w and h 0)
    PixelRect clip; // what it may paint: its masks and the stage, less what opaque graphics above it cover
    PixelRect mask; // its masks and the stage alone
    // The pixels it may paint within its masks, whatever covers them: for a text, wherever its
    // glyphs may reach, which the renderer works out from its lines.
    PixelRect reach;
    // A box's fill (a rounded box's plain middle) is painted as these of the frame's pieces: what
    // of it the graphics above leave to be seen. None: the whole box within the clip.
    std::uint32_t firstPiece = 0, pieces = 0;
    // Where it stands on the stage and its masked area there, for the list of the text lines drawn.
    double x = 0, y = 0;
    Rect area;
    // A picture drawn at another size than its own: SDL samples it otherwise where it is cut, so
    // it is painted again whole or not at all.
    bool wholeOnly = false;

    friend bool operator==(const PixelItem& a, const PixelItem& b)
    {
        return a.symbol == b.symbol && a.box == b.box && a.clip == b.clip;
    }
};

// A whole frame in device pixels: the part of the stage left for the background to fill, and the
// graphics that show, back to front. Graphics that lie wholly under opaque ones are left out.
struct PixelFrame {
    std::vector<PixelItem> items;
    // The background is painted as the pieces before `backgroundEnd`; items name the others.
    std::vector<PixelRect> pieces;
    std::uint32_t backgroundEnd = 0;
    // The opaque areas and the items' pieces met while placing, kept to spare allocations.
    std::vector<PixelRect> covers;
    std::vector<PixelRect> itemPieces;

    // Pieces follow from the items above them, so equal items make equal pieces.
    friend bool operator==(const PixelFrame& a, const PixelFrame& b)
    {
        return a.items == b.items && a.backgroundEnd == b.backgroundEnd &&
            std::equal(a.pieces.begin(), a.pieces.begin() + a.backgroundEnd, b.pieces.begin());
    }
};

// A picture's size in its file's pixels, and whether every one of its pixels is opaque.
struct PictureInfo {
    int w = 0, h = 0;
    bool opaque = false;
};
using PictureLookup = std::function<PictureInfo(const Symbol&)>;

// Places a draw list on the viewport's pixels. The list is refilled in place.
void placeFrame(
    const std::vector<DrawItem>& items, const Viewport& viewport, const PictureLookup& pictures, PixelFrame& out);

// The pixels of a graphic that it paints wholly opaque, as up to two rectangles (empty when none
// are known to be): a rounded box's is a cross.
struct OpaqueParts {
    PixelRect across, down;
};
OpaqueParts opaqueParts(const Symbol& symbol, const PixelRect& box, double scale, bool opaquePicture);

} // namespace fg
