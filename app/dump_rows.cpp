/*
 * Turns the app's row tables into JSON values and prints them as one object. Small helpers wrap
 * single values, a function for each row type builds that row's object, families() gathers the
 * rows under their family names, and dumpRows() lays them out as text. Keys, their order and the
 * positions inside the short arrays form the output's format, so a change to any of them has to be
 * matched by whatever reads it.
 */
#include "app/dump_rows.hpp"

#include "app/app_root.hpp"
#include "app/menus/menu_choices.hpp"
#include "app/menus/start_menu.hpp"
#include "common/overloaded.hpp"
#include "extras/area_page.hpp"
#include "extras/link_clips.hpp"
#include "extras/pull_out_panel.hpp"
#include "extras/text_scroller.hpp"
#include "guide/guide.hpp"
#include "platform/content/json.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

namespace {

using json::Value;

// The explicit std::string makes the value own its text, so it may outlive the view it was made
// from.
Value str(std::string_view s)
{
    Value v;
    v.data = std::string(s);
    return v;
}

// An empty name is written as null: the row has none.
Value strOrNull(std::string_view s)
{
    return s.empty() ? Value() : str(s);
}

// Keeps the number both as a double and as the integer itself: num(446) holds 446.0 and 446, so a
// large value that a double would round is still there exactly.
Value num(std::int64_t n)
{
    Value v;
    v.data = json::Number{static_cast<double>(n), n, true};
    return v;
}

Value boolean(bool b)
{
    Value v;
    v.data = b;
    return v;
}

Value list(std::vector<Value> items)
{
    Value v;
    v.data = std::move(items);
    return v;
}

// The two numbers have no keys and are told apart by position alone: upper first, then lower.
Value bounds(std::int32_t upper, std::int32_t lower)
{
    return list({num(upper), num(lower)});
}

// Each choice becomes a pair of button and target, in table order: {"GTLoon", "LoonMenu"} gives
// ["GTLoon", "LoonMenu"].
Value choices(std::span<const Choice> cs)
{
    std::vector<Value> pairs;
    for (const Choice& c : cs) {
        pairs.push_back(list({str(c.button), str(c.target)}));
    }
    return list(std::move(pairs));
}

// One row: a JSON object, its keys in the order given.
Value row(std::initializer_list<std::pair<std::string_view, Value>> fields)
{
    Value::Object object;
    // The elements of an initializer_list are const, so each value is copied into the object, not
    // moved. Fields are appended as they come, which keeps their order; a key given twice would
    // not be merged.
    for (const auto& [key, value] : fields) {
        object.emplace_back(std::string(key), value);
    }
    Value v;
    v.data = std::move(object);
    return v;
}

// The name is only a view, so it must refer to text that outlives the family; the families built
// here use string literals.
struct Family {
    std::string_view name;
    std::vector<Value> rows;
};

// The keys are those of the generator's own row types, so that it can build them from a row as it stands.
Value pageRow(const SpeciesPageRow& r)
{
    // The status content goes into one of two keys. If it scrolls, "status" is [content, state
    // suffix, upper, lower] and "still_status" is null; otherwise "status" is null and
    // "still_status" holds the content's name, or null when that is empty.
    const PageStatus& s = r.status;
    return row({
        {"page_class", str(r.pageClass)},
        {"screen", str(r.screen)},
        {"frames", num(r.frames)},
        {"return_button", str(r.returnButton)},
        {"return_label", str(r.returnLabel)},
        {"desc", bounds(r.descUpper, r.descLower)},
        {"status",
            s.scrolls() ? list({str(s.content), str(statusSuffix(s.state)), num(s.upper), num(s.lower)}) : Value()},
        {"song", strOrNull(r.songButton)},
        {"track_label", str(r.trackLabel)},
        {"status_button", boolean(s.button)},
        {"still_status", s.scrolls() ? Value() : strOrNull(s.content)},
    });
}

// The upper bound is one constant shared by all panels, repeated in each row so that a row can be
// read without the others.
Value panelRow(const CulturalPanelRow& r)
{
    return row({{"panel_class", str(r.panelClass)}, {"screen", str(r.screen)}, {"upper", num(kCulturalPanelUpper)},
        {"lower", num(r.lower)}});
}

Value choiceClipRow(const ChoiceClipRow& r)
{
    return row({{"class", str(r.className)}, {"choices", choices(r.choices)}});
}

Value startMenuRow(const StartMenuRow& r)
{
    return row({{"class", str(r.className)}, {"rest_frame", num(r.restFrame)}, {"choices", choices(r.choices)}});
}

Value areaPageRow(const AreaPageRow& r)
{
    // Bounds a page lacks become null, and the key stays: a page without habitat bounds still has
    // "habitat": null.
    auto text = [](const std::optional<Bounds>& b) { return b ? bounds(b->upper, b->lower) : Value(); };
    return row({{"class", str(r.pageClass)}, {"desc", text(r.desc)}, {"wildlife", text(r.wildlife)},
        {"habitat", text(r.habitat)}});
}

Value pullOutPanelRow(const PullOutPanelRow& r)
{
    // The scroller is optional and becomes a nested object, or null for a panel without one.
    const Value scroller = r.scroller ? row({{"content", str(r.scroller->content)}, {"upper", num(r.scroller->upper)},
                                            {"lower", num(r.scroller->lower)}})
                                      : Value();
    return row({{"class", str(r.panelClass)}, {"open_button", str(r.openButton)}, {"open_frame", num(r.openFrame)},
        {"close_button", str(r.closeButton)}, {"return_frame", num(r.returnFrame)}, {"scroller", scroller}});
}

// Content and bounds lie flat in the row, since every text scroller has them, unlike the optional
// scroller of a pull-out panel.
Value textScrollerRow(const TextScrollerRow& r)
{
    return row({{"class", str(r.className)}, {"content", str(r.content)}, {"upper", num(r.upper)},
        {"lower", num(r.lower)}, {"stops_and_silences", boolean(r.stopsAndSilences)}});
}

// A step's row: its act, the object it wires (null for none) and, for a scroll, its easing and bounds.
Value attachmentRow(const Attachment& a)
{
    // All steps but Scroll share these three keys, with null for what a step lacks: a MenuKey
    // gives "act": "menu_key", "object": null, "target": null.
    const auto step = [](std::string_view act, std::string_view object, ScreenLabel target = {}) {
        return row({{"act", str(act)}, {"object", strOrNull(object)}, {"target", strOrNull(target)}});
    };
    return std::visit(Overloaded{
                          [&](const act::GoTo& g) { return step(g.kAct, g.button, g.target); },
                          [&](const act::GoToFrame1& g) { return step(g.kAct, g.button); },
                          [&](const act::HomePage& l) { return step(l.kAct, l.button); },
                          [&](const act::WebMap& l) { return step(l.kAct, l.button); },
                          [&](const act::ReportForm& l) { return step(l.kAct, l.button); },
                          [](const act::Scroll& s) {
                              // A scroll has no "target" key and carries its numbers instead.
                              // Which of the root's scrollers it uses, use.state, is a pointer to
                              // member and is not written.
                              return row({{"act", str(s.kAct)}, {"object", str(s.content)}, {"ease", num(s.use.ease)},
                                  {"upper", num(s.use.upper)}, {"lower", num(s.use.lower)}});
                          },
                          [&](const act::HideOptions& h) { return step(h.kAct, h.panel); },
                          [&](const act::MenuKey& m) { return step(m.kAct, {}); },
                      },
        a);
}

Value screenRow(const ScreenRow& r)
{
    // The steps keep the order in which the root carries them out on arrival.
    std::vector<Value> attachments;
    for (const Attachment& a : r.attachments) {
        attachments.push_back(attachmentRow(a));
    }
    return row({{"label", strOrNull(r.label)}, {"frame", num(r.frame)}, {"silence", boolean(r.silence)},
        {"stop_root", boolean(r.stopRoot)}, {"attachments", list(std::move(attachments))}});
}

// What a family's template wires on every row, whichever row it is, and what the root wires in its options
// panel: one row a family, named by its key.
Family templates()
{
    std::vector<Value> pageTabs;
    pageTabs.reserve(std::size(kPageTabs));
    for (const PageTab& tab : kPageTabs) {
        pageTabs.push_back(list({str(tab.button), str(tab.label)}));
    }
    std::vector<Value> areaTabs;
    areaTabs.reserve(std::size(kAreaTabs));
    for (const AreaTab& tab : kAreaTabs) {
        areaTabs.push_back(list({str(tab.button), str(tab.label)}));
    }
    std::vector<Value> areaTexts;
    areaTexts.reserve(std::size(kAreaTexts));
    for (const AreaText& text : kAreaTexts) {
        // Read by position: frame, label, content.
        areaTexts.push_back(list({num(text.frame), str(text.label), str(text.content)}));
    }
    // Unlike the rows of the other families, these do not share one set of keys; "family" tells
    // the reader which keys to expect.
    return {"templates",
        {
            row({{"family", str("root")}, {"exit_button", str(kExitButton)}}),
            row({{"family", str("species_pages")}, {"tabs", list(std::move(pageTabs))}, {"track_tab", str(kTrackTab)},
                {"desc", str(kPageDesc)}}),
            row({{"family", str("cultural_panels")}, {"list", str(kCulturalPanelList)}}),
            row({{"family", str("area_pages")}, {"frames", num(kAreaFrames)}, {"photo_label", str(kAreaPhotoLabel)},
                {"tabs", list(std::move(areaTabs))}, {"texts", list(std::move(areaTexts))}}),
        }};
}

// Row is deduced from both the span and the function, so a table paired with another row type's
// function does not compile.
template <typename Row> Family familyOf(std::string_view name, std::span<const Row> rows, Value (*rowOf)(const Row&))
{
    Family f{name, {}};
    for (const Row& r : rows) {
        f.rows.push_back(rowOf(r));
    }
    return f;
}

std::vector<Family> families()
{
    Family pages{"species_pages", {}};
    Family panels{"cultural_panels", {}};
    // The page tables are grouped by class, but the output has one family for all pages and one
    // for all panels, so both are filled in a single walk, class by class.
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
    // Menu clips and link clips have the same row type and go into one family, the menu clips
    // first.
    Family choiceClips = familyOf("choice_clips", kMenuChoiceRows, choiceClipRow);
    for (const ChoiceClipRow& r : kLinkClipRows) {
        choiceClips.rows.push_back(choiceClipRow(r));
    }
    std::vector<Family> all;
    // The order of these calls is the order of the keys in the output. The families built above
    // are moved in and must not be used afterwards.
    all.push_back({"root", {row({{"class", str(kRootClass)}, {"frames", num(kRootFrames)}})}});
    // The table is a vector, and template deduction does not look through a conversion to span, so
    // the span is spelled out.
    all.push_back(familyOf("screens", std::span<const ScreenRow>(screenTable()), screenRow));
    all.push_back(familyOf("start_menus", kStartMenuRows, startMenuRow));
    all.push_back(std::move(choiceClips));
    all.push_back(std::move(pages));
    all.push_back(std::move(panels));
    all.push_back(familyOf("area_pages", kAreaPageRows, areaPageRow));
    all.push_back(familyOf("pull_out_panels", kPullOutPanelRows, pullOutPanelRow));
    all.push_back(familyOf("text_scrollers", kTextScrollerRows, textScrollerRow));
    all.push_back(templates());
    return all;
}

} // namespace

// The whole text is built in memory and goes to the stream in one write; the caller has to check
// the stream for failure.
void dumpRows(std::ostream& out)
{
    const std::vector<Family> all = families();
    std::string text = "{\n";
    for (std::size_t f = 0; f < all.size(); ++f) {
        text += "  ";
        json::write(str(all[f].name), text);
        text += ": [\n";
        // A family without rows skips this loop and still comes out as a valid empty array.
        for (std::size_t i = 0; i < all[f].rows.size(); ++i) {
            text += "    ";
            json::write(all[f].rows[i], text);
            // JSON allows no comma after the last element. With two rows, i = 0 gives 1 < 2 and a
            // comma, i = 1 gives 2 < 2 and only the line break; the families below follow the same
            // rule.
            text += i + 1 < all[f].rows.size() ? ",\n" : "\n";
        }
        text += f + 1 < all.size() ? "  ],\n" : "  ]\n";
    }
    out << text << "}\n";
}

} // namespace fg
