// The content's JSON reader: what it accepts, and where and why it refuses the rest; and its writer, whose text the
// reader reads back as the same value.
#include "platform/content/json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace fg::json {
namespace {

// An object of `count` keys k0, k1, ... and one more key; a long object finds a key twice as a short one does.
std::string manyKeys(int count, const std::string& last)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    return text + "\"" + last + "\": 0}";
}

TEST(Json, ReadsValuesAsWritten)
{
    Value v;
    Error e;
    ASSERT_TRUE(parse(
        R"( {"a": [1, -2.5, 1e3, true, null], "s": "\u00e9\ud83d\ude00\n\"", "big": 9007199254740993, "raw": "é😀"} )",
        v, e))
        << e.message;
    ASSERT_TRUE(v.isObject());
    const Value* a = v.find("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->array().size(), 5U);
    EXPECT_TRUE(a->array()[0].isInteger());
    EXPECT_EQ(a->array()[0].integer(), 1);
    EXPECT_FALSE(a->array()[1].isInteger());
    EXPECT_DOUBLE_EQ(a->array()[1].number(), -2.5);
    EXPECT_FALSE(a->array()[2].isInteger()) << "an exponent makes a real";
    EXPECT_DOUBLE_EQ(a->array()[2].number(), 1000);
    EXPECT_TRUE(a->array()[3].boolean());
    EXPECT_EQ(a->array()[4].type(), Type::Null);
    EXPECT_EQ(v.find("s")->string(), "\xc3\xa9\xf0\x9f\x98\x80\n\"");
    EXPECT_EQ(v.find("big")->integer(), 9007199254740993LL) << "whole numbers keep all 64 bits";
    EXPECT_EQ(v.find("raw")->string(), "\xc3\xa9\xf0\x9f\x98\x80") << "UTF-8 as written";
    EXPECT_EQ(v.object()[0].first, "a") << "keys stay in file order";
    ASSERT_TRUE(parse(manyKeys(40, "k40"), v, e)) << e.message;
    EXPECT_EQ(v.object().size(), 41U);
}

TEST(Json, RefusesBrokenTextSayingWhereAndWhy)
{
    struct Case {
        std::string text;
        int line, column;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", 1, 1, "unexpected end of input"},
        {"{\"a\": 1,}", 1, 9, "expected a key in quotes"},
        {"[1, 2", 1, 6, "unexpected end of input"},
        {"{\"a\" 1}", 1, 6, "expected ':' after a key"},
        {"{\"a\": 1, \"a\": 2}", 1, 10, "duplicate key \"a\""},
        {"[01]", 1, 2, "a number cannot start with 0"},
        {"[1.]", 1, 4, "expected digits after '.'"},
        {"\"tab\there\"", 1, 5, "control character in a string"},
        {"\"\\ud800x\"", 1, 8, "unpaired surrogate in \\u escape"},
        {"\"\\ud800\\u0041\"", 1, 14, "unpaired surrogate in \\u escape"}, // a low half out of range
        {"\"\\ud800\\ue000\"", 1, 14, "unpaired surrogate in \\u escape"}, // just above the low halves
        {"\"\\q\"", 1, 3, "bad escape in a string"},
        {"[tru]", 1, 2, "invalid literal"},
        {"{}\n  x", 2, 3, "unexpected text after the value"},
        {"[1e999]", 1, 2, "number out of range"},
        {std::string(200, '[') + std::string(200, ']'), 1, 66, "nested too deeply"},
        {"\"ok \xff\"", 1, 5, "bytes that are not UTF-8 in a string"},
        {"{\"\xc0\xaf\": 1}", 1, 3, "bytes that are not UTF-8 in a string"}, // an overlong '/'
        {"\"\xe0\x80\xaf\"", 1, 2, "bytes that are not UTF-8 in a string"}, // '/' overlong in three bytes
        {"\"\xf0\x80\x80\xaf\"", 1, 2, "bytes that are not UTF-8 in a string"}, // and in four
        {"\"\xed\xa0\x80\"", 1, 2, "bytes that are not UTF-8 in a string"}, // a surrogate
        {"\"\xf4\x90\x80\x80\"", 1, 2, "bytes that are not UTF-8 in a string"}, // above U+10FFFF
        {"\"\xe2\x82\"", 1, 2, "bytes that are not UTF-8 in a string"}, // cut short
        {manyKeys(40, "k0"), 1, 422, "duplicate key \"k0\""},
    };
    for (const auto& c : cases) {
        Value v;
        Error e;
        EXPECT_FALSE(parse(c.text, v, e)) << c.text;
        EXPECT_EQ(e.message, c.message) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
    }
}

// One document reads file after file in the room the largest needed: each value reads as a fresh parse gives it,
// whatever came before, the strings it unescaped included.
TEST(Json, DocumentReadsOneTextAfterAnother)
{
    std::string large = "[";
    for (int i = 0; i < 5000; ++i) {
        large += "{\"n\": " + std::to_string(i) + ", \"s\": \"\\u00e9" + std::to_string(i) + "\"}, ";
    }
    large += "[]]";
    std::string flat = "[0";
    for (int i = 1; i < 5000; ++i) {
        flat += ", " + std::to_string(i);
    }
    flat += "]";
    const std::string escapes = R"({"a": "one\ttab", "b": "two\nlines", "c": [1, {"d": "\u00e9"}], "e": "plain"})";
    const std::vector<std::string> texts = {
        flat,
        escapes,
        large,
        R"({"k": [true, null, -2.5, "x\"y"]})",
        "[\"\\ud83d\\ude00\", {}]",
        large,
        "{}",
    };
    Document doc;
    for (const std::string& text : texts) {
        Error e;
        Value fresh;
        ASSERT_TRUE(parse(text, fresh, e)) << e.message;
        const Node* read = doc.read(text, e);
        ASSERT_NE(read, nullptr) << e.message;
        EXPECT_EQ(read->dump(), fresh.dump()) << text.substr(0, 80);
    }
    Error e;
    EXPECT_EQ(doc.read("[1, ", e), nullptr);
    EXPECT_EQ(e.message, "unexpected end of input");
    const Node* after = doc.read(escapes, e);
    ASSERT_NE(after, nullptr) << "a failed read leaves the document fit for the next";
    EXPECT_EQ(after->find("b")->string(), "two\nlines");
    EXPECT_EQ(after->find("a")->string(), "one\ttab");
}

TEST(Json, WritesTextThatReadsBackTheSame)
{
    struct Case {
        std::string text, written;
    };
    const std::vector<Case> cases = {
        {R"({"a": [1, -2.5, true, null], "b": {}, "c": []})", R"({"a": [1, -2.5, true, null], "b": {}, "c": []})"},
        {R"(["q\"b\\s\n\u0001\u00e9"])", "[\"q\\\"b\\\\s\\u000a\\u0001\xc3\xa9\"]"},
        {"1e3", "1000.0"}, // a real stays a real
        {"-0.0", "-0.0"},
        {"0.1", "0.10000000000000001"}, // the digits that give the same double back
        {"9007199254740993", "9007199254740993"},
    };
    for (const auto& c : cases) {
        Value v;
        Error e;
        ASSERT_TRUE(parse(c.text, v, e)) << c.text << ": " << e.message;
        std::string written;
        write(v, written);
        EXPECT_EQ(written, c.written) << c.text;
        Value back;
        ASSERT_TRUE(parse(written, back, e)) << written << ": " << e.message;
        EXPECT_EQ(back.dump(), written) << c.text;
        EXPECT_EQ(back.isInteger(), v.isInteger()) << c.text;
        EXPECT_EQ(back.number(), v.number()) << c.text;
    }
    Value infinite;
    infinite.data = Number{std::numeric_limits<double>::infinity(), 0, false};
    EXPECT_EQ(infinite.dump(), "null") << "JSON has no spelling for it";
}

} // namespace
} // namespace fg::json
