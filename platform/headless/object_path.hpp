#pragma once

#include "platform/display/stage.hpp"

#include <string>
#include <string_view>

namespace fg {

// Finds an object on a stage: names joined by '/' from the root, "#N" for the Nth child (from 1), "//NAME" for
// the one shown object of that name anywhere. Returns null and sets error, in the driver's words, on failure.
DisplayObject* findObject(const Stage& stage, std::string_view path, std::string& error);

// The object's instance name, or its symbol's name when it has none.
const std::string& objectName(const DisplayObject& o);

} // namespace fg
