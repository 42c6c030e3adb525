#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fg::json {

// In the order of the alternatives of Value::data.
enum class Type { Null, Bool, Number, String, Array, Object };

struct Number {
    double real = 0;
    std::int64_t whole = 0;
    bool integral = false; // written without fraction or exponent, and within 64 bits
};

// A parsed JSON value. Objects keep their keys in file order, which the loader reports by. One value holds
// only what its type needs (40 bytes on 64-bit machines), as content files may hold long lists.
struct Value {
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    std::variant<std::monostate, bool, Number, std::string, Array, Object> data;

    // Defined where Value is complete: a member list of pairs that hold Value cannot be sized inside it.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    [[nodiscard]] Type type() const { return static_cast<Type>(data.index()); }
    [[nodiscard]] bool isNumber() const { return type() == Type::Number; }
    [[nodiscard]] bool isInteger() const { return isNumber() && std::get<Number>(data).integral; }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // What the value holds; a value of another type gives false, 0 or empty.
    [[nodiscard]] bool boolean() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] std::int64_t integer() const;
    [[nodiscard]] const std::string& string() const;
    [[nodiscard]] const Array& array() const;
    [[nodiscard]] const Object& object() const;

    [[nodiscard]] const Value* find(std::string_view key) const;
    // The value as write() gives it, for messages.
    [[nodiscard]] std::string dump() const;
};

// Appends the value as JSON text on one line, ", " between items and ": " after a key, that parse() reads back as
// the same value: strings escaped, a whole number as it is, any other with the 17 digits that give it back and a
// fraction or an exponent. A number that is not finite, which parse() never gives, is written as null.
void write(const Value& value, std::string& out);

struct Error {
    int line = 0;
    int column = 0;
    std::string message;
};

// Parses one JSON document. On failure returns false and says where and what.
bool parse(std::string_view text, Value& out, Error& error);

struct Member;

// A value read by a Document: it owns nothing, and points into the text it was read from and into the document.
struct Node {
    Type type = Type::Null;
    bool flag = false; // a Bool's value, and whether a Number is whole (as Number::integral)
    std::size_t count = 0; // the bytes of a String, the items of an Array, the members of an Object
    const void* data = nullptr; // where they are
    double real = 0;
    std::int64_t whole = 0;

    [[nodiscard]] bool isNumber() const { return type == Type::Number; }
    [[nodiscard]] bool isInteger() const { return isNumber() && flag; }
    [[nodiscard]] bool isString() const { return type == Type::String; }
    [[nodiscard]] bool isBool() const { return type == Type::Bool; }
    [[nodiscard]] bool isArray() const { return type == Type::Array; }
    [[nodiscard]] bool isObject() const { return type == Type::Object; }

    // What the node holds; a node of another type gives false, 0 or empty.
    [[nodiscard]] bool boolean() const { return isBool() && flag; }
    [[nodiscard]] double number() const { return isNumber() ? real : 0; }
    [[nodiscard]] std::int64_t integer() const { return isNumber() ? whole : 0; }
    [[nodiscard]] std::string_view string() const
    {
        return isString() ? std::string_view(static_cast<const char*>(data), count) : std::string_view();
    }
    [[nodiscard]] std::span<const Node> array() const
    {
        return isArray() ? std::span(static_cast<const Node*>(data), count) : std::span<const Node>();
    }
    [[nodiscard]] std::span<const Member> object() const;

    [[nodiscard]] const Node* find(std::string_view key) const;
    // The node as write() gives the same value, for messages.
    [[nodiscard]] std::string dump() const;
};

struct Member {
    std::string_view key;
    Node value;
};

inline std::span<const Member> Node::object() const
{
    return isObject() ? std::span(static_cast<const Member*>(data), count) : std::span<const Member>();
}

// The same value, owning all it holds.
Value toValue(const Node& node);

// Reads JSON documents one after another into memory it keeps from one to the next: reading many files makes no
// allocation for each once the largest has been read. A string written without escapes is not copied.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The document's value, or null with where and what went wrong as parse() says it. The nodes point into `text`
    // and into this document: they last while the text does, until the next read.
    const Node* read(std::string_view text, Error& error);

    struct Room; // the blocks the nodes are kept in, and the parser's working lists

private:
    std::unique_ptr<Room> room_;
};

} // namespace fg::json
