# The headers as other programs see them: staged copies under
# ${ORVALIS_INCLUDE_DIR}/orvalis/ (cmake/orvalis_stage_headers.cmake),
# refreshed before the library builds whenever a header changes, and the
# directory that Orvalis::platform_headers puts on its users' include path
# in the build tree. The install copies the same files to include/orvalis/.
set(ORVALIS_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/include)
set(ORVALIS_STAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/orvalis_stage_headers.cmake)
string(REPLACE ";" "," orvalis_stage_subsystems "${ORVALIS_SUBSYSTEMS}")

set(orvalis_public_headers ${CMAKE_CURRENT_SOURCE_DIR}/orvalis.h)
foreach(dir IN LISTS ORVALIS_SUBSYSTEMS)
  file(GLOB dir_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND orvalis_public_headers ${dir_headers})
endforeach()
file(GLOB_RECURSE platform_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/include/*.h)
list(APPEND orvalis_public_headers ${platform_headers})

# Once now, so the directory is complete from the first build on.
execute_process(COMMAND ${CMAKE_COMMAND}
  -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAGE_DIR=${ORVALIS_INCLUDE_DIR}
  -DSUBSYSTEMS=${orvalis_stage_subsystems} -DWINDOWS=${WIN32} -P ${ORVALIS_STAGE_SCRIPT}
  RESULT_VARIABLE stage_result)
if(NOT stage_result EQUAL 0)
  message(FATAL_ERROR "staging the headers in ${ORVALIS_INCLUDE_DIR} failed")
endif()

set(orvalis_stage_stamp ${CMAKE_CURRENT_BINARY_DIR}/orvalis_headers.stamp)
add_custom_command(OUTPUT ${orvalis_stage_stamp}
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAGE_DIR=${ORVALIS_INCLUDE_DIR}
    -DSUBSYSTEMS=${orvalis_stage_subsystems} -DWINDOWS=${WIN32} -P ${ORVALIS_STAGE_SCRIPT}
  COMMAND ${CMAKE_COMMAND} -E touch ${orvalis_stage_stamp}
  DEPENDS ${orvalis_public_headers} ${ORVALIS_STAGE_SCRIPT}
  COMMENT "Staging the public headers under include/orvalis/"
  VERBATIM)
add_custom_target(orvalis_headers DEPENDS ${orvalis_stage_stamp})
