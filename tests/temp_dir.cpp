#include "temp_dir.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fg::test {

TempDir::TempDir()
{
    // mkdtemp makes a folder no one else has, readable by this user alone.
    std::string name = (std::filesystem::temp_directory_path() / "fg-test-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a folder for the test's files");
    }
    dir_ = name;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

} // namespace fg::test
