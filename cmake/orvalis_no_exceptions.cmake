# ORVALIS_NO_EXCEPTIONS: the way to build a program for shipping when it
# uses no exceptions of its own. The library throws nothing and needs no
# exception to report a failure; built without them (-fno-exceptions, no
# unwind tables), with the runtime of runtime/no_exceptions.cpp (the
# standard library's throw helpers and a failed operator new end the
# program, std::terminate aborts without demangling), a statically linked
# program leaves out the C++ exception machinery, its unwinder and the
# demangler. For the i686 demo that is about 357 KB against 130 KB
# (`make demo-size` builds both).
#
# What changes for a program: it cannot use try, catch or throw; where the
# standard library would throw (a container past its limit, out of memory,
# an at() out of range), the program ends with a message on stderr.
include_guard(GLOBAL)

set(ORVALIS_NO_EXCEPTIONS_OPTIONS)
if(ORVALIS_NO_EXCEPTIONS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "ORVALIS_NO_EXCEPTIONS needs GCC or Clang with libstdc++")
  endif()
  set(ORVALIS_NO_EXCEPTIONS_OPTIONS -fno-exceptions -fno-asynchronous-unwind-tables -fno-unwind-tables)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${ORVALIS_NO_EXCEPTIONS_OPTIONS}>")
  # The runtime pieces, an archive of one object: the linker takes it for
  # the first of its symbols a program needs (operator new, at the latest).
  add_library(orvalis_no_exceptions STATIC ${CMAKE_CURRENT_LIST_DIR}/../runtime/no_exceptions.cpp)
  set_target_properties(orvalis_no_exceptions PROPERTIES EXPORT_NAME no_exceptions)
endif()
