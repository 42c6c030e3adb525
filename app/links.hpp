#pragma once

#include <string>

namespace fg {

// The three outside addresses, from the build's settings.
std::string homePageAddress();
// The web map service's root with z=11, t=k and the area's centre, keys in that order.
std::string webMapAddress();
std::string reportFormAddress();

inline constexpr const char* kNewWindow = "_blank";

} // namespace fg
