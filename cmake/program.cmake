# The app, and the benchmarks that run its scene.

tovrel_program(tovrel SOURCES src/app/main.cpp LIBRARIES tovrel_app)
target_compile_definitions(tovrel PRIVATE TOVREL_VERSION="${PROJECT_VERSION}")

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
tovrel_program(tovrel-bench SOURCES ${bench_sources} LIBRARIES tovrel_test_support tovrel_app benchmark::benchmark)
add_dependencies(tovrel-bench tovrel)
