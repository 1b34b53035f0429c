# orvalis_add_resources(<target> <script.rc>)
#
# One .rc script serves both platforms. On Windows the resource compiler
# builds it into the executable. Elsewhere the BITMAP, ICON and CURSOR lines
# of the script are read here, and a generated source embeds the files they
# name and registers them before main, so FindResourceA and LoadImageA find
# them by name (any letter case) or by integer id. The target must link
# Orvalis::orvalis (or Orvalis::library). Defined by the Orvalis tree for
# the projects that add it as a subdirectory and by find_package(Orvalis).
include_guard(GLOBAL)

# The resource lines of a script: "<name> <kind> <file>", the file relative
# to the script unless absolute. Sets <out> to a list of name;kind;path.
function(orvalis_read_resource_script rc_file out)
  get_filename_component(rc_dir ${rc_file} DIRECTORY)
  file(STRINGS ${rc_file} lines)
  set(entries)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*([A-Za-z0-9_\"]+)[ \t]+(BITMAP|ICON|CURSOR)[ \t]+(\"([^\"]+)\"|([^ \t]+))")
      set(name ${CMAKE_MATCH_1})
      set(kind ${CMAKE_MATCH_2})
      if(CMAKE_MATCH_4)
        set(path ${CMAKE_MATCH_4})
      else()
        set(path ${CMAKE_MATCH_5})
      endif()
      string(REPLACE "\"" "" name "${name}")
      if(NOT IS_ABSOLUTE ${path})
        set(path ${rc_dir}/${path})
      endif()
      list(APPEND entries "${name}|${kind}|${path}")
    endif()
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

function(orvalis_add_resources target rc_file)
  set(embed_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/orvalis_embed_resources.cmake)
  get_filename_component(rc_file ${rc_file} ABSOLUTE)
  if(WIN32)
    enable_language(RC)
    target_sources(${target} PRIVATE ${rc_file})
    return()
  endif()
  orvalis_read_resource_script(${rc_file} entries)
  set(files)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 2 path)
    list(APPEND files ${path})
  endforeach()
  # The entries travel in a file: a list does not survive a command line.
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.list)
  string(REPLACE ";" "\n" lines "${entries}")
  file(WRITE ${listing} "${lines}\n")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DLISTING=${listing} -DOUTPUT=${generated} -P ${embed_script}
    DEPENDS ${rc_file} ${listing} ${files} ${embed_script}
    COMMENT "Embedding the resources of ${rc_file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rc_file})
endfunction()
