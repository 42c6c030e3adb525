/*
 * Looks up a child by name on the clip's current frame and reports a warning when there is none,
 * so a caller only has to test the pointer.
 */
#include "common/named_child.hpp"

#include "platform/diag/report.hpp"

#include <string>

namespace fg {

namespace {

// The text in what brings its own trailing space, as in "button ", or is empty when no kind is
// named.
void warnMissing(const Clip& clip, std::string_view what, std::string_view name)
{
    reportWarning(clip.symbol().name + " has no " + std::string(what) + "'" + std::string(name) + "' on frame " +
        std::to_string(clip.currentFrame()));
}

} // namespace

DisplayObject* namedChild(const Clip& clip, std::string_view name)
{
    DisplayObject* o = clip.child(name);
    if (o == nullptr) {
        warnMissing(clip, "", name);
    }
    return o;
}

Button* namedButton(const Clip& clip, std::string_view name)
{
    auto* button = clip.childAs<Button>(name);
    if (button == nullptr) {
        warnMissing(clip, "button ", name);
    }
    return button;
}

} // namespace fg
