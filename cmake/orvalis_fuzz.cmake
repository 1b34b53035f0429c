# libFuzzer targets: every fuzz/*.cpp becomes the executable of its name
# (fuzz/image_loader_fuzz.cpp -> image_loader_fuzz), linked with our layer
# and the library. The `fuzz` preset compiles everything with clang,
# AddressSanitizer and the fuzzer's coverage instrumentation; only these
# executables link libFuzzer's main. fuzz/CMakeLists.txt, when present,
# takes over instead.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVALIS_BUILD_FUZZ needs clang (use the fuzz preset)")
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
  return()
endif()
file(GLOB orvalis_fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(src IN LISTS orvalis_fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE orvalis)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
