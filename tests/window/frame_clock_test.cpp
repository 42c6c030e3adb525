/*
 * Checks how FrameClock turns the time now, in nanoseconds, into a number of steps due and a wait
 * until the next. The tests pass the time in themselves, so nothing sleeps. Taking steps with
 * due() moves the schedule on, so the order of calls matters.
 */
#include "platform/sdl/frame_clock.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

constexpr std::uint64_t kSecond = 1'000'000'000ULL;

TEST(FrameClock, StepsFallOnExactMultiplesOfTheFrameTimeWithoutDrift)
{
    FrameClock clock(24, 5 * kSecond);
    EXPECT_EQ(clock.due(5 * kSecond), 1) << "the first frame is due at once";
    // An hour of frames, each taken the moment it falls due, ends exactly on the hour.
    for (std::uint64_t n = 1; n <= 24ULL * 3600; ++n) {
        // Multiplying before dividing keeps the rounding from adding up: steps of 41,666,666 ns
        // would end the hour 57,600 ns early.
        const std::uint64_t at = 5 * kSecond + n * kSecond / 24;
        ASSERT_EQ(clock.nextNs(), at) << "frame " << n;
        ASSERT_EQ(clock.due(at - 1), 0) << "frame " << n << " came early";
        ASSERT_EQ(clock.due(at), 1) << "frame " << n;
    }
    EXPECT_EQ(clock.nextNs(), 3605 * kSecond + kSecond / 24);
}

TEST(FrameClock, ALateWakeCatchesUpTheStepsMissed)
{
    FrameClock clock(10, 0);
    ASSERT_EQ(clock.due(0), 1);
    EXPECT_EQ(clock.due(kSecond / 10 * 3 + 5), 3) << "frames 1, 2 and 3 were due";
    EXPECT_EQ(clock.nextNs(), kSecond / 10 * 4) << "the schedule keeps its phase";
}

TEST(FrameClock, ALongStallStartsTheScheduleAfresh)
{
    FrameClock clock(10, 0);
    ASSERT_EQ(clock.due(0), 1);
    // A hundred frames were missed; the new schedule counts from the moment of waking and drops
    // the old phase.
    const std::uint64_t woke = 10 * kSecond + 123;
    EXPECT_EQ(clock.due(woke), 1) << "no burst of a hundred steps after a stall";
    EXPECT_EQ(clock.nextNs(), woke + kSecond / 10);
    EXPECT_EQ(clock.due(woke + kSecond / 10), 1);
}

TEST(FrameClock, WaitsAreRoundedUpToWholeMilliseconds)
{
    FrameClock clock(24, 0);
    ASSERT_EQ(clock.due(0), 1);
    const std::uint64_t next = clock.nextNs(); // 41.666 ms
    struct Case {
        std::uint64_t now;
        int wait;
    };
    // Even 1 ns left waits a whole millisecond, so a wake is not early; past the due time the wait
    // is 0.
    for (const Case c : {Case{0, 42}, Case{next - 1'000'000, 1}, Case{next - 1, 1}, Case{next, 0}, Case{next + 5, 0}}) {
        EXPECT_EQ(clock.waitMs(c.now), c.wait) << "at " << c.now;
    }
}

} // namespace
} // namespace fg
