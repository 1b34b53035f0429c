# Install rules and the package files. `cmake --install <build>` puts
#   include/orvalis/          the headers, as <orvalis/orvalis.h>,
#                             <orvalis/forms/form.h>, <orvalis/winapi.h>,
#                             <orvalis/orvx.h> (the staged copies)
#   lib/                      liborvalis, liborvalis_platform (our layer;
#                             on Windows the system's), liborvalis_entry
#                             (not on Windows), liborvalis_script
#   lib/objects-*/            the scripted-session driver's objects
#   lib/cmake/Orvalis/        find_package(Orvalis): Orvalis::orvalis,
#                             Orvalis::library, Orvalis::script and
#                             orvalis_add_resources()
#   bin/orvalis_rc            its resource compiler (not on Windows)
#   lib/pkgconfig/            orvalis.pc and orvalis-script.pc
# The target orvalis_package builds what is installed and nothing else.
include(CMakePackageConfigHelpers)

set(ORVALIS_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvalis)

install(DIRECTORY ${ORVALIS_INCLUDE_DIR}/orvalis
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(orvalis_installed orvalis orvalis_platform orvalis_platform_headers orvalis_program)
if(TARGET orvalis_entry)
  list(APPEND orvalis_installed orvalis_entry)
endif()
if(TARGET orvalis_no_exceptions)
  list(APPEND orvalis_installed orvalis_no_exceptions)
endif()
install(TARGETS ${orvalis_installed}
  EXPORT OrvalisTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_custom_target(orvalis_package)
add_dependencies(orvalis_package ${orvalis_installed})
# The resource compiler orvalis_add_resources runs where our layer is the
# Windows API, as Orvalis::rc in bin/.
if(TARGET orvalis_rc)
  install(TARGETS orvalis_rc EXPORT OrvalisTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  add_dependencies(orvalis_package orvalis_rc)
endif()

if(TARGET orvalis_script)
  install(TARGETS orvalis_script EXPORT OrvalisTargets
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvalis-script)
  # The same objects as an archive, for pkg-config users, who link it whole
  # (its start-up hook is referenced by nothing).
  add_library(orvalis_script_archive STATIC $<TARGET_OBJECTS:orvalis_script>)
  set_target_properties(orvalis_script_archive PROPERTIES OUTPUT_NAME orvalis_script)
  install(TARGETS orvalis_script_archive ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  add_dependencies(orvalis_package orvalis_script orvalis_script_archive)
endif()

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
  ${CMAKE_CURRENT_LIST_DIR}/orvalis_resources.cmake
  DESTINATION ${ORVALIS_INSTALL_CMAKEDIR})

# pkg-config: the same libraries in link order, with the system libraries
# under them and the C++ runtime last, so that a C program links with the C
# compiler too. Elsewhere than Windows, include/orvalis/win32 for the
# program's <windows.h> (cmake/orvalis_program.cmake).
set(ORVALIS_PC_CFLAGS "")
if(WIN32)
  set(ORVALIS_PC_REQUIRES "")
  set(ORVALIS_PC_LIBS "-lorvalis -luser32 -lgdi32 -lcomctl32 -lkernel32")
  if(MINGW)
    string(APPEND ORVALIS_PC_LIBS " -static -static-libgcc -static-libstdc++")
  endif()
else()
  set(ORVALIS_PC_REQUIRES "freetype2 fontconfig zlib")
  set(ORVALIS_PC_LIBS "-lorvalis -lorvalis_entry -lorvalis_platform -pthread")
  if(ORVALIS_SDL2 AND CMAKE_DL_LIBS)
    # SDL2 is opened at run time (dlopen), not linked.
    string(APPEND ORVALIS_PC_LIBS " -l${CMAKE_DL_LIBS}")
  endif()
  set(ORVALIS_PC_CFLAGS " -I\${includedir}/orvalis/win32")
endif()
if(ORVALIS_NO_EXCEPTIONS)
  string(APPEND ORVALIS_PC_LIBS " -lorvalis_no_exceptions")
  list(JOIN ORVALIS_NO_EXCEPTIONS_OPTIONS " " no_exceptions_flags)
  string(APPEND ORVALIS_PC_CFLAGS " ${no_exceptions_flags}")
endif()
string(APPEND ORVALIS_PC_LIBS " -lstdc++")
if(NOT WIN32)
  string(APPEND ORVALIS_PC_LIBS " -lm")
endif()
foreach(pc orvalis orvalis-script)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
