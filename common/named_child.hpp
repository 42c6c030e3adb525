#pragma once

#include "platform/display/clip.hpp"

#include <string_view>

namespace fg {

// The child of the clip with that name on the frame it shows, or null after one warning line on standard error
// naming the clip's symbol, the object and the frame. The content checks ask for every name a behaviour wires, so
// the warning only speaks of content that was not checked.
DisplayObject* namedChild(const Clip& clip, std::string_view name);

// The same for a button: a child of that name that is no button is missing too.
Button* namedButton(const Clip& clip, std::string_view name);

} // namespace fg
