#include "platform/content/content_files.hpp"

#include <fstream>
#include <sstream>

namespace fg {

namespace fs = std::filesystem;
using json::Value;

bool safeRelativePath(const std::string& p)
{
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos) {
        return false;
    }
    for (const auto& part : fs::path(p)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool readJson(const fs::path& path, const std::string& file, Value& doc, std::vector<Problem>& problems)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back({file, "file", "cannot be read"});
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    json::Error error;
    if (!json::parse(buf.str(), doc, error)) {
        problems.push_back({file, "file",
            "bad JSON at line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                error.message});
        return false;
    }
    return true;
}

} // namespace fg
