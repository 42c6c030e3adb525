file(GLOB FG_APP_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/menus/*.cpp
  ${PROJECT_SOURCE_DIR}/guide/*/*.cpp ${PROJECT_SOURCE_DIR}/extras/*.cpp)
list(REMOVE_ITEM FG_APP_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)
add_library(fg_app STATIC ${FG_APP_SOURCES})
target_link_libraries(fg_app PUBLIC fg_common)
target_include_directories(fg_app PUBLIC ${CMAKE_BINARY_DIR}/generated)

# The program takes its allocations through load_memory_new.cpp, so that its lasting library is made in one region.
add_executable(fieldguide app/main.cpp platform/content/load_memory_new.cpp)
target_link_libraries(fieldguide PRIVATE fg_app fg_headless fg_text)
target_compile_definitions(fieldguide PRIVATE FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
if(FG_WINDOW)
  include(${CMAKE_CURRENT_LIST_DIR}/window.cmake)
  if(TARGET fg_sdl)
    target_link_libraries(fieldguide PRIVATE fg_sdl)
    target_compile_definitions(fieldguide PRIVATE FG_HAVE_WINDOW=1)
  endif()
endif()
