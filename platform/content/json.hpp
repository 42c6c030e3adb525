#pragma once

#include <cstdint>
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

} // namespace fg::json
