#pragma once

#include <SDL_mixer.h>

#include <string>

namespace fg {

// SDL_mixer's functions, found when the audio device is first opened. The library and what it
// brings with it (decoders, the sound servers' clients) take longer to load than the app's first
// frame takes to draw, so the app does not link it: it loads it after that frame.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;

    // The functions, loaded on the first call and kept for the rest of the run; null, with the
    // reason in `error`, when the library or one of them cannot be found.
    static const MixerLibrary* load(std::string& error);
};

} // namespace fg
