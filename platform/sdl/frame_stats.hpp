#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fg {

// The times that frames took to draw and present, summed up once a script has run.
class FrameStats {
public:
    void add(std::uint64_t ns) { ns_.push_back(ns); }
    [[nodiscard]] std::size_t count() const { return ns_.size(); }
    // "frames N, median X ms, p99 Y ms, worst Z ms", each a nearest-rank figure over the frames.
    [[nodiscard]] std::string line() const;

private:
    std::vector<std::uint64_t> ns_;
};

} // namespace fg
