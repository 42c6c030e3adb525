// The JSON reader on any bytes: it answers every input with a value or with an error that says where, its
// strings are UTF-8, and a value it returns reads back the same once written out again.
#include "fuzz/fuzz_check.hpp"
#include "platform/content/json.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using fg::json::Type;
using fg::json::Value;

void writeString(const std::string& s, std::string& out)
{
    FG_FUZZ_CHECK(fg::isUtf8(s), "every string and key read is UTF-8, escapes included");
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes a value back as JSON; false when it holds a number that JSON cannot spell (an overflow to infinity).
bool write(const Value& v, std::string& out)
{
    switch (v.type()) {
    case Type::Null: out += "null"; return true;
    case Type::Bool: out += v.boolean() ? "true" : "false"; return true;
    case Type::Number: {
        if (v.isInteger()) {
            out += std::to_string(v.integer());
            return true;
        }
        if (!std::isfinite(v.number())) {
            return false;
        }
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v.number());
        const std::string_view text = buf;
        out += text;
        // A fraction keeps it a number that was not written as a whole one.
        if (text.find_first_of(".e") == std::string_view::npos) {
            out += ".0";
        }
        return true;
    }
    case Type::String: writeString(v.string(), out); return true;
    case Type::Array: {
        out += '[';
        for (std::size_t i = 0; i < v.array().size(); ++i) {
            out += i != 0 ? "," : "";
            if (!write(v.array()[i], out)) {
                return false;
            }
        }
        out += ']';
        return true;
    }
    case Type::Object: {
        out += '{';
        for (std::size_t i = 0; i < v.object().size(); ++i) {
            out += i != 0 ? "," : "";
            writeString(v.object()[i].first, out);
            out += ':';
            if (!write(v.object()[i].second, out)) {
                return false;
            }
        }
        out += '}';
        return true;
    }
    }
    return false;
}

bool same(const Value& a, const Value& b)
{
    if (a.type() != b.type()) {
        return false;
    }
    switch (a.type()) {
    case Type::Null: return true;
    case Type::Bool: return a.boolean() == b.boolean();
    case Type::Number:
        return a.isInteger() == b.isInteger() &&
            (a.isInteger() ? a.integer() == b.integer() : a.number() == b.number());
    case Type::String: return a.string() == b.string();
    case Type::Array: return std::equal(a.array().begin(), a.array().end(), b.array().begin(), b.array().end(), same);
    case Type::Object:
        return std::equal(a.object().begin(), a.object().end(), b.object().begin(), b.object().end(),
            [](const auto& x, const auto& y) { return x.first == y.first && same(x.second, y.second); });
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Value v;
    fg::json::Error error;
    if (!fg::json::parse(text, v, error)) {
        FG_FUZZ_CHECK(error.line >= 1 && error.column >= 1, "an error says where it is");
        // It may quote a key as written: the loader's problem lines escape what they print.
        FG_FUZZ_CHECK(!error.message.empty(), "an error says what is wrong");
        return 0;
    }
    FG_FUZZ_CHECK(!v.dump().empty(), "every value has a rendering for messages");
    std::string again;
    if (write(v, again)) {
        Value back;
        fg::json::Error backError;
        FG_FUZZ_CHECK(fg::json::parse(again, back, backError), "a value written out reads back");
        FG_FUZZ_CHECK(same(v, back), "a value written out reads back the same");
    }
    return 0;
}
