# The benchmarks (Google Benchmark), built by the bench preset and run by
# scripts/bench; the test command runs each once at its smallest size with
# --check_calls (bench_main.cpp). One binary: it replaces the global
# operator new to count the plugin's allocations.

find_package(benchmark REQUIRED)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/*.cpp)
add_executable(cuewright_bench ${BENCH_SOURCES})
target_include_directories(cuewright_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/bench)
target_link_libraries(cuewright_bench PRIVATE cuewright_far1_runner benchmark::benchmark)
