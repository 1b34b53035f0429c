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

# The resource lines of a script: "<name> <kind> [<memory flags>] <file>",
# the file relative to the script unless absolute, as the resource compiler
# reads them: the memory flags (PRELOAD, DISCARDABLE, ...) are skipped, a
# file name may be quoted strings side by side ("res\\" "app.ico"), and a
# name that a #define of the script or of a header it #includes (a
# resource.h) makes a number is that integer id. #if 0, #ifdef and #ifndef
# sections count as the resource compiler sees them (RC_INVOKED and _WIN32
# defined); other #if sections are read. Headers that are not beside the
# script (<windows.h>, "winres.h") are passed over. Sets <out> to a list of
# name|kind|path, the name a decimal number for an integer id.
function(orvalis_read_resource_script rc_file out)
  get_filename_component(rc_dir ${rc_file} DIRECTORY)
  set(orvx_rc_defined RC_INVOKED _WIN32)
  set(orvx_rc_entries)
  set(orvx_rc_seen)
  _orvalis_read_rc_file(${rc_file} ${rc_dir})
  set(${out} ${orvx_rc_entries} PARENT_SCOPE)
endfunction()

# A number as the resource compiler writes one (decimal, 0x hex, an L or U
# suffix, in parentheses) to <out> in decimal, or "" for anything else.
function(_orvalis_rc_number text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "^\\((.*)\\)$" "\\1" text "${text}")
  string(STRIP "${text}" text)
  set(value "")
  if(text MATCHES "^(0[xX][0-9a-fA-F]+|[0-9]+)[lLuU]*$")
    math(EXPR value "${CMAKE_MATCH_1}" OUTPUT_FORMAT DECIMAL)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Reads one file of the script; a macro so that the defines and entries
# gathered collect in the caller's variables through nested #includes.
macro(_orvalis_read_rc_file file rc_dir)
  list(APPEND orvx_rc_seen ${file})
  get_filename_component(_dir_${file} ${file} DIRECTORY)
  file(STRINGS ${file} _lines_${file})
  # One entry per open #if: 1 when its lines count, 0 when not.
  set(_active_${file})
  foreach(_line IN LISTS _lines_${file})
    string(REGEX REPLACE "/\\*.*\\*/" "" _line "${_line}")
    string(REGEX REPLACE "(^|[ \t])//.*$" "" _line "${_line}")
    list(FIND _active_${file} 0 _off)
    set(_skipping OFF)
    if(_off GREATER -1)
      set(_skipping ON)
    endif()
    if(_line MATCHES "^[ \t]*#[ \t]*(ifdef|ifndef)[ \t]+([A-Za-z0-9_]+)")
      list(FIND orvx_rc_defined ${CMAKE_MATCH_2} _on)
      if(_on GREATER -1 OR DEFINED _orvx_rc_def_${CMAKE_MATCH_2})
        set(_on 1)
      else()
        set(_on 0)
      endif()
      if(CMAKE_MATCH_1 STREQUAL "ifndef")
        math(EXPR _on "1 - ${_on}")
      endif()
      list(APPEND _active_${file} ${_on})
    elseif(_line MATCHES "^[ \t]*#[ \t]*if[ \t]+0[ \t]*$")
      list(APPEND _active_${file} 0)
    elseif(_line MATCHES "^[ \t]*#[ \t]*if[ \t(]")
      list(APPEND _active_${file} 1)
    elseif(_line MATCHES "^[ \t]*#[ \t]*else")
      list(LENGTH _active_${file} _depth)
      if(_depth GREATER 0)
        list(POP_BACK _active_${file} _on)
        math(EXPR _on "1 - ${_on}")
        list(APPEND _active_${file} ${_on})
      endif()
    elseif(_line MATCHES "^[ \t]*#[ \t]*endif")
      list(LENGTH _active_${file} _depth)
      if(_depth GREATER 0)
        list(POP_BACK _active_${file})
      endif()
    elseif(_skipping)
    elseif(_line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)([ \t]+(.*))?$")
      set(_orvx_rc_def_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    elseif(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      set(_inc "")
      foreach(_d ${_dir_${file}} ${rc_dir})
        if(NOT _inc AND EXISTS ${_d}/${CMAKE_MATCH_1} AND NOT IS_DIRECTORY ${_d}/${CMAKE_MATCH_1})
          get_filename_component(_inc ${_d}/${CMAKE_MATCH_1} ABSOLUTE)
        endif()
      endforeach()
      if(_inc)
        list(FIND orvx_rc_seen ${_inc} _seen)
        if(_seen EQUAL -1)
          _orvalis_read_rc_file(${_inc} ${rc_dir})
        endif()
      endif()
    elseif(_line MATCHES "^[ \t]*([A-Za-z0-9_\"]+)[ \t]+(BITMAP|ICON|CURSOR)[ \t]+(.*)$")
      set(_name ${CMAKE_MATCH_1})
      set(_kind ${CMAKE_MATCH_2})
      set(_rest "${CMAKE_MATCH_3}")
      while(_rest MATCHES "^(PRELOAD|LOADONCALL|FIXED|MOVEABLE|DISCARDABLE|PURE|IMPURE|SHARED|NONSHARED)[ \t]+(.*)$")
        set(_rest "${CMAKE_MATCH_2}")
      endwhile()
      string(STRIP "${_rest}" _rest)
      if(_rest MATCHES "^\"")
        # Strings side by side are one string; "\\" in one is a backslash,
        # a folder separator.
        string(REGEX REPLACE "\"[ \t]*\"" "" _rest "${_rest}")
        string(REGEX REPLACE "^\"([^\"]*)\".*$" "\\1" _path "${_rest}")
        string(REPLACE "\\\\" "/" _path "${_path}")
      else()
        string(REGEX REPLACE "[ \t].*$" "" _path "${_rest}")
      endif()
      if(NOT IS_ABSOLUTE "${_path}")
        set(_path ${_dir_${file}}/${_path})
      endif()
      if(_name MATCHES "^\"")
        string(REPLACE "\"" "" _name "${_name}")
      else()
        # A name #defined as a number, however many names deep, is an id.
        set(_value "${_name}")
        foreach(_hop RANGE 8)
          if(DEFINED _orvx_rc_def_${_value})
            string(STRIP "${_orvx_rc_def_${_value}}" _value)
          endif()
        endforeach()
        _orvalis_rc_number("${_value}" _id)
        if(NOT _id STREQUAL "")
          if(_id GREATER 65535)
            message(FATAL_ERROR "${file}: the id of ${_name} (${_id}) is more than 65535")
          endif()
          set(_name ${_id})
        endif()
      endif()
      list(APPEND orvx_rc_entries "${_name}|${_kind}|${_path}")
    endif()
  endforeach()
endmacro()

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
