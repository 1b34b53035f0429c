# libFuzzer targets, built by the `fuzz` preset: clang compiles everything
# with AddressSanitizer and the fuzzer's coverage instrumentation, and
# fuzz/CMakeLists.txt makes every fuzz/*.cpp the executable of its name,
# linked with our layer only (the library is not built). All of them join
# the target `fuzzers`; scripts/run-fuzz runs them.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVALIS_BUILD_FUZZ needs clang (use the fuzz preset)")
endif()
add_custom_target(fuzzers)
add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_BINARY_DIR}/fuzz)
