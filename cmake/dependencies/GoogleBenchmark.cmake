# Google Benchmark for the benchmarks. Debian has it only for the build machine: a
# cross build has the benchmarks with the one scripts/build-benchmark-windows.sh
# builds (the folder it prints, TREASURE_BENCHMARK_WINDOWS), else none.
set(TREASURE_BENCHMARK_WINDOWS "" CACHE PATH
    "Google Benchmark built for mingw-w64 (scripts/build-benchmark-windows.sh)")
if(CMAKE_CROSSCOMPILING AND TREASURE_BUILD_BENCH AND NOT TREASURE_BENCHMARK_WINDOWS)
  treasure_skip("the benchmarks"
                "no Google Benchmark for the target (TREASURE_BENCHMARK_WINDOWS, scripts/build-benchmark-windows.sh)")
  set(TREASURE_BUILD_BENCH OFF)
endif()
if(NOT TREASURE_BUILD_BENCH)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TREASURE_BENCHMARK_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${TREASURE_BENCHMARK_WINDOWS})
endif()
find_package(benchmark REQUIRED)
