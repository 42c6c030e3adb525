#include "app/dump_rows.hpp"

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

std::string list(std::initializer_list<std::string> items)
{
    std::string out = "[";
    for (const std::string& item : items) {
        out += (out.size() > 1 ? ", " : "") + item;
    }
    return out + ']';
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
        {"desc", list({num(r.descUpper), num(r.descLower)})},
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
    return row({{"panel_class", str(r.panelClass)}, {"screen", str(r.screen)}, {"lower", num(r.lower)}});
}

std::vector<Family> families()
{
    Family pages{"species_pages", {}};
    Family panels{"cultural_panels", {}};
    for (auto tablesOf : kEveryClassPageTables) {
        const PageTables tables = tablesOf();
        for (std::span<const SpeciesPageRow> table : tables.pages) {
            for (const SpeciesPageRow& r : table) {
                pages.rows.push_back(pageRow(r));
            }
        }
        for (const CulturalPanelRow& r : tables.panels) {
            panels.rows.push_back(panelRow(r));
        }
    }
    return {std::move(pages), std::move(panels)};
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
