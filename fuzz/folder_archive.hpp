#pragma once

#include <filesystem>
#include <string_view>

namespace fg::fuzz {

// Lays out a folder from one fuzz input, a list of entries each begun by a line of its own:
//   "--- NAME" then the file's bytes up to the next entry line (the newline before it is not part of them),
//   "--- NAME/" a folder, and "--- NAME -> TARGET" a symbolic link to TARGET beside it.
// NAME and TARGET are relative paths of at most three parts of letters, digits, '.', '_' and '-', none of
// them "." or ".."; an entry with any other name is skipped, so nothing is made or linked to outside the
// folder. Folders on
// the way to an entry are made as needed; an entry that cannot be made (its place is a file) is skipped.
void writeFolder(std::string_view archive, const std::filesystem::path& dir);

} // namespace fg::fuzz
