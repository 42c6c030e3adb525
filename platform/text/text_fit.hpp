#pragma once

#include "platform/content/library.hpp"
#include "platform/text/fonts.hpp"

#include <vector>

namespace fg {

// Measures every text of a library with the faces the window draws it in, laid out as the window
// lays it out, and reports each one that runs over its box at the stage's own size; one problem
// for the font when the faces cannot be opened.
std::vector<Problem> checkTextFit(const Library& library, Fonts& fonts);

} // namespace fg
