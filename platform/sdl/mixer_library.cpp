/*
 * Binds the SDL_mixer functions that open the device, load chunks and play them on channels, in a
 * static filled once.
 */
#include "platform/sdl/mixer_library.hpp"

#include "platform/sdl/runtime_library.hpp"

namespace fg {

const MixerLibrary* MixerLibrary::load(std::string& error)
{
    static const auto loaded = [] {
        std::pair<RuntimeLibrary, MixerLibrary> out{RuntimeLibrary("libSDL2_mixer-2.0.so.0"), {}};
        auto& [library, f] = out;
        library.find(f.openAudio, "Mix_OpenAudio");
        library.find(f.closeAudio, "Mix_CloseAudio");
        library.find(f.allocateChannels, "Mix_AllocateChannels");
        library.find(f.loadWavRw, "Mix_LoadWAV_RW");
        library.find(f.freeChunk, "Mix_FreeChunk");
        library.find(f.playChannelTimed, "Mix_PlayChannelTimed");
        library.find(f.haltChannel, "Mix_HaltChannel");
        library.find(f.playing, "Mix_Playing");
        return out;
    }();
    // Read from the stored library on each call, so a first load that failed gives null and the
    // same reason every time after.
    error = loaded.first.error();
    return error.empty() ? &loaded.second : nullptr;
}

} // namespace fg
