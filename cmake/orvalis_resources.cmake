# orvalis_add_resources(<target> <script.rc>)
#
# One .rc script serves both platforms. On Windows the system's resource
# compiler builds it into the executable. Elsewhere orvalis_rc (the
# resource compiler of resource_compiler/, built with the tree or
# installed with the package as Orvalis::rc) reads the script as the
# resource compiler does (#include, #define, #if, the resource statements)
# and writes a C++ source that holds its resources in their Windows binary
# forms: MENU and MENUEX, ACCELERATORS, STRINGTABLE, DIALOG and DIALOGEX,
# VERSIONINFO, RCDATA and user-defined types (data blocks or files), and
# the files of BITMAP, ICON and CURSOR lines. The source registers them before main, so
# FindResourceA and the loaders find them by name (any letter case) or by
# integer id. The script's #include <windows.h> reads our layer's header
# for the constants (WS_*, DS_*, VK_*, ...). The target must link
# Orvalis::orvalis (or Orvalis::library). Defined by the Orvalis tree for
# the projects that add it as a subdirectory and by find_package(Orvalis).
include_guard(GLOBAL)

# The folders orvalis_rc searches for <windows.h> and the headers it
# includes: the source tree's, or the installed package's (set by
# OrvalisConfig.cmake).
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../platform/include/win32/windows.h)
  get_filename_component(_orvalis_rc_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  set(ORVALIS_RC_INCLUDE_DIRS ${_orvalis_rc_root}/platform/include/win32 ${_orvalis_rc_root}/platform/include)
endif()

function(orvalis_add_resources target rc_file)
  get_filename_component(rc_file ${rc_file} ABSOLUTE)
  if(WIN32)
    enable_language(RC)
    target_sources(${target} PRIVATE ${rc_file})
    return()
  endif()
  if(TARGET orvalis_rc)
    set(compiler orvalis_rc)
  elseif(TARGET Orvalis::rc)
    set(compiler Orvalis::rc)
  else()
    message(FATAL_ERROR "orvalis_add_resources: the resource compiler orvalis_rc is missing from this Orvalis")
  endif()
  set(includes)
  foreach(dir IN LISTS ORVALIS_RC_INCLUDE_DIRS)
    list(APPEND includes -I ${dir})
  endforeach()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  # The depfile names every header and file the script reads, so a change
  # to any of them compiles the script again.
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${compiler} ${includes} --depfile ${generated}.d ${rc_file} ${generated}
    DEPENDS ${rc_file} ${compiler}
    DEPFILE ${generated}.d
    COMMENT "Compiling the resources of ${rc_file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
endfunction()
