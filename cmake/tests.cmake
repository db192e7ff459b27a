# One test program for each folder of tests/, which mirrors src/ and tools/.

include(GoogleTest)

tovrel_library(test_support tests/support PUBLIC tovrel_engine tovrel_host GTest::gtest GTest::gmock)
target_include_directories(tovrel_test_support PUBLIC tests)

# tovrel_tests(FOLDER libraries...) makes test-FOLDER.
function(tovrel_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  tovrel_program(test-${folder} SOURCES ${sources} LIBRARIES tovrel_test_main tovrel_test_support ${ARGN})
  gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

add_library(tovrel_test_main OBJECT tests/support/main.cpp)
tovrel_common_settings(tovrel_test_main)

tovrel_tests(engine Qt6::Network)
tovrel_tests(catalogue tovrel_app)
tovrel_tests(settings tovrel_app)
tovrel_tests(host)
tovrel_tests(frame tovrel_frame)

tovrel_tests(app tovrel_app)
add_dependencies(test-app tovrel)
add_test(NAME app.RealWindow
  COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 600x1000x24"
    ${CMAKE_SOURCE_DIR}/tests/app/real_window.sh $<TARGET_FILE:tovrel>)

tovrel_tests(downloads tovrel_app PkgConfig::Archives)
tovrel_tests(content tovrel_content tovrel_model)
target_compile_definitions(test-content PRIVATE TOVREL_SOURCE_FOLDER="${CMAKE_SOURCE_DIR}")
# The glTF validator comes from npm: ./test installs it into the build folder where node and npm exist, and the test is
# skipped without them.
find_program(TOVREL_NODE node)
if(TOVREL_NODE)
  add_test(NAME content.GltfValidator COMMAND ${TOVREL_NODE} ${CMAKE_SOURCE_DIR}/tests/content/gltf_validator.js
    $<TARGET_FILE:tovrel-content> ${CMAKE_SOURCE_DIR}/content)
  set_tests_properties(content.GltfValidator PROPERTIES SKIP_RETURN_CODE 77
    ENVIRONMENT NODE_PATH=${CMAKE_BINARY_DIR}/npm/node_modules)
endif()
tovrel_tests(player tovrel_app)
tovrel_tests(info tovrel_app)
tovrel_tests(collections tovrel_app)
tovrel_tests(readers tovrel_readers)
target_compile_definitions(test-readers PRIVATE TOVREL_READER_CASES="${CMAKE_SOURCE_DIR}/tests/readers/cases")

tovrel_tests(review tovrel_app)
add_test(NAME review.RealProgram
  COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1100x2400x24"
    ${CMAKE_SOURCE_DIR}/tests/review/real_program.sh $<TARGET_FILE:tovrel>)
# One of the pager's swipes is told from a slow drag by the real clock.
set_tests_properties(review.RealProgram PROPERTIES RUN_SERIAL ON)
