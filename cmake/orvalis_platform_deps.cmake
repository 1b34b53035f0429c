# The system libraries under our Windows API layer on Linux. Included by
# platform/CMakeLists.txt and by the installed package's OrvalisConfig.cmake,
# so both find the same set. Sets ORVALIS_PLATFORM_DEPS to their targets.
find_package(Threads REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(ZLIB REQUIRED)
set(ORVALIS_PLATFORM_DEPS Threads::Threads Freetype::Freetype Fontconfig::Fontconfig ZLIB::ZLIB)
