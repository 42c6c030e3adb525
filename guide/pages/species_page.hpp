#pragma once

#include "common/drag_scroller.hpp"
#include "common/screen.hpp"
#include "platform/display/registry.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fg {

// One scroller per state suffix, as the pages name their state; a page uses the description's and at most one
// of the others.
struct PageScrollers {
    DragScroller scroll2; // the description
    DragScroller scrollGBS;
    DragScroller scroll2a;
    DragScroller scrollNFS;
    DragScroller scroll3;
};

// What a page's status frame shows of its own: a content that one of the page's scrollers moves, a content that
// stands still, or nothing (no content).
struct PageStatus {
    std::string_view content;
    DragScroller PageScrollers::*state = nullptr; // null: nothing moves the content
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    bool button = false; // the content is a button, which the page scrolls as it scrolls a clip

    [[nodiscard]] constexpr bool scrolls() const { return state != nullptr; }
};

inline constexpr PageStatus kNoStatus{};

// The status contents, each under the state its pages give it.
constexpr PageStatus grizzlyStatus(std::int32_t upper, std::int32_t lower)
{
    return {"GrizzlyBearStatus", &PageScrollers::scrollGBS, upper, lower};
}
constexpr PageStatus blackBearStatus(std::int32_t upper, std::int32_t lower)
{
    return {"BlackBearDrag", &PageScrollers::scrollGBS, upper, lower};
}
constexpr PageStatus townsendsStatus(std::int32_t upper, std::int32_t lower)
{
    return {"TownsendsDrag", &PageScrollers::scroll2a, upper, lower};
}
constexpr PageStatus townsendsButtonStatus(std::int32_t upper, std::int32_t lower)
{
    return {"TownsendsDrag", &PageScrollers::scroll2a, upper, lower, true};
}
constexpr PageStatus flyingSquirrelStatus(std::int32_t upper, std::int32_t lower)
{
    return {"NoFlyingSqStatus", &PageScrollers::scrollNFS, upper, lower};
}
constexpr PageStatus tundraSwanStatus(std::int32_t upper, std::int32_t lower)
{
    return {"TundraConDrag", &PageScrollers::scroll3, upper, lower};
}
// A GrizzlyBearStatus placed on the status frame that nothing moves.
inline constexpr PageStatus kStillGrizzlyStatus{"GrizzlyBearStatus"};

// The suffix a status state goes by; empty for a state that is no status's (the description's).
constexpr std::string_view statusSuffix(DragScroller PageScrollers::*state)
{
    if (state == &PageScrollers::scrollGBS) {
        return "GBS";
    }
    if (state == &PageScrollers::scroll2a) {
        return "2a";
    }
    if (state == &PageScrollers::scrollNFS) {
        return "NFS";
    }
    if (state == &PageScrollers::scroll3) {
        return "3";
    }
    return {};
}

// The call button most pages carry.
inline constexpr std::string_view kCoyoteSong = "CoyoteSong_btn";

// The tracks tab's button, and the frame it shows unless a row names another: the other tabs share their names
// with their frames too.
inline constexpr std::string_view kTrackTab = "CoyoteTrack";

// The three tabs every page has, each with the frame label it shows, in the frames' order; four-frame pages add
// the tracks tab, whose frame the row names.
struct PageTab {
    std::string_view button;
    std::string_view label;
};
inline constexpr std::array<PageTab, 3> kPageTabs = {{
    {"Coyote", "Coyote"},
    {"CoyoteDesc", "CoyoteDesc"},
    {"CoyoteStatus", "CoyoteStatus"},
}};
// The description every page scrolls on its frame 2.
inline constexpr std::string_view kPageDesc = "CoyoteDescDrag";

// The values that set one species page apart from the template.
struct SpeciesPageRow {
    std::string_view pageClass; // the content class that binds the page to this row
    ScreenLabel screen; // the root's screen that shows the page
    int frames; // 4 (overview, description, status, tracks) or 3
    std::string_view returnButton; // kCarnivRtn or kAmphibRtn
    ScreenLabel returnLabel; // where the return button sends the root
    std::int32_t descUpper; // bounds of CoyoteDescDrag, in the page's coordinates
    std::int32_t descLower;
    PageStatus status;
    // Empty: none. The call is the button's own sound and no code wires it: the row names it for the content.
    std::string_view songButton;
    std::string_view trackLabel = kTrackTab; // the frame the tracks tab shows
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
    if (row.returnButton != kCarnivRtn && row.returnButton != kAmphibRtn) {
        return "the return button is CarnivRtn_btn or AmphibRtn_btn";
    }
    if (row.descUpper < row.descLower) {
        return "the description's upper bound lies below its lower bound";
    }
    if (row.frames == 4 && row.trackLabel.empty()) {
        return "a four-frame page needs the label of its tracks frame";
    }
    const PageStatus& s = row.status;
    if (s.scrolls() && statusSuffix(s.state).empty()) {
        return "a status scrolls under the state suffix GBS, 2a, NFS or 3";
    }
    if (s.scrolls() && (s.content.empty() || s.upper < s.lower)) {
        return "a status needs its content and an upper bound not below its lower bound";
    }
    if (!s.scrolls() && s.button) {
        return "only a scrolled status can be a button";
    }
    return {};
}

// Every row is well formed and no two rows share a screen or a class, across all the tables given.
constexpr bool pageTablesValid(std::span<const std::span<const SpeciesPageRow>> tables)
{
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t i = 0; i < tables[t].size(); ++i) {
            const SpeciesPageRow& row = tables[t][i];
            if (!rowProblem(row).empty()) {
                return false;
            }
            for (std::size_t u = t; u < tables.size(); ++u) {
                for (std::size_t j = (u == t ? i + 1 : 0); j < tables[u].size(); ++j) {
                    if (tables[u][j].screen == row.screen || tables[u][j].pageClass == row.pageClass) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// Binds every row's class to the template, with what the template needs of the row's content. A row with
// a problem is refused with std::invalid_argument naming its class.
void registerSpeciesPages(Registry& registry, std::span<const SpeciesPageRow> rows);

} // namespace fg
