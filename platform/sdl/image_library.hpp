#pragma once

#include <SDL_image.h>

#include <string>

namespace fg {

// SDL_image's functions, found when the first picture is shown or saved. The shipped content has
// no pictures, and the library with its decoders takes a few milliseconds to load that the first
// frame need not wait for.
struct ImageLibrary {
    // Each format is decoded by its own loader: SDL_image's own guess from the bytes could hand a
    // file the header check took for a JPEG to another decoder.
    decltype(&IMG_LoadPNG_RW) loadPngRw = nullptr;
    decltype(&IMG_LoadJPG_RW) loadJpgRw = nullptr;
    decltype(&IMG_SavePNG_RW) savePngRw = nullptr;

    // The functions, loaded on the first call and kept for the rest of the run; null, with the
    // reason in `error`, when the library or one of them cannot be found.
    static const ImageLibrary* load(std::string& error);
};

} // namespace fg
