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

std::string homePageAddress()
{
    return settings::kHomePage;
}

std::string webMapAddress()
{
    char centre[64];
    std::snprintf(centre, sizeof centre, "%.5f,%.5f", settings::kMapLatitude, settings::kMapLongitude);
    return std::string(origin(settings::kWebMap)) + "/?z=11&t=k&ll=" + centre;
}

std::string reportFormAddress()
{
    // Configuring refuses an apps server with a path, so its origin is all of it but a trailing slash.
    return std::string(origin(settings::kAppsServer)) + "/Submit/index.php";
}

} // namespace fg
