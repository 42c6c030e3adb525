/*
 * Turns a textual path into one object of the display tree, or into null and an error text.
 * Non-empty paths are first checked for empty names; then one starting with two slashes is
 * searched for through the visible tree, and any other is walked part by part from the root. The
 * walk itself tests no visibility, so it can reach objects that the search passes over.
 */
#include "platform/headless/object_path.hpp"

#include <charconv>
#include <vector>

namespace fg {

namespace {

// An empty name would match unnamed objects: a typo must not find an object.
bool hasEmptyName(std::string_view names)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = names.find('/', start);
        // Tested before the npos case so that a trailing slash counts: in "a/" the second round
        // has start 2, the size, and finds no slash. An empty string is refused the same way, and
        // with it a bare "//".
        if (slash == start || start == names.size()) {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        start = slash + 1;
    }
}

void findShown(const Clip& clip, std::string_view name, std::vector<DisplayObject*>& out)
{
    for (const auto& c : clip.children()) {
        if (!c->visible()) {
            continue;
        }
        if (c->name() == name) {
            out.push_back(c.get());
        }
        // A clip that matched is still searched, so a namesake inside it makes the name ambiguous.
        if (const auto* inner = dynamic_cast<const Clip*>(c.get())) {
            findShown(*inner, name, out);
        }
    }
}

// The child number of "#N", or 0 when N is not a whole number from 1.
long long childNumber(std::string_view digits)
{
    long long n = 0;
    const auto* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, n);
    // "2x" stops short of end, a number too large sets ec, and "-1" parses but fails the range
    // test.
    return ec == std::errc() && ptr == end && n >= 1 ? n : 0;
}

} // namespace

const std::string& objectName(const DisplayObject& o)
{
    return o.name().empty() ? o.symbol().name : o.name();
}

DisplayObject* findObject(const Stage& stage, std::string_view path, std::string& error)
{
    const bool anywhere = path.substr(0, 2) == "//";
    if (!path.empty() && hasEmptyName(anywhere ? path.substr(2) : path)) {
        error = "'" + std::string(path) + "': empty name in the path";
        return nullptr;
    }
    if (anywhere) {
        const std::string_view name = path.substr(2);
        std::vector<DisplayObject*> found;
        // findShown looks only below the clip it is given, so the root is matched here, without a
        // visibility test.
        if (stage.root().name() == name) {
            found.push_back(&stage.root());
        }
        findShown(stage.root(), name, found);
        if (found.size() == 1) {
            return found.front();
        }
        error = found.empty() ? "no shown object is named '" + std::string(name) + "'"
                              : std::to_string(found.size()) + " shown objects are named '" + std::string(name) + "'";
        return nullptr;
    }
    DisplayObject* at = &stage.root();
    std::size_t start = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const std::string sofar(path.substr(0, slash));
        auto* clip = at->as<Clip>();
        if (clip == nullptr) {
            error = "'" + sofar + "': '" + objectName(*at) + "' is not a clip";
            return nullptr;
        }
        DisplayObject* next = nullptr;
        // No part is empty after the check above, so part[0] exists.
        if (part[0] == '#') {
            const long long n = childNumber(part.substr(1));
            if (n == 0) {
                error = "'" + sofar + "': #N needs a child number from 1";
                return nullptr;
            }
            // A number past the last child leaves next null and is reported like an unknown name.
            if (n <= static_cast<long long>(clip->children().size())) {
                next = clip->children()[static_cast<std::size_t>(n - 1)].get();
            }
        } else {
            next = clip->child(part);
        }
        if (next == nullptr) {
            error = "no object '" + sofar + "' on frame " + std::to_string(clip->currentFrame());
            return nullptr;
        }
        at = next;
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return at;
}

} // namespace fg
