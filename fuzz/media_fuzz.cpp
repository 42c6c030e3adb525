// Pictures and recordings as the window decodes them: the first byte says which the rest is, the header check
// reads it, and what it passes SDL_image or SDL_mixer decodes from memory within the same budgets, through the
// window's own decoding functions. Nothing may crash or run out of memory; what decodes is within the budgets, a
// picture at the size its header gives; and what does not decode says why.
#include "fuzz/fuzz_check.hpp"
#include "platform/content/media_check.hpp"
#include "platform/sdl/mixer_library.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_mixer.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// SDL_mixer decodes only once an audio device is open: SDL's dummy device stands in for one.
const fg::MixerLibrary& mixer()
{
    static const fg::MixerLibrary* mix = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        const fg::MixerLibrary* m = fg::MixerLibrary::load(error);
        if (m == nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            m->openAudio(fg::kMixerRate, AUDIO_S16SYS, fg::kMixerChannels, 1024) != 0) {
            std::fprintf(stderr, "fuzz_media: no mixer: %s\n", m == nullptr ? error.c_str() : SDL_GetError());
            std::abort();
        }
        return m;
    }();
    return *mix;
}

void picture(const std::string& bytes)
{
    std::string error;
    SDL_Surface* decoded = fg::decodePicture(bytes, error);
    FG_FUZZ_CHECK((decoded == nullptr) != error.empty(), "a picture decodes, or says why it does not");
    if (decoded == nullptr) {
        return;
    }
    fg::PictureHeader header;
    FG_FUZZ_CHECK(fg::readPictureHeader(bytes, header).empty(), "a decoded picture's header reads");
    FG_FUZZ_CHECK(static_cast<std::uint32_t>(decoded->w) == header.width &&
            static_cast<std::uint32_t>(decoded->h) == header.height,
        "a picture decodes to the size its header gives");
    FG_FUZZ_CHECK(header.width <= fg::kMaxPictureSide && header.height <= fg::kMaxPictureSide &&
            std::uint64_t{header.width} * header.height <= fg::kMaxPicturePixels,
        "a decoded picture is within the budgets");
    SDL_FreeSurface(decoded);
}

void recording(const std::string& bytes)
{
    const fg::MixerLibrary& mix = mixer();
    std::string error;
    Mix_Chunk* decoded = fg::decodeRecording(mix, bytes, error);
    FG_FUZZ_CHECK((decoded == nullptr) != error.empty(), "a recording decodes, or says why it does not");
    if (decoded == nullptr) {
        return;
    }
    FG_FUZZ_CHECK(fg::checkSound(bytes).empty(), "a decoded recording passed the header check");
    FG_FUZZ_CHECK(decoded->alen <= fg::kMaxSoundBytes, "a decoded recording is within the budget");
    mix.freeChunk(decoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        picture(bytes);
    } else {
        recording(bytes);
    }
    return 0;
}
