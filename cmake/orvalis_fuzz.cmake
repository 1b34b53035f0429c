# libFuzzer targets: every fuzz/*.cpp becomes the executable of its name
# (fuzz/image_loader_fuzz.cpp -> image_loader_fuzz), linked with our layer
# (the library is not built), all of them built by the target `fuzzers`.
# Sources may include the layer's internal headers ("gdi/...").
# The `fuzz` preset compiles everything with clang,
# AddressSanitizer and the fuzzer's coverage instrumentation; only these
# executables link libFuzzer's main. fuzz/CMakeLists.txt, when present,
# takes over instead (its targets should join `fuzzers` and put their
# executables in ${PROJECT_BINARY_DIR}/fuzz, where scripts/run-fuzz looks).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVALIS_BUILD_FUZZ needs clang (use the fuzz preset)")
endif()
add_custom_target(fuzzers)
if(EXISTS ${PROJECT_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_BINARY_DIR}/fuzz)
  return()
endif()
file(GLOB orvalis_fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(src IN LISTS orvalis_fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE orvalis_platform)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  add_dependencies(fuzzers ${name})
endforeach()
