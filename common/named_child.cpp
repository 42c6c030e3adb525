#include "common/named_child.hpp"

#include <iostream>

namespace fg {

namespace {

void warnMissing(const Clip& clip, std::string_view what, std::string_view name)
{
    std::cerr << "warning: " << clip.symbol().name << " has no " << what << "'" << name << "' on frame "
              << clip.currentFrame() << '\n';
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
