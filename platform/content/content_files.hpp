#pragma once

#include "platform/content/json.hpp"
#include "platform/content/library.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace fg {

// Whether a path written in content names a place inside the content folder: relative, with '/', no "..".
bool safeRelativePath(const std::string& p);

// Reads and parses one content file; a file that cannot be read or parsed is one problem under `file`.
bool readJson(
    const std::filesystem::path& path, const std::string& file, json::Value& doc, std::vector<Problem>& problems);

} // namespace fg
