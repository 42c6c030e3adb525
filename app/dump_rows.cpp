#include "app/dump_rows.hpp"

#include "app/app_root.hpp"
#include "app/menus/menu_choices.hpp"
#include "app/menus/start_menu.hpp"
#include "extras/area_page.hpp"
#include "extras/link_clips.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"
#include "guide/guide.hpp"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

namespace {

std::string str(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// An empty name is written as null: the row has none.
std::string strOrNull(std::string_view s)
{
    return s.empty() ? "null" : str(s);
}

std::string num(std::int64_t n)
{
    return std::to_string(n);
}

std::string boolean(bool b)
{
    return b ? "true" : "false";
}

template <typename Items> std::string list(const Items& items)
{
    std::string out = "[";
    for (const std::string& item : items) {
        out += (out.size() > 1 ? ", " : "") + item;
    }
    return out + ']';
}

std::string list(std::initializer_list<std::string> items)
{
    return list<std::initializer_list<std::string>>(items);
}

std::string bounds(std::int32_t upper, std::int32_t lower)
{
    return list({num(upper), num(lower)});
}

std::string choices(std::span<const Choice> cs)
{
    std::vector<std::string> pairs;
    for (const Choice& c : cs) {
        pairs.push_back(list({str(c.button), str(c.target)}));
    }
    return list(pairs);
}

// One row: a JSON object on one line, its keys in the order given.
std::string row(std::initializer_list<std::pair<std::string_view, std::string>> fields)
{
    std::string out = "{";
    for (const auto& [key, value] : fields) {
        out += (out.size() > 1 ? ", " : "") + str(key) + ": " + value;
    }
    return out + '}';
}

struct Family {
    std::string_view name;
    std::vector<std::string> rows;
};

// The keys are those of the generator's own row types, so that it can build them from a row as it stands.
std::string pageRow(const SpeciesPageRow& r)
{
    const PageStatus& s = r.status;
    return row({
        {"page_class", str(r.pageClass)},
        {"screen", str(r.screen)},
        {"frames", num(r.frames)},
        {"return_button", str(r.returnButton)},
        {"return_label", str(r.returnLabel)},
        {"desc", bounds(r.descUpper, r.descLower)},
        {"status",
            s.scrolls() ? list({str(s.content), str(statusSuffix(s.state)), num(s.upper), num(s.lower)}) : "null"},
        {"song", strOrNull(r.songButton)},
        {"track_label", str(r.trackLabel)},
        {"status_button", boolean(s.button)},
        {"still_status", s.scrolls() ? "null" : strOrNull(s.content)},
    });
}

std::string panelRow(const CulturalPanelRow& r)
{
    return row({{"panel_class", str(r.panelClass)}, {"screen", str(r.screen)}, {"upper", num(kCulturalPanelUpper)},
        {"lower", num(r.lower)}});
}

std::string choiceClipRow(const ChoiceClipRow& r)
{
    return row({{"class", str(r.className)}, {"choices", choices(r.choices)}});
}

std::string startMenuRow(const StartMenuRow& r)
{
    return row({{"class", str(r.className)}, {"rest_frame", num(r.restFrame)}, {"choices", choices(r.choices)}});
}

std::string areaPageRow(const AreaPageRow& r)
{
    auto text = [](const std::optional<Bounds>& b) { return b ? bounds(b->upper, b->lower) : "null"; };
    return row({{"class", str(r.pageClass)}, {"desc", text(r.desc)}, {"wildlife", text(r.wildlife)},
        {"habitat", text(r.habitat)}});
}

std::string pullOutPanelRow(const PullOutPanelRow& r)
{
    const std::string scroller = r.scroller ? row({{"content", str(r.scroller->content)},
                                                  {"upper", num(r.scroller->upper)}, {"lower", num(r.scroller->lower)}})
                                            : "null";
    return row({{"class", str(r.panelClass)}, {"open_button", str(r.openButton)}, {"open_frame", num(r.openFrame)},
        {"close_button", str(r.closeButton)}, {"return_frame", num(r.returnFrame)}, {"scroller", scroller}});
}

std::string textScrollerRow(const TextScrollerRow& r)
{
    return row({{"class", str(r.className)}, {"content", str(r.content)}, {"upper", num(r.upper)},
        {"lower", num(r.lower)}, {"stops_and_silences", boolean(r.stopsAndSilences)}});
}

std::string_view actName(Act act)
{
    switch (act) {
    case Act::GoTo: return "go_to";
    case Act::GoToFrame1: return "go_to_frame_1";
    case Act::HomePage: return "home_page";
    case Act::WebMap: return "web_map";
    case Act::ReportForm: return "report_form";
    case Act::Scroll: return "scroll";
    case Act::HideOptions: return "hide_options";
    case Act::MenuKey: return "menu_key";
    }
    return "?";
}

std::string screenRow(const ScreenRow& r)
{
    std::vector<std::string> attachments;
    for (const Attachment& a : r.attachments) {
        if (a.act == Act::Scroll) {
            attachments.push_back(row({{"act", str(actName(a.act))}, {"object", str(a.object)},
                {"ease", num(a.scroll.ease)}, {"upper", num(a.scroll.upper)}, {"lower", num(a.scroll.lower)}}));
        } else {
            attachments.push_back(
                row({{"act", str(actName(a.act))}, {"object", strOrNull(a.object)}, {"target", strOrNull(a.target)}}));
        }
    }
    return row({{"label", strOrNull(r.label)}, {"frame", num(r.frame)}, {"silence", boolean(r.silence)},
        {"stop_root", boolean(r.stopRoot)}, {"attachments", list(attachments)}});
}

template <typename Row>
Family familyOf(std::string_view name, std::span<const Row> rows, std::string (*write)(const Row&))
{
    Family f{name, {}};
    for (const Row& r : rows) {
        f.rows.push_back(write(r));
    }
    return f;
}

std::vector<Family> families()
{
    Family pages{"species_pages", {}};
    Family panels{"cultural_panels", {}};
    for (const PageTables* tables : kEveryClassPageTables) {
        for (std::span<const SpeciesPageRow> table : tables->pages) {
            for (const SpeciesPageRow& r : table) {
                pages.rows.push_back(pageRow(r));
            }
        }
        for (const CulturalPanelRow& r : tables->panels) {
            panels.rows.push_back(panelRow(r));
        }
    }
    Family choiceClips = familyOf("choice_clips", kMenuChoiceRows, choiceClipRow);
    for (const ChoiceClipRow& r : kLinkClipRows) {
        choiceClips.rows.push_back(choiceClipRow(r));
    }
    std::vector<Family> all;
    all.push_back({"root", {row({{"class", str(kRootClass)}, {"frames", num(kRootFrames)}})}});
    all.push_back(familyOf("screens", std::span<const ScreenRow>(screenTable()), screenRow));
    all.push_back(familyOf("start_menus", kStartMenuRows, startMenuRow));
    all.push_back(std::move(choiceClips));
    all.push_back(std::move(pages));
    all.push_back(std::move(panels));
    all.push_back(familyOf("area_pages", kAreaPageRows, areaPageRow));
    all.push_back(familyOf("pull_out_panels", kPullOutPanelRows, pullOutPanelRow));
    all.push_back(familyOf("text_scrollers", kTextScrollerRows, textScrollerRow));
    return all;
}

} // namespace

void dumpRows(std::ostream& out)
{
    const std::vector<Family> all = families();
    out << "{\n";
    for (std::size_t f = 0; f < all.size(); ++f) {
        out << "  " << str(all[f].name) << ": [\n";
        for (std::size_t i = 0; i < all[f].rows.size(); ++i) {
            out << "    " << all[f].rows[i] << (i + 1 < all[f].rows.size() ? ",\n" : "\n");
        }
        out << "  ]" << (f + 1 < all.size() ? ",\n" : "\n");
    }
    out << "}\n";
}

} // namespace fg
