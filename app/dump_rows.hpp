#pragma once

#include <ostream>

namespace fg {

// Writes every family's rows as one JSON object, a family a key and a row a line, for the content generator:
// the tables in the code are the one place their values are written.
void dumpRows(std::ostream& out);

} // namespace fg
