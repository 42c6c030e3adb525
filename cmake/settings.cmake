# The app's outside addresses and its map centre, fixed at build time.
set(FG_HOME_PAGE "https://www.example.org/" CACHE STRING "The maker's home page")
set(FG_WEB_MAP "https://maps.google.com/" CACHE STRING "Web map service that understands the query z, t, ll")
# The default centre is a placeholder that shows open sea and names no place; a deployment sets its area's centre.
set(FG_MAP_LATITUDE "0.00000" CACHE STRING "Latitude of the map centre, decimal degrees")
set(FG_MAP_LONGITUDE "0.00000" CACHE STRING "Longitude of the map centre, decimal degrees")
set(FG_APPS_SERVER "https://www.example.org" CACHE STRING "The maker's apps server, which serves /Submit/index.php")

foreach(var FG_HOME_PAGE FG_WEB_MAP FG_APPS_SERVER)
  if(NOT "${${var}}" MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~!$&'()*+,;=:@%/-]*)?$")
    message(FATAL_ERROR "${var} must be an http or https address, not \"${${var}}\"")
  endif()
endforeach()

# The report form's path is the app's own, so the apps server is named without one: a path given there would
# otherwise be dropped without a word.
if(NOT FG_APPS_SERVER MATCHES "^https?://[^/]+/?$")
  message(FATAL_ERROR
    "FG_APPS_SERVER must name the server alone (scheme://host[:port]), with no path, not \"${FG_APPS_SERVER}\"")
endif()

foreach(var FG_MAP_LATITUDE FG_MAP_LONGITUDE)
  if(NOT "${${var}}" MATCHES "^-?[0-9]+(\\.[0-9]+)?$")
    message(FATAL_ERROR "${var} must be a decimal number, not \"${${var}}\"")
  endif()
endforeach()
if(FG_MAP_LATITUDE GREATER 90 OR FG_MAP_LATITUDE LESS -90)
  message(FATAL_ERROR "FG_MAP_LATITUDE must lie between -90 and 90")
endif()
if(FG_MAP_LONGITUDE GREATER 180 OR FG_MAP_LONGITUDE LESS -180)
  message(FATAL_ERROR "FG_MAP_LONGITUDE must lie between -180 and 180")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.hpp.in ${CMAKE_BINARY_DIR}/generated/app/settings_values.hpp @ONLY)
