# Writes OUTPUT: a C++ source holding the files that LISTING names (one
# name|kind|path line each) as byte arrays, registered with our Windows API
# layer before main.
file(STRINGS ${LISTING} ENTRIES)
set(body "// Generated from a resource script; do not edit.\n#include \"orvalis/orvx.h\"\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(entry IN LISTS ENTRIES)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 kind)
  list(GET fields 2 path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "resource file ${path} (${name}) does not exist")
  endif()
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const unsigned char resource${index}[] = {\n    ${bytes}0};\n")
  if(name MATCHES "^[0-9]+$")
    string(APPEND table "    {\"${kind}\", nullptr, ${name}, resource${index}, ${size}},\n")
  else()
    string(APPEND table "    {\"${kind}\", \"${name}\", 0, resource${index}, ${size}},\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  string(APPEND body "const OrvxResourceFile* const files = nullptr;\n")
  set(count 0)
else()
  string(APPEND body "const OrvxResourceFile files[] = {\n${table}};\n")
  set(count ${index})
endif()
string(APPEND body "
struct Registration {
    Registration() { OrvxRegisterResourceFiles(files, ${count}); }
} registration;

}  // namespace
")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
