/*
 * Tells how many fixed steps are due and how long to wait for the next. Both answers rest on
 * deadline(); only due() moves the schedule on.
 */
#include "platform/sdl/frame_clock.hpp"

#include <algorithm>
#include <chrono>

namespace fg {

namespace {
constexpr std::uint64_t kNsPerSecond = 1'000'000'000ULL;
}

std::uint64_t steadyNowNs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

FrameClock::FrameClock(int fps, std::uint64_t startNs)
    : fps_(std::max(fps, 1))
    , startNs_(startNs)
{
}

std::uint64_t FrameClock::deadline(std::uint64_t n) const
{
    // Multiplying first keeps rounding from adding up: at 30 fps step 1 falls at 33,333,333 ns and
    // step 3 at exactly 100,000,000.
    return startNs_ + n * kNsPerSecond / static_cast<std::uint64_t>(fps_);
}

std::uint64_t FrameClock::nextNs() const
{
    return deadline(done_);
}

int FrameClock::due(std::uint64_t nowNs)
{
    std::uint64_t passed = done_;
    while (passed - done_ <= static_cast<std::uint64_t>(kMaxCatchUp) && deadline(passed) <= nowNs) {
        ++passed;
    }
    // A seventh step due means a stall: step 0 of the new schedule is taken now, and the next
    // falls one frame later.
    if (passed - done_ > static_cast<std::uint64_t>(kMaxCatchUp)) {
        startNs_ = nowNs;
        done_ = 1;
        return 1;
    }
    const auto steps = static_cast<int>(passed - done_);
    done_ = passed;
    return steps;
}

int FrameClock::waitMs(std::uint64_t nowNs) const
{
    const std::uint64_t next = nextNs();
    if (nowNs >= next) {
        return 0;
    }
    return static_cast<int>((next - nowNs + 999'999) / 1'000'000);
}

} // namespace fg
