#pragma once

#include "app/options_panel.hpp"
#include "common/drag_scroller.hpp"
#include "common/screen.hpp"
#include "platform/display/registry.hpp"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace fg {

// The contents the root timeline scrolls itself, one scroller each, named after the state suffix.
struct AppRootScrollers {
    DragScroller scrollBrd; // bird-group list
    DragScroller scrollRod; // rodent list
    DragScroller scroll; // carnivore list
    DragScroller scrollDuck; // duck, goose and swan list
    DragScroller scrollSngBrd; // songbird list
    DragScroller scroll3; // Visit list
    DragScroller scrollllb1a; // species-count activity
    DragScroller scrollTrack;
    DragScroller scrollAdopt;
    DragScroller scrollTovash;
    DragScroller scrollJournal;
    DragScroller scrollFun;
};

struct ScrollUse {
    DragScroller AppRootScrollers::*state = nullptr;
    std::int32_t ease = kEase;
    std::int32_t upper = 0;
    std::int32_t lower = 0;
};

// What a screen's script does after its stop and its silence, one step each; kAct names the step in the dumped
// rows.
namespace act {
struct GoTo { // a click sends the root to the target label
    static constexpr std::string_view kAct = "go_to";
    std::string_view button;
    ScreenLabel target;
};
struct GoToFrame1 { // a click sends the root to frame 1, the animated start
    static constexpr std::string_view kAct = "go_to_frame_1";
    std::string_view button;
};
struct HomePage { // a click opens the maker's home page
    static constexpr std::string_view kAct = "home_page";
    std::string_view button;
};
struct WebMap { // a click opens the web map at the area's centre
    static constexpr std::string_view kAct = "web_map";
    std::string_view button;
};
struct ReportForm { // a click opens the observation report form
    static constexpr std::string_view kAct = "report_form";
    std::string_view button;
};
struct Scroll { // the content becomes a scrolled content of the root
    static constexpr std::string_view kAct = "scroll";
    std::string_view content;
    ScrollUse use;
};
struct HideOptions { // the options panel is hidden
    static constexpr std::string_view kAct = "hide_options";
    std::string_view panel;
};
struct MenuKey { // the menu key starts toggling the options panel
    static constexpr std::string_view kAct = "menu_key";
};
} // namespace act

using Attachment = std::variant<act::GoTo, act::GoToFrame1, act::HomePage, act::WebMap, act::ReportForm, act::Scroll,
    act::HideOptions, act::MenuKey>;

// One screen of the root timeline: the frame its label names and what its script does there.
struct ScreenRow {
    ScreenLabel label; // empty for frame 1, which is reached by number
    int frame;
    bool silence; // stops all sounds on arrival
    bool stopRoot; // every script but the area screens' stops the root
    std::vector<Attachment> attachments;
};

const std::vector<ScreenRow>& screenTable();

// The root timeline's class and length: its last screen and the options panel over every screen end there.
inline constexpr std::string_view kRootClass = "AppRoot";
inline constexpr int kRootFrames = 446;

// The root timeline: every screen is one of its frames.
class AppRoot final : public ScrollHolder {
public:
    explicit AppRoot(Clip& clip);

private:
    void arrive(const ScreenRow& row);
    void attach(const Attachment& a);

    Clip& clip_;
    AppRootScrollers scrollers_;
    OptionsPanel options_;
};

void registerAppRoot(Registry& registry);

} // namespace fg
