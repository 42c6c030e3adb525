/*
 * Turns a value into one line of JSON by appending to the caller's string, so write() calls itself
 * for nested items with no text in between. Both dump() methods end there: a Node is first made
 * into an owning Value, which costs a copy of all it holds.
 */
#include "platform/content/json.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace fg::json {

std::string Value::dump() const
{
    std::string out;
    write(*this, out);
    return out;
}

std::string Node::dump() const
{
    return toValue(*this).dump();
}

namespace {

void writeString(std::string_view s, std::string& out)
{
    out += '"';
    for (const char c : s) {
        // Where char is signed, the bytes of UTF-8 text are negative and would pass for control
        // characters; as unsigned they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void writeNumber(const Number& n, std::string& out)
{
    if (n.integral) {
        out += std::to_string(n.whole);
        return;
    }
    if (!std::isfinite(n.real)) {
        out += "null";
        return;
    }
    // 17 significant digits give every double back; a fraction keeps it a number not written as a whole one.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", n.real);
    const std::string_view text = buf;
    out += text;
    // 5.0 prints as "5" and would be read back as integral, so it becomes "5.0"; 1e+20 already has
    // its exponent and stays.
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

} // namespace

void write(const Value& value, std::string& out)
{
    switch (value.type()) {
    case Type::Null: out += "null"; return;
    case Type::Bool: out += value.boolean() ? "true" : "false"; return;
    case Type::Number: writeNumber(std::get<Number>(value.data), out); return;
    case Type::String: writeString(value.string(), out); return;
    case Type::Array: {
        out += '[';
        const char* between = "";
        for (const Value& item : value.array()) {
            // The first item gets the empty text and each later one ", ", so an empty array stays
            // "[]".
            out += std::exchange(between, ", ");
            write(item, out);
        }
        out += ']';
        return;
    }
    case Type::Object: {
        out += '{';
        const char* between = "";
        for (const auto& [key, item] : value.object()) {
            out += std::exchange(between, ", ");
            writeString(key, out);
            out += ": ";
            write(item, out);
        }
        out += '}';
        return;
    }
    }
}

} // namespace fg::json
