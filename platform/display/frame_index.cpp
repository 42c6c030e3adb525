#include "platform/display/frame_index.hpp"

#include <algorithm>

namespace fg {

FrameIndex::FrameIndex(const Symbol& symbol)
{
    const auto& placements = symbol.clip().placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (p.symbol != nullptr) {
            firsts_.push_back({p.first, p.last, static_cast<int>(i)});
            lasts_.push_back({p.last, p.first, static_cast<int>(i)});
        }
    }
    const auto byFrame = [](const Entry& a, const Entry& b) { return a.frame < b.frame; };
    std::stable_sort(firsts_.begin(), firsts_.end(), byFrame);
    std::stable_sort(lasts_.begin(), lasts_.end(), byFrame);
}

void FrameIndex::spanningOnly(int frame, int notFrame, std::vector<int>& out) const
{
    out.clear();
    if (frame == notFrame) {
        return;
    }
    // Later: the span begins after notFrame and reaches frame. Earlier: it ends before notFrame and
    // began by frame. Only the entries between the two frames are looked at.
    const bool later = frame > notFrame;
    const auto& entries = later ? firsts_ : lasts_;
    const int low = later ? notFrame + 1 : frame;
    const int high = later ? frame : notFrame - 1;
    auto it = std::lower_bound(entries.begin(), entries.end(), low, [](const Entry& e, int f) { return e.frame < f; });
    for (; it != entries.end() && it->frame <= high; ++it) {
        if (later ? it->other >= frame : it->other <= frame) {
            out.push_back(it->placement);
        }
    }
    if (!std::is_sorted(out.begin(), out.end())) {
        std::sort(out.begin(), out.end());
    }
}

} // namespace fg
