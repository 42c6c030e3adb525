#pragma once

#include <SDL_image.h>

#include <string>

namespace fg {

// SDL_image's functions, found when the first picture is shown or saved. The shipped content has
// no pictures, and the library with its decoders takes a few milliseconds to load that the first
// frame need not wait for.
struct ImageLibrary {
    decltype(&IMG_Load_RW) loadRw = nullptr;
    decltype(&IMG_SavePNG_RW) savePngRw = nullptr;

    // The functions, loaded on the first call and kept for the rest of the run; null, with the
    // reason in `error`, when the library or one of them cannot be found.
    static const ImageLibrary* load(std::string& error);
};

} // namespace fg
