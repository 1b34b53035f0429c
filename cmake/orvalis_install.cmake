# Install rules and the CMake package: `cmake --install <build>` puts the
# headers under include/orvalis/ (the source folders kept, so #include
# "forms/form.h" works as in the tree; our Windows API headers under
# include/orvalis/platform/ on every host) and the libraries under lib/,
# with lib/cmake/Orvalis/ for find_package(Orvalis) and Orvalis::orvalis.
include(CMakePackageConfigHelpers)

set(ORVALIS_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvalis)

install(FILES ${PROJECT_SOURCE_DIR}/orvalis.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvalis OPTIONAL)
foreach(dir IN LISTS ORVALIS_SUBSYSTEMS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvalis/${dir}
    FILES_MATCHING PATTERN "*.h")
endforeach()
# Only the Windows builds use the system SDK, but the extension header and
# winapi.h itself are wanted everywhere; the layer's own headers are
# harmless on Windows, where winapi.h never includes them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvalis/platform
  FILES_MATCHING PATTERN "*.h")

install(TARGETS orvalis orvalis_platform orvalis_platform_headers
  EXPORT OrvalisTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT OrvalisTargets
  NAMESPACE Orvalis::
  DESTINATION ${ORVALIS_INSTALL_CMAKEDIR})

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/OrvalisConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/OrvalisConfig.cmake
  INSTALL_DESTINATION ${ORVALIS_INSTALL_CMAKEDIR})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/OrvalisConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/OrvalisConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/OrvalisConfigVersion.cmake
  DESTINATION ${ORVALIS_INSTALL_CMAKEDIR})
