# The system libraries under our Windows API layer on Linux. Included by
# platform/CMakeLists.txt. Sets ORVALIS_PLATFORM_DEPS to their targets.
# ORVALIS_SDL2 (default ON) builds the on-screen display on SDL2; OFF leaves
# only the headless one.
option(ORVALIS_SDL2 "Our layer on Linux shows windows on the desktop through SDL2" ON)
find_package(Threads REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(ZLIB REQUIRED)
set(ORVALIS_PLATFORM_DEPS Threads::Threads Freetype::Freetype Fontconfig::Fontconfig ZLIB::ZLIB)
# SDL2 is opened at run time, when a program chooses the desktop display
# (platform/display/sdl_library.h): the layer is built with its headers and
# links only the dynamic loader.
if(ORVALIS_SDL2)
  find_package(SDL2 REQUIRED)
  get_target_property(ORVALIS_SDL2_INCLUDE_DIRS SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
  list(APPEND ORVALIS_PLATFORM_DEPS ${CMAKE_DL_LIBS})
endif()
