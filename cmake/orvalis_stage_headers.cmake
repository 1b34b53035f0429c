# Copies the public headers into STAGE_DIR/orvalis/ so that programs include
# them by namespaced names: <orvalis/orvalis.h>, <orvalis/forms/form.h>,
# and the Windows API headers as <orvalis/winapi.h>, <orvalis/orvx.h> and
# <orvalis/winapi/...>. Their includes of one another are given the same
# prefix on the way, so nothing but orvalis/ has to be on an include path.
# Elsewhere than Windows (WINDOWS off) the generic names of our layer,
# <windows.h>, <tchar.h>, ..., are staged as orvalis/win32/, a directory of
# its own that only Orvalis::orvalis puts on its users' include path; a
# Windows build stages no such file, so nothing shadows the system's.
# Files whose text would not change are left alone (no needless rebuilds).
#
#   cmake -DSOURCE_DIR=<tree> -DSTAGE_DIR=<dir> -DSUBSYSTEMS=a,b,c [-DWINDOWS=ON] -P orvalis_stage_headers.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
string(REPLACE "," ";" subsystems "${SUBSYSTEMS}")
set(out ${STAGE_DIR}/orvalis)

# "<name>" -> "orvalis/<name>" for every header the copies may include.
string(REPLACE ";" "|" folders "${subsystems}")
set(ours "((${folders}|winapi)/[^\"]+|winapi\\.h|orvx\\.h|orvalis\\.h)")

function(stage_header from to)
  file(READ ${from} text)
  string(REGEX REPLACE "#([ \t]*)include([ \t]*)\"${ours}\"" "#\\1include\\2\"orvalis/\\3\"" text "${text}")
  set(staged ${out}/${to})
  if(EXISTS ${staged})
    file(READ ${staged} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${staged} "${text}")
endfunction()

set(wanted)
macro(stage from to)
  stage_header(${from} ${to})
  list(APPEND wanted ${out}/${to})
endmacro()

if(EXISTS ${SOURCE_DIR}/orvalis.h)
  stage(${SOURCE_DIR}/orvalis.h orvalis.h)
endif()
foreach(dir IN LISTS subsystems)
  file(GLOB headers RELATIVE ${SOURCE_DIR}/${dir} ${SOURCE_DIR}/${dir}/*.h)
  foreach(h IN LISTS headers)
    stage(${SOURCE_DIR}/${dir}/${h} ${dir}/${h})
  endforeach()
endforeach()
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/platform/include ${SOURCE_DIR}/platform/include/*.h)
if(WINDOWS)
  list(FILTER headers EXCLUDE REGEX "^win32/")
endif()
foreach(h IN LISTS headers)
  stage(${SOURCE_DIR}/platform/include/${h} ${h})
endforeach()

# A header removed from the tree leaves the staged copy too.
file(GLOB_RECURSE present ${out}/*.h)
foreach(f IN LISTS present)
  if(NOT f IN_LIST wanted)
    file(REMOVE ${f})
  endif()
endforeach()
