// The JSON reader on any bytes: it answers every input with a value or with an error that says where, its
// strings are UTF-8, and a value it returns reads back the same once written out again.
#include "fuzz/fuzz_check.hpp"
#include "platform/content/json.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fg::json::Type;
using fg::json::Value;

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
    std::string again;
    fg::json::write(v, again);
    // The writer copies the bytes of strings and keys as they are and writes only ASCII around them.
    FG_FUZZ_CHECK(fg::isUtf8(again), "every string and key read is UTF-8, escapes included");
    Value back;
    fg::json::Error backError;
    FG_FUZZ_CHECK(fg::json::parse(again, back, backError), "a value written out reads back");
    FG_FUZZ_CHECK(same(v, back), "a value written out reads back the same");
    return 0;
}
