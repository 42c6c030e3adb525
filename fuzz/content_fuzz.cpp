// Loading a content folder made from the input (see folder_archive.hpp) with the app's behaviours: every
// folder is either refused with one-line problems and nothing loaded, or loaded whole; content that loads
// starts on a stage and runs a few frames and a press.
#include "app/app.hpp"
#include "fuzz/folder_archive.hpp"
#include "fuzz/fuzz_check.hpp"
#include "platform/content/library.hpp"
#include "platform/display/registry.hpp"
#include "platform/display/stage.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/mixer.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

const fg::Registry& appRegistry()
{
    static const fg::Registry registry = [] {
        fg::Registry r;
        fg::registerApp(r);
        return r;
    }();
    return registry;
}

// One folder for the whole run, laid out afresh for every input. It is removed when the run ends, by the
// destructor of the static that holds its path, so the path is still there when it is removed.
class WorkFolder {
public:
    WorkFolder()
        : path_(std::filesystem::temp_directory_path() / ("fg-fuzz-content-" + std::to_string(getpid())))
    {
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& workFolder()
{
    static const WorkFolder folder;
    return folder.path();
}

bool oneLine(const std::string& s)
{
    return !s.empty() && s.find_first_of("\r\n") == std::string::npos;
}

// A problem line with its control characters shown as \xNN, for the report of a broken promise.
std::string escaped(const std::string& s)
{
    std::string out;
    for (const char c : s) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& dir = workFolder();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directory(dir, ec);
    FG_FUZZ_CHECK(!ec, "the work folder can be made");
    fg::fuzz::writeFolder(std::string_view(reinterpret_cast<const char*>(data), size), dir);

    const fg::LoadResult result = fg::loadContent(dir, appRegistry().needs());
    FG_FUZZ_CHECK((result.library == nullptr) == !result.problems.empty(), "a library loads whole or not at all");
    for (const auto& p : result.problems) {
        // Names from the content may hold anything; the printed line escapes them.
        const bool ok = !p.file.empty() && !p.what.empty() && oneLine(p.line());
        if (!ok) {
            std::fprintf(stderr, "problem: %s\n", escaped(p.line()).c_str());
        }
        FG_FUZZ_CHECK(ok, "each problem is one line");
    }
    if (result.library == nullptr) {
        return 0;
    }

    fg::RecordingMixer mixer;
    fg::RecordingBrowser browser;
    fg::Exit exit;
    fg::Stage stage(result.library, appRegistry(), {mixer, browser, exit});
    stage.start();
    for (int i = 0; i < 3 && !exit.requested(); ++i) {
        stage.tick();
    }
    const double x = stage.width() / 2.0;
    const double y = stage.height() / 2.0;
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
    stage.tick();
    return 0;
}
