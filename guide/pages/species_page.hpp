#pragma once

#include "common/screen.hpp"
#include "platform/display/registry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace fg {

// The scrolled status of a page: its content, the suffix of its state and its bounds.
struct StatusScroller {
    std::string_view content; // GrizzlyBearStatus, BlackBearDrag, TownsendsDrag, NoFlyingSqStatus, TundraConDrag
    std::string_view suffix; // GBS, 2a, NFS, 3
    std::int32_t upper;
    std::int32_t lower;
};

// The values that set one species page apart from the template.
struct SpeciesPageRow {
    std::string_view pageClass; // the content class that binds the page to this row
    ScreenLabel screen; // the root's screen that shows the page
    int frames; // 4 (overview, description, status, tracks) or 3
    std::string_view returnButton; // CarnivRtn_btn or AmphibRtn_btn
    ScreenLabel returnLabel; // where the return button sends the root
    std::int32_t descUpper; // bounds of CoyoteDescDrag, in the page's coordinates
    std::int32_t descLower;
    const StatusScroller* status; // null: nothing on the status frame scrolls
    std::string_view songButton; // empty: none; the call is the button's own sound
    std::string_view trackLabel = "CoyoteTrack"; // the frame the tracks tab shows
};

// What is wrong with a row, or empty when nothing is; tables check their rows with it at compile time.
constexpr std::string_view rowProblem(const SpeciesPageRow& row)
{
    if (row.pageClass.empty()) {
        return "a page row needs a class";
    }
    if (row.screen.empty() || row.returnLabel.empty()) {
        return "a page row needs its screen and its return label";
    }
    if (row.frames != 3 && row.frames != 4) {
        return "a page has 3 or 4 frames";
    }
    if (row.returnButton != "CarnivRtn_btn" && row.returnButton != "AmphibRtn_btn") {
        return "the return button is CarnivRtn_btn or AmphibRtn_btn";
    }
    if (row.descUpper < row.descLower) {
        return "the description's upper bound lies below its lower bound";
    }
    if (row.frames == 4 && row.trackLabel.empty()) {
        return "a four-frame page needs the label of its tracks frame";
    }
    if (row.status != nullptr) {
        const std::string_view s = row.status->suffix;
        if (s != "GBS" && s != "2a" && s != "NFS" && s != "3") {
            return "a status suffix is GBS, 2a, NFS or 3";
        }
        if (row.status->content.empty() || row.status->upper < row.status->lower) {
            return "a status needs its content and an upper bound not below its lower bound";
        }
    }
    return {};
}

// Binds every row's class to the template, with what the template needs of the row's content. A row with
// a problem is refused with std::invalid_argument naming its class.
void registerSpeciesPages(Registry& registry, std::span<const SpeciesPageRow> rows);

} // namespace fg
