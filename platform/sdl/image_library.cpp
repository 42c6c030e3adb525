/*
 * Binds SDL_image's PNG and JPEG functions at run time in a static that is filled once, so a
 * failed first load is not tried again and later calls get its result.
 */
#include "platform/sdl/image_library.hpp"

#include "platform/sdl/runtime_library.hpp"

namespace fg {

const ImageLibrary* ImageLibrary::load(std::string& error)
{
    static const auto loaded = [] {
        std::pair<RuntimeLibrary, ImageLibrary> out{RuntimeLibrary("libSDL2_image-2.0.so.0"), {}};
        auto& [library, f] = out;
        library.find(f.loadPngRw, "IMG_LoadPNG_RW");
        library.find(f.loadJpgRw, "IMG_LoadJPG_RW");
        library.find(f.savePngRw, "IMG_SavePNG_RW");
        return out;
    }();
    error = loaded.first.error();
    return error.empty() ? &loaded.second : nullptr;
}

} // namespace fg
