#include "platform/sdl/mixer_library.hpp"

#include <dlfcn.h>

#include <type_traits>

namespace fg {

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary functions;
    std::string error;
};

Loaded loadOnce()
{
    Loaded out;
    // Never closed: the mixer's own threads may run until the process ends.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        out.error = dlerror();
        return out;
    }
    MixerLibrary& f = out.functions;
    bool found = true;
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
        if (fn == nullptr && found) {
            found = false;
            out.error = std::string(kLibrary) + " has no " + name;
        }
    };
    find(f.openAudio, "Mix_OpenAudio");
    find(f.closeAudio, "Mix_CloseAudio");
    find(f.allocateChannels, "Mix_AllocateChannels");
    find(f.loadWavRw, "Mix_LoadWAV_RW");
    find(f.freeChunk, "Mix_FreeChunk");
    find(f.playChannelTimed, "Mix_PlayChannelTimed");
    find(f.haltChannel, "Mix_HaltChannel");
    find(f.playing, "Mix_Playing");
    return out;
}

} // namespace

const MixerLibrary* MixerLibrary::load(std::string& error)
{
    static const Loaded loaded = loadOnce();
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace fg
