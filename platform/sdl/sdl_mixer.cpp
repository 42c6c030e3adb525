#include "platform/sdl/sdl_mixer.hpp"

#include "platform/content/media_check.hpp"
#include "platform/diag/report.hpp"

#include "platform/sdl/mixer_library.hpp"
#include "platform/sdl/quiet_stderr.hpp"

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

namespace fg {

namespace {

constexpr int kRate = kMixerRate;
constexpr int kChannels = 32;
constexpr double kToneVolume = 0.3;
constexpr double kRamp = 0.01; // seconds of fade at each end of a tone

void putLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

} // namespace

std::vector<unsigned char> toneWav(double hz, double seconds, int rate)
{
    const auto samples = static_cast<std::uint32_t>(std::max(1L, std::lround(seconds * rate)));
    const std::uint32_t dataBytes = samples * 2;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, 16, 4); // format chunk size
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, static_cast<std::uint32_t>(rate), 4);
    putLe(out, static_cast<std::uint32_t>(rate) * 2, 4); // bytes a second
    putLe(out, 2, 2); // bytes a frame
    putLe(out, 16, 2); // bits a sample
    for (char c : std::string_view("data")) {
        out.push_back(static_cast<unsigned char>(c));
    }
    putLe(out, dataBytes, 4);
    const double ramp = std::max(1.0, std::min(kRamp * rate, samples / 2.0));
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, i / ramp, (samples - 1 - i) / ramp});
        const double v = std::sin(2 * std::numbers::pi * hz * i / rate) * envelope * kToneVolume;
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
        putLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

// What the thread that opens the device hands back. It is shared so that a device that never
// opens can be left to that thread.
struct MixerOpening {
    std::atomic<bool> done{false};
    const MixerLibrary* mix = nullptr; // set, with the device open, when it opened
    std::string error;
    std::mutex quietLock;
    std::optional<QuietStderr> quiet; // while the device opens: its libraries write screens of their own

    // Gives standard error back; true when it was still held shut.
    bool speak()
    {
        const std::lock_guard lock(quietLock);
        const bool was = quiet.has_value();
        quiet.reset();
        return was;
    }
};

namespace {

constexpr auto kOpenPatience = std::chrono::seconds(1);
constexpr auto kClosePatience = std::chrono::milliseconds(500);

// Set when a device is left open or opening at exit; SDL's audio must then not be ended.
std::atomic<bool> gAudioLeft{false};

// Runs `work` on a thread of SDL's, left to end by itself: SDL frees what it keeps for each of its
// own threads, the error message among it, when one ends, and not for other threads.
void runDetached(const char* name, std::function<void()> work)
{
    auto held = std::make_unique<std::function<void()>>(std::move(work));
    const auto run = [](void* data) {
        const std::unique_ptr<std::function<void()>> w(static_cast<std::function<void()>*>(data));
        (*w)();
        return 0;
    };
    if (SDL_Thread* t = SDL_CreateThread(run, name, held.get())) {
        static_cast<void>(held.release()); // the thread's now
        SDL_DetachThread(t);
    } else {
        std::thread(std::move(*held)).detach();
    }
}

void openDevice(const std::shared_ptr<MixerOpening>& opening)
{
    std::string error;
    const MixerLibrary* mix = MixerLibrary::load(error);
    if (mix == nullptr) {
        error = "cannot load SDL_mixer: " + error;
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
    } else if (mix->openAudio(kRate, AUDIO_S16SYS, kMixerChannels, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        mix->allocateChannels(kChannels);
        opening->mix = mix;
    }
    opening->error = error;
    opening->speak();
    // SDL keeps its error text per thread, and frees it only for threads it started itself.
    SDL_TLSCleanup();
    opening->done.store(true, std::memory_order_release);
}

// SDL_mixer decodes a recording whole, into buffers that grow as it goes, so a recording whose
// header lies about its length would take all the memory there is. While one decodes, SDL's
// allocator refuses that thread more than a recording within the budget needs at once: its decoded
// bytes and the buffers they are converted through.
constexpr std::int64_t kDecodeBytes = 2 * static_cast<std::int64_t>(kMaxSoundBytes);
thread_local bool tDecoding = false;
thread_local std::int64_t tTaken = 0; // bytes taken, less those given back, since decoding began
thread_local bool tRefused = false;
SDL_malloc_func gMalloc = nullptr;
SDL_calloc_func gCalloc = nullptr;
SDL_realloc_func gRealloc = nullptr;
SDL_free_func gFree = nullptr;

// The blocks are glibc's, whose sizes it tells.
std::int64_t sizeOf(void* block)
{
    return block != nullptr ? static_cast<std::int64_t>(malloc_usable_size(block)) : 0;
}

bool refused(std::size_t count, std::size_t size)
{
    const bool over = tDecoding && size != 0 &&
        (count > static_cast<std::size_t>(kDecodeBytes) / size ||
            tTaken + static_cast<std::int64_t>(count * size) > kDecodeBytes);
    tRefused = tRefused || over;
    return over;
}

void* taken(void* block)
{
    if (tDecoding) {
        tTaken += sizeOf(block);
    }
    return block;
}

void* cappedMalloc(std::size_t size)
{
    return refused(1, size) ? nullptr : taken(gMalloc(size));
}

void* cappedCalloc(std::size_t count, std::size_t size)
{
    return refused(count, size) ? nullptr : taken(gCalloc(count, size));
}

void* cappedRealloc(void* block, std::size_t size)
{
    const std::int64_t before = tDecoding ? sizeOf(block) : 0;
    if (refused(1, size > static_cast<std::size_t>(before) ? size - static_cast<std::size_t>(before) : 0)) {
        return nullptr;
    }
    void* moved = gRealloc(block, size);
    if (tDecoding && (moved != nullptr || size == 0)) {
        tTaken -= before;
        taken(moved);
    }
    return moved;
}

void cappedFree(void* block)
{
    if (tDecoding) {
        tTaken -= sizeOf(block);
    }
    gFree(block);
}

// Holds SDL's allocations on this thread to the decoding budget while in scope. The capped functions
// hand every block on to SDL's own, so blocks taken before they were set are freed alike.
class DecodeBudget {
public:
    DecodeBudget()
    {
        static const bool installed = [] {
            SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
            return SDL_SetMemoryFunctions(cappedMalloc, cappedCalloc, cappedRealloc, cappedFree) == 0;
        }();
        tDecoding = installed;
        tTaken = 0;
        tRefused = false;
    }
    ~DecodeBudget() { tDecoding = false; }
    // Whether a block was refused: what failed then was the budget, whatever the decoder says.
    [[nodiscard]] bool refusedAny() const { return tRefused; }
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;
};

// SDL_mixer does not say which device it opened; it is the only one the app opens.
SDL_AudioDeviceID openedDevice()
{
    constexpr SDL_AudioDeviceID kFirst = 2; // SDL keeps 1 for its older single-device calls
    constexpr SDL_AudioDeviceID kLast = 16;
    for (SDL_AudioDeviceID id = kFirst; id <= kLast; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            return id;
        }
    }
    return 0;
}

} // namespace

void quitSdl()
{
    if (gAudioLeft.load()) {
        SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO);
    } else {
        SDL_Quit();
    }
}

SdlMixer::SdlMixer(std::filesystem::path contentDir)
    : contentDir_(std::move(contentDir))
{
}

SdlMixer::~SdlMixer()
{
    if (opening_) {
        opening_->speak();
    }
    if (opening_ && !opening_->done.load(std::memory_order_acquire)) {
        gAudioLeft = true;
        return;
    }
    if (!open_) {
        return;
    }
    // The lock that keeps a resting device asleep belongs to this thread.
    wake();
    auto closing = std::make_shared<std::atomic<bool>>(false);
    runDetached("fg audio close", [closing, mix = mix_, chunks = std::move(chunks_)] {
        mix->haltChannel(-1);
        for (const auto& [symbol, c] : chunks) {
            if (c != nullptr) {
                mix->freeChunk(c);
            }
        }
        mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
        closing->store(true);
    });
    const auto until = std::chrono::steady_clock::now() + kClosePatience;
    while (!closing->load() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!closing->load()) {
        gAudioLeft = true;
        reportError("the audio device did not close; leaving it");
    }
}

bool SdlMixer::open(std::chrono::milliseconds patience)
{
    if (settled_) {
        return open_;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!opening_) {
        asked_ = now;
        opening_ = std::make_shared<MixerOpening>();
        opening_->quiet.emplace();
        runDetached("fg audio open", [opening = opening_] { openDevice(opening); });
    }
    const auto until = now + patience;
    while (!opening_->done.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() - asked_ >= kOpenPatience && opening_->speak()) {
            reportError("no sound yet: the audio device has not opened within a second");
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    settle();
    return open_;
}

void SdlMixer::settle()
{
    settled_ = true;
    mix_ = opening_->mix;
    open_ = mix_ != nullptr;
    if (!open_) {
        reportError("no sound: " + opening_->error);
    }
    device_ = open_ ? openedDevice() : 0;
    // Without a device the waiting sounds stay timed by their length alone.
    for (Voice& v : voices_) {
        if (open_ && v.waiting) {
            v.channel = start(*v.sound);
        }
        v.waiting = false;
    }
    if (voices_.empty()) {
        rest();
    }
}

Mix_Chunk* decodeRecording(const MixerLibrary& mix, const std::string& bytes, std::string& error)
{
    // The bytes read and checked at load, checked again here, and what they decoded to held to the budget:
    // a header that lies about the length costs one line, not the app.
    Mix_Chunk* c = nullptr;
    error = checkSound(bytes);
    if (error.empty()) {
        const DecodeBudget budget;
        c = mix.loadWavRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        error = c == nullptr && !budget.refusedAny() ? SDL_GetError() : "";
    }
    if (c != nullptr && c->alen > kMaxSoundBytes) {
        mix.freeChunk(c);
        c = nullptr;
    }
    if (c == nullptr && error.empty()) {
        error = "decodes to more than the " + std::to_string(kMaxSoundBytes) + " bytes a recording may take";
    }
    return c;
}

Mix_Chunk* SdlMixer::chunk(const Symbol& sound)
{
    auto it = chunks_.find(&sound);
    if (it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* c = nullptr;
    const SoundDef& d = sound.sound();
    if (!d.path.empty()) {
        std::string error;
        c = decodeRecording(*mix_, sound.bytes, error);
        if (c == nullptr) {
            reportError("cannot play sound " + d.path + ": " + error);
        }
    } else if (d.tone > 0) {
        const auto wav = toneWav(d.tone, d.length, kRate);
        c = mix_->loadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (c == nullptr) {
            reportError("cannot make the tone of sound " + sound.name + ": " + SDL_GetError());
        }
    }
    chunks_.emplace(&sound, c);
    return c;
}

int SdlMixer::start(const Symbol& sound)
{
    Mix_Chunk* c = chunk(sound);
    return c != nullptr ? mix_->playChannelTimed(-1, c, 0, -1) : -1;
}

// A paused device still mixes silence on its thread; holding the device's lock as well puts that
// thread to sleep until the next sound.
void SdlMixer::rest()
{
    if (device_ != 0 && !resting_) {
        SDL_PauseAudioDevice(device_, 1);
        SDL_LockAudioDevice(device_);
        resting_ = true;
    }
}

void SdlMixer::wake()
{
    if (resting_) {
        SDL_PauseAudioDevice(device_, 0);
        SDL_UnlockAudioDevice(device_);
        resting_ = false;
    }
}

void SdlMixer::play(const Symbol& sound)
{
    Voice v{sound.name, &sound, -1, sound.sound().length, !settled_};
    if (open_) {
        // Started while the device still sleeps, the sound is mixed from its first sample on.
        v.channel = start(sound);
        if (v.channel >= 0) {
            wake();
        }
        for (Voice& old : voices_) {
            if (old.channel == v.channel) {
                old.channel = -1; // its channel was free: the device has played it out
            }
        }
    }
    voices_.push_back(std::move(v));
}

void SdlMixer::stopAll()
{
    if (open_) {
        mix_->haltChannel(-1);
    }
    voices_.clear();
    rest();
}

std::vector<std::string> SdlMixer::playing() const
{
    std::vector<std::string> names;
    names.reserve(voices_.size());
    for (const Voice& v : voices_) {
        names.push_back(v.name);
    }
    return names;
}

void SdlMixer::advance(double seconds)
{
    // A small tolerance keeps a sound of exactly N frames from lasting one frame more.
    constexpr double kOver = 1e-9;
    for (Voice& v : voices_) {
        v.left -= seconds;
        if (v.left <= kOver && v.channel >= 0) {
            mix_->haltChannel(v.channel);
        }
    }
    std::erase_if(voices_, [&](const Voice& v) { return v.left <= kOver; });
    if (voices_.empty()) {
        rest();
    }
}

std::optional<double> SdlMixer::nextEnd() const
{
    std::optional<double> next;
    for (const Voice& v : voices_) {
        next = std::min(next.value_or(v.left), v.left);
    }
    return next;
}

} // namespace fg
