# The window front end. Without SDL2 and its helper libraries nothing is defined here, and the
# app builds with the command driver alone.
find_package(PkgConfig QUIET)
if(NOT PkgConfig_FOUND)
  message(STATUS "pkg-config not found: building without the window")
  return()
endif()
pkg_check_modules(FG_SDL QUIET IMPORTED_TARGET sdl2)
# SDL_mixer and SDL_image are loaded while the app runs, once they are first needed (after the first
# frame for sound): the app is built against their headers alone.
pkg_check_modules(FG_SDL_HELPERS QUIET IMPORTED_TARGET SDL2_mixer SDL2_image)
if(NOT FG_SDL_FOUND OR NOT FG_SDL_HELPERS_FOUND)
  message(STATUS "SDL2, SDL2_mixer or SDL2_image not found: building without the window")
  return()
endif()

add_library(fg_sdl STATIC
  ${PROJECT_SOURCE_DIR}/platform/sdl/damage.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/draw_list.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/frame_clock.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/frame_stats.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/glyph_atlas.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/image_library.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/input.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/mixer_library.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/opaque_fill.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/renderer.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/runtime_library.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/sdl_mixer.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/shape_cache.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/text_painter.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/viewport.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/pixel_frame.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/window.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/window_app.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/window_loop.cpp
  ${PROJECT_SOURCE_DIR}/platform/sdl/window_outputs.cpp)
target_link_libraries(fg_sdl PUBLIC fg_headless fg_platform fg_text PkgConfig::FG_SDL ${CMAKE_DL_LIBS})
target_include_directories(fg_sdl SYSTEM PUBLIC ${FG_SDL_HELPERS_INCLUDE_DIRS})

if(FG_BENCH)
  # The smallest SDL program that shows a frame as the app does: the yardstick of the window's
  # start-up. It links SDL alone, as such a program would.
  add_executable(bare_window ${PROJECT_SOURCE_DIR}/bench/bare_window.cpp ${PROJECT_SOURCE_DIR}/platform/sdl/viewport.cpp)
  target_include_directories(bare_window PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(bare_window PRIVATE PkgConfig::FG_SDL)
  # And the floor of a frame: one full-window texture copied and presented.
  add_executable(copy_window ${PROJECT_SOURCE_DIR}/bench/copy_window.cpp ${PROJECT_SOURCE_DIR}/platform/sdl/viewport.cpp)
  target_include_directories(copy_window PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(copy_window PRIVATE PkgConfig::FG_SDL)

  find_package(benchmark REQUIRED)
  add_executable(window_frame_bench ${PROJECT_SOURCE_DIR}/bench/window_frame.cpp)
  target_link_libraries(window_frame_bench PRIVATE fg_sdl fg_app benchmark::benchmark)
  target_compile_definitions(window_frame_bench PRIVATE FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

  add_executable(text_draw_bench ${PROJECT_SOURCE_DIR}/bench/text_draw.cpp)
  target_link_libraries(text_draw_bench PRIVATE fg_sdl fg_app benchmark::benchmark)
  target_compile_definitions(text_draw_bench PRIVATE FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endif()
