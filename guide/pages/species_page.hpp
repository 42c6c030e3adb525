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

// Binds every row's class to the template, with what the template needs of the row's content.
void registerSpeciesPages(Registry& registry, std::span<const SpeciesPageRow> rows);

} // namespace fg
