/*
 * Turns the members of one JSON object into checked C++ values, adding a Problem to the caller's
 * list where a field is refused, or is missing though required, instead of throwing. The getters
 * find their member through get(), which also marks it as asked for; the scalar ones go through
 * typed() for the type before testing a range. An empty result stands for an absent field and a
 * refused one alike, and only the problem list tells them apart. rejectUnknown() reports the
 * members without a mark, so it has to come after every field has been asked for.
 */
#include "platform/content/field_reader.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace fg {

using json::Node;

// A negative number and an empty name are left out: Item("symbol", 3, "door") reads "symbol 3
// 'door'", and Item("file") just "file".
std::string Item::text() const
{
    std::string t(what);
    if (number >= 0) {
        t += " " + std::to_string(number);
    }
    if (!name.empty()) {
        t += quoted ? " '" + std::string(name) + "'" : " " + std::string(name);
    }
    return t;
}

const Node* FieldReader::typed(const char* key, bool required, bool (Node::*is)() const, const char* mustBe)
{
    // get() marks the member before its type is tested, so a field of the wrong type is reported
    // here and not again as unknown.
    const Node* v = get(key);
    if (v == nullptr) {
        if (required) {
            problem(std::string("missing field '") + key + "'");
        }
        return nullptr;
    }
    if (!(v->*is)()) {
        problem(std::string("field '") + key + "' must be " + mustBe);
        return nullptr;
    }
    return v;
}

std::optional<double> FieldReader::number(const char* key, double lo, double hi, bool required)
{
    const Node* v = typed(key, required, &Node::isNumber, "a number");
    if (v == nullptr) {
        return std::nullopt;
    }
    if (v->number() < lo || v->number() > hi) {
        std::ostringstream s;
        s << "field '" << key << "' is " << v->dump() << ", out of range " << lo << ".." << hi;
        problem(s.str());
        return std::nullopt;
    }
    return v->number();
}

std::optional<int> FieldReader::integer(const char* key, int lo, int hi, bool required)
{
    const Node* v = typed(key, required, &Node::isInteger, "a whole number");
    if (v == nullptr) {
        return std::nullopt;
    }
    // Tested before the cast to int below, so that a value too large for an int is refused and not
    // wrapped. Both bounds are allowed values.
    if (v->integer() < lo || v->integer() > hi) {
        std::ostringstream s;
        s << "field '" << key << "' is " << v->integer() << ", out of range " << lo << ".." << hi;
        problem(s.str());
        return std::nullopt;
    }
    return static_cast<int>(v->integer());
}

std::optional<std::string> FieldReader::string(const char* key, bool required)
{
    const Node* v = typed(key, required, &Node::isString, "a string");
    return v == nullptr ? std::nullopt : std::optional<std::string>(std::in_place, v->string());
}

std::optional<bool> FieldReader::boolean(const char* key)
{
    const Node* v = typed(key, false, &Node::isBool, "true or false");
    return v == nullptr ? std::nullopt : std::optional<bool>(v->boolean());
}

std::optional<Colour> FieldReader::colour(const char* key)
{
    auto s = string(key, false);
    if (!s) {
        return std::nullopt;
    }
    const std::string& t = *s;
    // The sizes count the '#': 7 leaves three pairs of hex digits, 9 leaves four. Checking the
    // digits here matters to std::stoi below, which throws on text that holds no number.
    const bool shapeOk = (t.size() == 7 || t.size() == 9) && t[0] == '#' &&
        std::all_of(t.begin() + 1, t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!shapeOk) {
        problem(std::string("field '") + key + "' must be a colour #rrggbb or #rrggbbaa, not \"" + t + "\"");
        return std::nullopt;
    }
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(t.substr(at, 2), nullptr, 16)); };
    // "#ff8000" gives 255, 128 and 0, and an alpha of 255 since there is no fourth pair.
    return Colour{byte(1), byte(3), byte(5), t.size() == 9 ? byte(7) : std::uint8_t{255}};
}

std::optional<Rect> FieldReader::rect(const char* key)
{
    const Node* v = get(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->isArray() || v->array().size() != 4 ||
        !std::all_of(v->array().begin(), v->array().end(), [](const Node& e) { return e.isNumber(); })) {
        problem(std::string("field '") + key + "' must be [x, y, width, height]");
        return std::nullopt;
    }
    const auto& a = v->array();
    Rect r{a[0].number(), a[1].number(), a[2].number(), a[3].number()};
    // The corner may be negative but the size may not, nor may it be 0.
    if (std::abs(r.x) > kMaxCoord || std::abs(r.y) > kMaxCoord || !(r.w > 0 && r.w <= kMaxCoord) ||
        !(r.h > 0 && r.h <= kMaxCoord)) {
        problem(std::string("field '") + key + "' is " + v->dump() + ", out of range (width and height above 0)");
        return std::nullopt;
    }
    return r;
}

void FieldReader::rejectUnknown()
{
    const auto members = obj_.object();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!asked(i)) {
            problem("unknown field '" + std::string(members[i].key) + "'");
        }
    }
}

} // namespace fg
