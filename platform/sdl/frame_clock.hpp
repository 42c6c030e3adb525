#pragma once

#include <cstdint>

namespace fg {

// Nanoseconds on the steady clock, which the frame schedule and the frame timings read.
std::uint64_t steadyNowNs();

// A fixed-step schedule at the content's frame rate. Frame n is due at start + n / fps exactly,
// so the rate never drifts; a stall longer than a few frames starts the schedule afresh rather
// than racing to catch up.
class FrameClock {
public:
    static constexpr int kMaxCatchUp = 6;

    FrameClock(int fps, std::uint64_t startNs);

    // The number of steps due at this time, from 0 to kMaxCatchUp; they are then counted as done.
    int due(std::uint64_t nowNs);
    [[nodiscard]] std::uint64_t nextNs() const;
    // Whole milliseconds to wait for the next step, rounded up so that a wait never ends early.
    [[nodiscard]] int waitMs(std::uint64_t nowNs) const;

private:
    std::uint64_t deadline(std::uint64_t n) const;

    int fps_;
    std::uint64_t startNs_;
    std::uint64_t done_ = 0; // steps taken since startNs_
};

} // namespace fg
