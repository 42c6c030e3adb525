#include "platform/content/json.hpp"

#include "platform/text/utf8.hpp"

#include <charconv>
#include <cmath>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace fg::json {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::boolean() const
{
    const bool* b = std::get_if<bool>(&data);
    return b != nullptr && *b;
}

double Value::number() const
{
    const Number* n = std::get_if<Number>(&data);
    return n == nullptr ? 0 : n->real;
}

std::int64_t Value::integer() const
{
    const Number* n = std::get_if<Number>(&data);
    return n == nullptr ? 0 : n->whole;
}

const std::string& Value::string() const
{
    static const std::string none;
    const std::string* s = std::get_if<std::string>(&data);
    return s == nullptr ? none : *s;
}

const Value::Array& Value::array() const
{
    static const Array none;
    const Array* a = std::get_if<Array>(&data);
    return a == nullptr ? none : *a;
}

const Value::Object& Value::object() const
{
    static const Object none;
    const Object* o = std::get_if<Object>(&data);
    return o == nullptr ? none : *o;
}

const Value* Value::find(std::string_view key) const
{
    for (const auto& [k, v] : object()) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

namespace {

// Deep enough for any content, shallow enough that hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 64;
// Room made at once for the keys of an object and the items of a list, in place of growing to it one doubling at a
// time: a placement has up to six keys, a rectangle four numbers.
constexpr std::size_t kUsualKeys = 8;
constexpr std::size_t kUsualItems = 4;

class Parser {
public:
    Parser(std::string_view text, Error& error)
        : text_(text)
        , error_(error)
    {
    }

    bool document(Value& out)
    {
        skipSpace();
        if (!value(out, 0)) {
            return false;
        }
        skipSpace();
        if (pos_ != text_.size()) {
            return fail("unexpected text after the value");
        }
        return true;
    }

private:
    bool fail(const std::string& message)
    {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error_ = {line, column, message};
        return false;
    }

    void skipSpace()
    {
        while (pos_ < text_.size() &&
            (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    bool literal(std::string_view word)
    {
        if (text_.substr(pos_, word.size()) != word) {
            return fail("invalid literal");
        }
        pos_ += word.size();
        return true;
    }

    bool value(Value& out, int depth)
    {
        if (depth > kMaxDepth) {
            return fail("nested too deeply");
        }
        if (pos_ >= text_.size()) {
            return fail("unexpected end of input");
        }
        switch (text_[pos_]) {
        case '{': return object(out, depth);
        case '[': return array(out, depth);
        case '"': return string(out.data.emplace<std::string>());
        case 't': out.data = true; return literal("true");
        case 'f': out.data = false; return literal("false");
        case 'n': out.data = std::monostate{}; return literal("null");
        default: return number(out);
        }
    }

    bool object(Value& out, int depth)
    {
        auto& members = out.data.emplace<Value::Object>();
        // A long object looks its keys up in a set: a linear search per key would take quadratic time.
        constexpr std::size_t kSetFrom = 16;
        std::unordered_set<std::string> keys;
        ++pos_;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return true;
        }
        members.reserve(kUsualKeys);
        while (true) {
            skipSpace();
            if (pos_ >= text_.size()) {
                return fail("unexpected end of input");
            }
            if (text_[pos_] != '"') {
                return fail("expected a key in quotes");
            }
            std::string key;
            const std::size_t keyAt = pos_;
            if (!string(key)) {
                return false;
            }
            bool twice = false;
            if (members.size() < kSetFrom) {
                twice = out.find(key) != nullptr;
                if (!twice && members.size() + 1 == kSetFrom) {
                    for (const auto& m : members) {
                        keys.insert(m.first);
                    }
                    keys.insert(key);
                }
            } else {
                twice = !keys.insert(key).second;
            }
            if (twice) {
                pos_ = keyAt;
                return fail("duplicate key \"" + key + "\"");
            }
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') {
                return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ':' after a key");
            }
            ++pos_;
            skipSpace();
            members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)), std::tuple<>());
            if (!value(members.back().second, depth + 1)) {
                return false;
            }
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ',' or '}'");
        }
    }

    bool array(Value& out, int depth)
    {
        auto& elements = out.data.emplace<Value::Array>();
        ++pos_;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return true;
        }
        elements.reserve(kUsualItems);
        while (true) {
            skipSpace();
            elements.emplace_back();
            if (!value(elements.back(), depth + 1)) {
                return false;
            }
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ',' or ']'");
        }
    }

    static void appendUtf8(std::string& s, unsigned cp)
    {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool hex4(unsigned& out)
    {
        if (pos_ + 4 > text_.size()) {
            return fail("incomplete \\u escape");
        }
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9') {
                out |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                out |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                out |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                --pos_;
                return fail("bad hex digit in \\u escape");
            }
        }
        return true;
    }

    bool string(std::string& out)
    {
        ++pos_;
        while (true) {
            const std::size_t start = pos_;
            while (pos_ < text_.size()) {
                const auto c = static_cast<unsigned char>(text_[pos_]);
                if (c == '"' || c == '\\' || c < 0x20) {
                    break;
                }
                if (c < 0x80) {
                    ++pos_;
                    continue;
                }
                const std::size_t n = utf8Length(text_.substr(pos_));
                if (n == 0) {
                    break;
                }
                pos_ += n;
            }
            out.append(text_.substr(start, pos_ - start));
            if (pos_ >= text_.size()) {
                return fail("unterminated string");
            }
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                return fail("bytes that are not UTF-8 in a string");
            }
            if (c != '\\') {
                return fail("control character in a string");
            }
            ++pos_;
            if (pos_ >= text_.size()) {
                return fail("unterminated string");
            }
            const char e = text_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp)) {
                    return false;
                }
                if (cp >= 0xD800 && cp < 0xDC00) {
                    unsigned low = 0;
                    if (text_.substr(pos_, 2) != "\\u") {
                        return fail("unpaired surrogate in \\u escape");
                    }
                    pos_ += 2;
                    if (!hex4(low)) {
                        return false;
                    }
                    if (low < 0xDC00 || low >= 0xE000) {
                        return fail("unpaired surrogate in \\u escape");
                    }
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    return fail("unpaired surrogate in \\u escape");
                }
                appendUtf8(out, cp);
                break;
            }
            default: --pos_; return fail("bad escape in a string");
            }
        }
    }

    bool number(Value& out)
    {
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
                ++pos_;
            }
            return pos_ - from;
        };
        const std::size_t intStart = pos_;
        if (digits() == 0) {
            pos_ = start;
            return fail("expected a value");
        }
        if (pos_ - intStart > 1 && text_[intStart] == '0') {
            pos_ = intStart;
            return fail("a number cannot start with 0");
        }
        bool integral = true;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            integral = false;
            if (digits() == 0) {
                return fail("expected digits after '.'");
            }
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            integral = false;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                ++pos_;
            }
            if (digits() == 0) {
                return fail("expected digits in the exponent");
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        Number& n = out.data.emplace<Number>();
        if (integral) {
            auto [p, ec] = std::from_chars(first, last, n.whole);
            if (ec == std::errc()) {
                n.integral = true;
                n.real = static_cast<double>(n.whole);
                return true;
            }
        }
        auto [p, ec] = std::from_chars(first, last, n.real);
        if (ec != std::errc() || !std::isfinite(n.real)) {
            pos_ = start;
            return fail("number out of range");
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Error& error_;
};

} // namespace

bool parse(std::string_view text, Value& out, Error& error)
{
    out = Value{};
    return Parser(text, error).document(out);
}

} // namespace fg::json
