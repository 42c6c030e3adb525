#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fg::json {

enum class Type { Null, Bool, Number, String, Array, Object };

// A parsed JSON value. Objects keep their keys in file order, which the loader reports by.
struct Value {
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false; // written without fraction or exponent, and within 64 bits
    std::int64_t integer = 0;
    std::string string;
    std::vector<Value> array;
    std::vector<std::pair<std::string, Value>> object;

    // Defined where Value is complete: a member list of pairs that hold Value cannot be sized inside it.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    [[nodiscard]] bool isNumber() const { return type == Type::Number; }
    [[nodiscard]] bool isInteger() const { return type == Type::Number && integral; }
    [[nodiscard]] bool isString() const { return type == Type::String; }
    [[nodiscard]] bool isBool() const { return type == Type::Bool; }
    [[nodiscard]] bool isArray() const { return type == Type::Array; }
    [[nodiscard]] bool isObject() const { return type == Type::Object; }
    [[nodiscard]] const Value* find(std::string_view key) const;
    // A short rendering for messages.
    [[nodiscard]] std::string dump() const;
};

struct Error {
    int line = 0;
    int column = 0;
    std::string message;
};

// Parses one JSON document. On failure returns false and says where and what.
bool parse(std::string_view text, Value& out, Error& error);

} // namespace fg::json
