#pragma once

#include "platform/display/display_object.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Formats a coordinate with at most three decimals and no trailing zeros.
std::string formatNumber(double v);

// The lines of `tree`: one an object, from o down, each indented two spaces a level below depth.
void treeLines(const DisplayObject& o, int depth, std::vector<std::string>& lines);

// The text, or "-" when it is empty: a word that is never missing from an answer.
std::string_view orDash(std::string_view s);

} // namespace fg
