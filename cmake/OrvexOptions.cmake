# Build configuration knobs; scripts/setup picks them per build folder.
set(ORVEX_BUILD "test" CACHE STRING "test (-O1, checked) or release (-O2)")
set_property(CACHE ORVEX_BUILD PROPERTY STRINGS test release)
set(ORVEX_SANITIZE "" CACHE STRING "Comma-separated sanitizers, e.g. address,undefined")
option(ORVEX_FUZZ "clang build that links fuzz entries to libFuzzer" OFF)
option(ORVEX_FUZZ_CHECK "the fuzz build unoptimised and without debug information, to check that it builds" OFF)
option(ORVEX_BENCH "build the Google Benchmark programs" OFF)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE "" CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Batched builds; file-local helpers live in namespace { namespace ORVEX_FILE_ID { ... } }. A batch
# generates the inline and template code its files share once, so large batches build fastest cold:
# the checked builds, which CI builds cold, take 64 files a batch. The optimised build keeps 16, the
# code its benchmarks measure: in batches of 64 the inliner's other choices made a level's
# destruction half again as slow.
set(CMAKE_UNITY_BUILD ON)
if(ORVEX_BUILD STREQUAL "release")
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
else()
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 64)
endif()
set(CMAKE_UNITY_BUILD_UNIQUE_ID ORVEX_FILE_ID)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(ORVEX_CCACHE ccache)
if(ORVEX_CCACHE)
    set(ORVEX_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${ORVEX_ROOT} CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${ORVEX_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${ORVEX_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ORVEX_LAUNCHER})
endif()

set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
if(NOT ORVEX_FUZZ OR ORVEX_FUZZ_CHECK)
    find_package(GTest REQUIRED)
endif()
if(ORVEX_BENCH)
    find_package(benchmark REQUIRED)
endif()
