#include "platform/sdl/frame_stats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fg {

std::string FrameStats::line() const
{
    std::vector<std::uint64_t> sorted = ns_;
    std::sort(sorted.begin(), sorted.end());
    // The smallest time that at least this share of the frames stays within.
    auto rank = [&](double share) -> double {
        if (sorted.empty()) {
            return 0;
        }
        const auto n = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return static_cast<double>(sorted[std::max<std::size_t>(n, 1) - 1]) / 1e6;
    };
    char out[128];
    std::snprintf(out, sizeof out, "frames %zu, median %.2f ms, p99 %.2f ms, worst %.2f ms", sorted.size(), rank(0.5),
        rank(0.99), rank(1.0));
    return out;
}

} // namespace fg
