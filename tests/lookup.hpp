#pragma once

// Looking objects up by path in a test. A path that finds nothing fails the test with the driver's own error and
// ends it, as an ASSERT does, from any helper: a broken wiring is reported, and the tests after it still run.

#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"
#include "platform/headless/driver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace fg::test {

// The caller's file and line, taken where a default argument is filled in. Clang 14 with this standard
// library has no std::source_location; these builtins do the same on both compilers.
struct Where {
    static constexpr Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
    const char* file;
    int line;
};

// Records a fatal failure at the caller's line and ends the running test. GoogleTest takes the exception as a
// failure already reported and goes on with the next test.
[[noreturn]] inline void failTest(const std::string& message, const Where& where)
{
    GTEST_MESSAGE_AT_(where.file, where.line, message.c_str(), ::testing::TestPartResult::kFatalFailure);
    throw ::testing::AssertionException(
        ::testing::TestPartResult(::testing::TestPartResult::kFatalFailure, where.file, where.line, message.c_str()));
}

template <typename T> constexpr const char* kindWord()
{
    if constexpr (std::is_same_v<T, Clip>) {
        return "a clip";
    } else if constexpr (std::is_same_v<T, Button>) {
        return "a button";
    } else {
        return "a graphic";
    }
}

// The object at a driver path (see docs/driver.md), as a T: a Clip, a Button or any DisplayObject.
template <typename T = DisplayObject>
T& objectAt(const Stage& stage, std::string_view path, Where where = Where::current())
{
    std::string error;
    DisplayObject* o = findObject(stage, path, error);
    if (o == nullptr) {
        failTest(error, where);
    }
    if constexpr (std::is_same_v<T, DisplayObject>) {
        return *o;
    } else {
        T* t = o->as<T>();
        if (t == nullptr) {
            failTest("'" + std::string(path) + "' is not " + kindWord<T>(), where);
        }
        return *t;
    }
}

} // namespace fg::test
