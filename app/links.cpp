#include "app/links.hpp"

#include "app/settings_values.hpp"

#include <cstdio>
#include <string_view>

namespace fg {

namespace {

// scheme://host[:port] of an address, without any path.
std::string_view origin(std::string_view address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t slash = address.find('/', from);
    return slash == std::string_view::npos ? address : address.substr(0, slash);
}

} // namespace

const LinkSettings kBuildLinkSettings{
    settings::kHomePage, settings::kWebMap, settings::kMapLatitude, settings::kMapLongitude, settings::kAppsServer};

std::string homePageAddress(const LinkSettings& settings)
{
    return std::string(settings.homePage);
}

std::string webMapAddress(const LinkSettings& settings)
{
    char centre[64];
    std::snprintf(centre, sizeof centre, "%.5f,%.5f", settings.mapLatitude, settings.mapLongitude);
    return std::string(origin(settings.webMap)) + "/?z=11&t=k&ll=" + centre;
}

std::string reportFormAddress(const LinkSettings& settings)
{
    // Configuring refuses an apps server with a path, so its origin is all of it but a trailing slash.
    return std::string(origin(settings.appsServer)) + "/Submit/index.php";
}

} // namespace fg
