# The wrapped readers of outside input, which the kept cases of tests/readers replay in every build. With
# TOVREL_FUZZ, in a clang build, also one libFuzzer program fuzz-NAME for each; scripts/fuzz makes and runs them.

add_library(tovrel_readers STATIC fuzz/readers.cpp)
tovrel_common_settings(tovrel_readers)
target_include_directories(tovrel_readers PUBLIC fuzz)
target_link_libraries(tovrel_readers PUBLIC tovrel_app)

if(NOT TOVREL_FUZZ)
  return()
endif()

add_custom_target(fuzz)
foreach(reader bundle catalogue edition info necktie-index)
  tovrel_program(fuzz-${reader} SOURCES fuzz/target.cpp LIBRARIES tovrel_readers)
  target_compile_definitions(fuzz-${reader} PRIVATE TOVREL_FUZZ_READER="${reader}")
  target_link_options(fuzz-${reader} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz fuzz-${reader})
endforeach()
