/*
 * Checks the summary line FrameStats gives for a set of frame times added in nanoseconds, from no
 * frame at all to sets with rare stalls.
 */
#include "platform/sdl/frame_stats.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fg {
namespace {

constexpr std::uint64_t kMs = 1'000'000;

std::vector<std::uint64_t> repeat(std::uint64_t ns, int n)
{
    return std::vector<std::uint64_t>(static_cast<std::size_t>(n), ns);
}

TEST(FrameStats, TheLineGivesNearestRankFiguresInMilliseconds)
{
    std::vector<std::uint64_t> oneToHundred;
    for (std::uint64_t i = 1; i <= 100; ++i) {
        // Added from longest to shortest, so the figures come out right only if the order of
        // adding does not matter. The median is the 50th value, 50 ms, not the mean 50.5.
        oneToHundred.push_back((101 - i) * kMs);
    }
    // With 200 frames p99 is the 198th value, so one stall shows only as the worst.
    std::vector<std::uint64_t> oneStall = repeat(kMs, 199);
    oneStall.insert(oneStall.begin() + 50, 90 * kMs);
    std::vector<std::uint64_t> twoStalls = repeat(2 * kMs, 98);
    // With 100 frames p99 is the 99th value, the smaller stall of 30 ms.
    twoStalls.insert(twoStalls.end(), {40 * kMs, 30 * kMs});
    struct Case {
        const char* what;
        std::vector<std::uint64_t> ns;
        const char* line;
    };
    const Case cases[] = {
        {"no frame", {}, "frames 0, median 0.00 ms, p99 0.00 ms, worst 0.00 ms"},
        {"one frame", {1'234'567}, "frames 1, median 1.23 ms, p99 1.23 ms, worst 1.23 ms"},
        {"1 to 100 ms in any order", oneToHundred, "frames 100, median 50.00 ms, p99 99.00 ms, worst 100.00 ms"},
        {"one stall in 200 frames", oneStall, "frames 200, median 1.00 ms, p99 1.00 ms, worst 90.00 ms"},
        {"two stalls in 100 frames", twoStalls, "frames 100, median 2.00 ms, p99 30.00 ms, worst 40.00 ms"},
    };
    for (const Case& c : cases) {
        FrameStats stats;
        for (std::uint64_t ns : c.ns) {
            stats.add(ns);
        }
        EXPECT_EQ(stats.line(), c.line) << c.what;
    }
}

} // namespace
} // namespace fg
