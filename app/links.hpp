#pragma once

#include <string>
#include <string_view>

namespace fg {

// What the outside addresses are built from.
struct LinkSettings {
    std::string_view homePage;
    std::string_view webMap; // only its origin is used
    double mapLatitude;
    double mapLongitude;
    std::string_view appsServer; // the server alone, a trailing slash allowed
};

// The build's settings, from the CMake cache variables of cmake/settings.cmake.
extern const LinkSettings kBuildLinkSettings;

std::string homePageAddress(const LinkSettings& settings = kBuildLinkSettings);
// The web map service's root with z=11, t=k and the area's centre, keys in that order.
std::string webMapAddress(const LinkSettings& settings = kBuildLinkSettings);
std::string reportFormAddress(const LinkSettings& settings = kBuildLinkSettings);

inline constexpr const char* kNewWindow = "_blank";

} // namespace fg
