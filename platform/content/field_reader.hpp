#pragma once

#include "platform/content/json.hpp"
#include "platform/content/library.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Positions and sizes lie within this many stage units of the origin.
constexpr double kMaxCoord = 1e6;

// Where a problem lies: a word, a number and a name, put together only when there is a problem.
struct Item {
    Item(std::string_view w, int n = -1, std::string_view nm = {}, bool q = true)
        : what(w)
        , number(n)
        , name(nm)
        , quoted(q)
    {
    }
    std::string_view what;
    int number;
    std::string_view name;
    bool quoted;
    [[nodiscard]] std::string text() const;
};

// Reads the fields of one JSON object, reporting every wrong type, range and unknown key.
class FieldReader {
public:
    FieldReader(const json::Node& obj, const std::string& file, Item item, std::vector<Problem>& problems)
        : obj_(obj)
        , file_(file)
        , item_(item)
        , problems_(problems)
    {
    }

    void problem(const std::string& what) { problems_.push_back({file_, item_.text(), what}); }

    const json::Node* get(std::string_view key)
    {
        const auto members = obj_.object();
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].key == key) {
                mark(i);
                return &members[i].value;
            }
        }
        return nullptr;
    }
    bool has(const char* key) { return get(key) != nullptr; }

    // The field when it is there and of the right type; otherwise null, with a problem where one is due.
    const json::Node* typed(const char* key, bool required, bool (json::Node::*is)() const, const char* mustBe);

    std::optional<double> number(const char* key, double lo, double hi, bool required);
    std::optional<int> integer(const char* key, int lo, int hi, bool required);
    std::optional<std::string> string(const char* key, bool required);
    std::optional<bool> boolean(const char* key);
    std::optional<Colour> colour(const char* key);
    std::optional<Rect> rect(const char* key);
    const json::Node* array(const char* key) { return typed(key, false, &json::Node::isArray, "a list"); }
    const json::Node* object(const char* key) { return typed(key, false, &json::Node::isObject, "an object"); }

    void rejectUnknown();

private:
    const json::Node& obj_;
    const std::string& file_;
    Item item_;
    std::vector<Problem>& problems_;
    // The members asked for, by their place in the object: an object's fields are few, and most readers never
    // allocate for them.
    void mark(std::size_t i)
    {
        if (i < kInline) {
            asked_ |= std::uint64_t{1} << i;
            return;
        }
        if (more_.size() <= i - kInline) {
            more_.resize(i - kInline + 1);
        }
        more_[i - kInline] = true;
    }
    [[nodiscard]] bool asked(std::size_t i) const
    {
        return i < kInline ? (asked_ >> i & 1U) != 0 : i - kInline < more_.size() && more_[i - kInline];
    }
    static constexpr std::size_t kInline = 64;
    std::uint64_t asked_ = 0;
    std::vector<bool> more_;
};

} // namespace fg
