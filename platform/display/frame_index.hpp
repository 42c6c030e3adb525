#pragma once

#include "platform/content/symbol.hpp"

#include <vector>

namespace fg {

// Where the placements of a clip symbol begin and end, so that a clip moving between two frames
// touches only the objects that come or go, however many stay.
class FrameIndex {
public:
    explicit FrameIndex(const Symbol& symbol);

    // Positions, in depth order, of the placements that span one frame but not the other; they
    // replace what out held, so that one vector serves every move.
    void spanningOnly(int frame, int notFrame, std::vector<int>& out) const;

private:
    struct Entry {
        int frame; // the first frame of the span, or the last
        int other; // the span's other end
        int placement; // its position in the symbol's placements
    };
    std::vector<Entry> firsts_; // by first frame, then depth
    std::vector<Entry> lasts_; // by last frame, then depth
};

} // namespace fg
