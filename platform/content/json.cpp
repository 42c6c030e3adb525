/*
 * Parses strict JSON text into a tree of small nodes, and copies such a tree into free-standing
 * Values where it has to outlive its text. Document::read() resets its Room, places the root there
 * and runs a Parser, a recursive descent over the text with a single position that its methods
 * move on. Finished lists, members and unescaped strings go in the Room's blocks, while strings
 * without escapes stay views of the input. So nodes hold only while the text lives, and until the
 * same Document reads again or is destroyed. A parse stops at the first error, reported with its
 * line and column.
 */
#include "platform/content/json.hpp"

#include "platform/text/utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fg::json {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// A value of another type reads as false here, and as 0, an empty string or an empty list in the
// getters below, so a caller that must tell the two apart has to test the type first.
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
    // The result is a reference, so the fallback has to outlive the call; one static string serves
    // every value that is not a string.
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

// A linear search. A value that is not an object gives null too, since object() is then empty. The
// pointer leads into this value's own storage and holds only while those members stay as they are.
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
// The first block of a document's room: enough for the nodes of most content files.
constexpr std::size_t kFirstBlock = std::size_t{64} << 10;

} // namespace

// Nodes are put side by side in large blocks; reading the next document starts again at the start of one block as
// large as all that the last one needed. A list's items are gathered on a working list while they are read, then
// put in the blocks at once, so that each list takes only the room it needs.
struct Document::Room {
    // Growing this vector moves the owning pointers, not the bytes they own, so nodes may point
    // into any block until reset().
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t size = 0; // of the last block
    std::size_t used = 0; // of the last block
    std::size_t total = 0; // of every block
    // A stack shared by all the lists being read: each notes where its own items start and cuts
    // the vector back to there when it closes. `members` does the same for objects.
    std::vector<Node> items;
    std::vector<Member> members;
    // Scratch for the one string being unescaped, kept between strings so that its capacity is
    // used again.
    std::string unescaped;

    // Gives raw bytes aligned for any ordinary type. Nothing is given back singly and no
    // destructor is run for what is put here, so only types that need none belong in it.
    void* take(std::size_t bytes)
    {
        constexpr std::size_t kAlign = alignof(std::max_align_t);
        // Rounding the size up keeps the next piece aligned as well: with an alignment of 16, a
        // request for 20 bytes takes 32.
        bytes = (bytes + kAlign - 1) / kAlign * kAlign;
        if (blocks.empty() || size - used < bytes) {
            // A new block is at least as large as all the earlier ones together, so the total
            // doubles and blocks stay few: 64 KiB, 64 KiB, 128 KiB, 256 KiB. A single request
            // larger than that gets a block of its own size. What was left of the previous block
            // stays unused.
            size = std::max({kFirstBlock, bytes, total});
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
            total += size;
            used = 0;
        }
        void* at = blocks.back().get() + used;
        used += bytes;
        return at;
    }

    template <class T> const T* keep(const std::vector<T>& from, std::size_t start)
    {
        const std::size_t n = from.size() - start;
        if (n == 0) {
            return nullptr;
        }
        T* at = static_cast<T*>(take(n * sizeof(T)));
        // The block holds raw bytes with no objects in them yet, so the copies are constructed
        // there, not assigned.
        std::uninitialized_copy(from.begin() + static_cast<std::ptrdiff_t>(start), from.end(), at);
        return at;
    }

    void reset()
    {
        // Several blocks become one of their joint size, so that a next document of like size fits
        // without a new block: 64, 64 and 128 KiB become 256. The old blocks go first, so both are
        // never held at once.
        if (blocks.size() > 1) {
            blocks.clear();
            size = total;
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        }
        // Only the last block counts from here on; before the first read there is none, and this
        // is 0.
        total = size;
        used = 0;
        // A parse that failed returns without cutting these back, so leftovers of its open lists
        // may still be here.
        items.clear();
        members.clear();
    }
};

namespace {

// A method that reads a piece of the grammar starts with pos_ on its first character and leaves it
// just past its last. On an error it returns false with the position and message set by fail(),
// and its callers return false at once, so the first error is the one reported.
class Parser {
public:
    Parser(std::string_view text, Document::Room& room, Error& error)
        : text_(text)
        , room_(room)
        , error_(error)
    {
    }

    bool document(Node& out)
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
    // Line and column are worked out by walking the text again up to pos_, so a parse that
    // succeeds pays nothing for them. pos_ must therefore stand on the offending character when
    // this is called. Columns count bytes from 1, so a two-byte character moves the column by two.
    // The result is false so that callers can return it directly.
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
        // Near the end of the text substr() gives a shorter piece, which simply does not match.
        // Only the word itself is compared: the x of "truex" is left for whoever reads next to
        // refuse.
        if (text_.substr(pos_, word.size()) != word) {
            return fail("invalid literal");
        }
        pos_ += word.size();
        return true;
    }

    // Sets only the fields that the value needs: false leaves the flag alone and null writes
    // nothing at all. `out` must therefore be a newly made node, as each caller provides.
    bool value(Node& out, int depth)
    {
        // The root is at depth 0, so 65 lists inside one another are read and the 66th is refused.
        if (depth > kMaxDepth) {
            return fail("nested too deeply");
        }
        if (pos_ >= text_.size()) {
            return fail("unexpected end of input");
        }
        switch (text_[pos_]) {
        case '{': return object(out, depth);
        case '[': return array(out, depth);
        case '"': {
            std::string_view s;
            if (!string(s)) {
                return false;
            }
            out.type = Type::String;
            out.data = s.data();
            out.count = s.size();
            return true;
        }
        case 't':
            out.type = Type::Bool;
            out.flag = true;
            return literal("true");
        case 'f': out.type = Type::Bool; return literal("false");
        case 'n': return literal("null");
        // Whatever starts no other value ends here, so number() is also what answers "expected a
        // value", as for the ']' in "[1,]".
        default: return number(out);
        }
    }

    // Whether the object being read, whose members start at `start`, already has the key.
    bool twice(std::size_t start, std::string_view key, std::unordered_set<std::string_view>& keys)
    {
        // A long object looks its keys up in a set: a linear search per key would take quadratic time.
        constexpr std::size_t kSetFrom = 16;
        const std::size_t n = room_.members.size() - start;
        if (n < kSetFrom) {
            for (std::size_t i = start; i < room_.members.size(); ++i) {
                if (room_.members[i].key == key) {
                    return true;
                }
            }
            // At the 16th key, when 15 members are stored, the set is filled with those and the
            // new key. It must be complete at this point, because later keys are no longer
            // searched for in the list: one that cannot be inserted is a duplicate.
            if (n + 1 == kSetFrom) {
                for (std::size_t i = start; i < room_.members.size(); ++i) {
                    keys.insert(room_.members[i].key);
                }
                keys.insert(key);
            }
            return false;
        }
        return !keys.insert(key).second;
    }

    bool object(Node& out, int depth)
    {
        // Its views point at the text or into the room's blocks, neither of which moves during the
        // parse.
        std::unordered_set<std::string_view> keys;
        const std::size_t start = room_.members.size();
        ++pos_;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            out.type = Type::Object;
            return true;
        }
        while (true) {
            skipSpace();
            if (pos_ >= text_.size()) {
                return fail("unexpected end of input");
            }
            if (text_[pos_] != '"') {
                return fail("expected a key in quotes");
            }
            std::string_view key;
            const std::size_t keyAt = pos_;
            if (!string(key)) {
                return false;
            }
            if (twice(start, key, keys)) {
                // Goes back so that the error points at the repeated key and not past it.
                pos_ = keyAt;
                return fail("duplicate key \"" + std::string(key) + "\"");
            }
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') {
                return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ':' after a key");
            }
            ++pos_;
            skipSpace();
            // Held here and added to the list only once its value is read, because objects inside
            // that value use the same list and must find it ending where their own members begin.
            Member m{key, {}};
            if (!value(m.value, depth + 1)) {
                return false;
            }
            room_.members.push_back(m);
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                out.type = Type::Object;
                // The count has to be taken, and the members copied to the blocks, before the list
                // is cut back below.
                out.count = room_.members.size() - start;
                out.data = room_.keep(room_.members, start);
                room_.members.resize(start);
                return true;
            }
            return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ',' or '}'");
        }
    }

    bool array(Node& out, int depth)
    {
        // For [1,[2,3],4] the outer list starts at 0 and the inner one at 1. The inner one adds 2
        // and 3, moves them to the blocks and cuts the list back to one item; its own node then
        // becomes the second item of the outer list.
        const std::size_t start = room_.items.size();
        ++pos_;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            out.type = Type::Array;
            return true;
        }
        while (true) {
            skipSpace();
            // A local node and not a place in the list: a nested list may grow the vector, which
            // would move the node while it is being filled.
            Node item;
            if (!value(item, depth + 1)) {
                return false;
            }
            room_.items.push_back(item);
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                out.type = Type::Array;
                out.count = room_.items.size() - start;
                out.data = room_.keep(room_.items, start);
                room_.items.resize(start);
                return true;
            }
            return fail(pos_ >= text_.size() ? "unexpected end of input" : "expected ',' or ']'");
        }
    }

    // Expects a code point that is no surrogate and at most 0x10FFFF, which the caller's checks
    // and arithmetic ensure. U+00E9 takes the second branch and becomes 0xC3 0xA9.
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
        // Checked once up front, so the loop can index the text without a test at each digit.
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
                // Steps back onto the bad digit, which the read above had already passed.
                --pos_;
                return fail("bad hex digit in \\u escape");
            }
        }
        return true;
    }

    // A string as written, or, where it has escapes, as they read, kept in the document's room.
    bool string(std::string_view& out)
    {
        ++pos_;
        const std::size_t first = pos_;
        bool escaped = false;
        std::string& plain = room_.unescaped;
        while (true) {
            // Each turn takes a run of ordinary characters and then deals with what ended it: the
            // closing quote, an escape or an error.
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
                // A whole character is taken at a time, and a length of 0 ends the run. A byte of
                // 0x80 or more found after the run is thus one that starts no valid UTF-8.
                const std::size_t n = utf8Length(text_.substr(pos_));
                if (n == 0) {
                    break;
                }
                pos_ += n;
            }
            // Until the first escape nothing is copied, and a string without any ends as a plain
            // view of the text.
            if (escaped) {
                plain.append(text_.substr(start, pos_ - start));
            }
            if (pos_ >= text_.size()) {
                return fail("unterminated string");
            }
            const char c = text_[pos_];
            if (c == '"') {
                if (!escaped) {
                    out = text_.substr(first, pos_ - first);
                } else {
                    // The scratch string is overwritten by the next string with escapes, so the
                    // result needs a place of its own.
                    char* kept = static_cast<char*>(room_.take(plain.size()));
                    std::copy(plain.begin(), plain.end(), kept);
                    out = {kept, plain.size()};
                }
                ++pos_;
                return true;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                return fail("bytes that are not UTF-8 in a string");
            }
            if (c != '\\') {
                return fail("control character in a string");
            }
            if (!escaped) {
                escaped = true;
                // At the first escape, all that came before it is copied over; from then on each
                // run is appended as it is read.
                plain.assign(text_.substr(first, pos_ - first));
            }
            ++pos_;
            if (pos_ >= text_.size()) {
                return fail("unterminated string");
            }
            const char e = text_[pos_++];
            switch (e) {
            case '"': plain += '"'; break;
            case '\\': plain += '\\'; break;
            case '/': plain += '/'; break;
            case 'b': plain += '\b'; break;
            case 'f': plain += '\f'; break;
            case 'n': plain += '\n'; break;
            case 'r': plain += '\r'; break;
            case 't': plain += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp)) {
                    return false;
                }
                // A high surrogate counts only together with a low one escaped right after it;
                // either of them alone is refused.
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
                appendUtf8(plain, cp);
                break;
            }
            default: --pos_; return fail("bad escape in a string");
            }
        }
    }

    bool number(Node& out)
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
        // "0", "-0" and "0.5" pass, "01" does not. The sign is left out of the test, as intStart
        // lies after it.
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
        // The grammar is checked by hand above because std::from_chars alone would also accept
        // forms that JSON does not, such as "01" or "1.".
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        out.type = Type::Number;
        // The flag marks a number for which `whole` holds the exact value. "1.0" and "1e3" do not
        // set it, however whole they are. Digits too many for `whole` are no error: they fall
        // through and are read as a double, without the flag.
        if (integral) {
            auto [p, ec] = std::from_chars(first, last, out.whole);
            if (ec == std::errc()) {
                out.flag = true;
                out.real = static_cast<double>(out.whole);
                return true;
            }
        }
        auto [p, ec] = std::from_chars(first, last, out.real);
        // 1e400 ends here; the position goes back so that the error points at the start of the
        // number.
        if (ec != std::errc() || !std::isfinite(out.real)) {
            pos_ = start;
            return fail("number out of range");
        }
        return true;
    }

    std::string_view text_;
    Document::Room& room_;
    std::size_t pos_ = 0;
    Error& error_;
};

} // namespace

Document::Document()
    : room_(std::make_unique<Room>())
{
}

// Defined here, where Room is a complete type, as destroying the unique_ptr to it requires.
Document::~Document() = default;

// The reset makes every node of the previous read invalid, whether or not this one succeeds. The
// root lies in the room like the rest, so the caller gets a pointer it does not own, or null with
// `error` filled in.
const Node* Document::read(std::string_view text, Error& error)
{
    room_->reset();
    Node* root = static_cast<Node*>(room_->take(sizeof(Node)));
    // take() gives raw bytes, so the node is constructed in place, which also gives the parser the
    // new node it needs.
    new (root) Node();
    return Parser(text, *room_, error).document(*root) ? root : nullptr;
}

const Node* Node::find(std::string_view key) const
{
    for (const Member& m : object()) {
        if (m.key == key) {
            return &m.value;
        }
    }
    return nullptr;
}

// Copies keys and strings as well as the structure, so the result depends on neither the document
// nor its text. It recurses once per level, which the parser's depth limit bounds for any tree it
// made.
Value toValue(const Node& node)
{
    Value v;
    switch (node.type) {
    case Type::Null: break;
    case Type::Bool: v.data = node.flag; break;
    case Type::Number: v.data = Number{node.real, node.whole, node.flag}; break;
    case Type::String: v.data = std::string(node.string()); break;
    case Type::Array: {
        auto& items = v.data.emplace<Value::Array>();
        items.reserve(node.count);
        for (const Node& item : node.array()) {
            items.push_back(toValue(item));
        }
        break;
    }
    case Type::Object: {
        auto& members = v.data.emplace<Value::Object>();
        members.reserve(node.count);
        for (const Member& m : node.object()) {
            members.emplace_back(std::string(m.key), toValue(m.value));
        }
        break;
    }
    }
    return v;
}

bool parse(std::string_view text, Value& out, Error& error)
{
    // Cleared first, so after a failure `out` is an empty value and not the one it held before.
    out = Value{};
    Document doc;
    const Node* root = doc.read(text, error);
    if (root == nullptr) {
        return false;
    }
    // The nodes go with `doc` at the end of this call, so they are copied out before it returns.
    out = toValue(*root);
    return true;
}

} // namespace fg::json
