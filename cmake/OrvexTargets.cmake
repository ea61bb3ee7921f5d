# Target helpers. Every subsystem folder is an object library that names its sources and
# the object libraries whose headers it includes; shared libraries gather object libraries.
include(CMakeParseArguments)

function(orvex_use_engine_pch target)
    target_precompile_headers(${target} REUSE_FROM OrvexEnginePch)
endfunction()

# Test code: the tests' precompiled header and the tests' own compile options, which it was built with.
function(orvex_test_code target)
    target_compile_options(${target} PRIVATE ${ORVEX_TEST_CODE_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM OrvexTestPch)
endfunction()

# orvex_object_library(NAME LIBRARY shared SOURCES ... [C_SOURCES ...] [USES objlibs...] [LINKS libs...])
# LIBRARY names the shared library (OrvexScript, OrvexEngine, OrvexManaged, OrvexDataBuilder) that
# gathers the objects.
function(orvex_object_library name)
    cmake_parse_arguments(ARG "" "LIBRARY" "SOURCES;C_SOURCES;USES;LINKS" ${ARGN})
    if(NOT ARG_LIBRARY)
        message(FATAL_ERROR "orvex_object_library(${name}): LIBRARY is required")
    endif()
    set_property(GLOBAL APPEND PROPERTY ORVEX_OBJECTS_${ARG_LIBRARY} ${name})
    add_library(${name} OBJECT ${ARG_SOURCES} ${ARG_C_SOURCES})
    target_include_directories(${name} PUBLIC ${ORVEX_ROOT})
    if(ARG_C_SOURCES)
        set_source_files_properties(${ARG_C_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    endif()
    foreach(use IN LISTS ARG_USES)
        target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${use},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${name} PUBLIC $<TARGET_PROPERTY:${use},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
    orvex_use_engine_pch(${name})
endfunction()

# orvex_shared_library(NAME ANCHOR file [LINKS libs...]): gathers every object library that
# named it as its LIBRARY.
function(orvex_shared_library name)
    cmake_parse_arguments(ARG "" "ANCHOR" "LINKS" ${ARGN})
    add_library(${name} SHARED ${ORVEX_ROOT}/${ARG_ANCHOR})
    target_include_directories(${name} PUBLIC ${ORVEX_ROOT})
    get_property(objects GLOBAL PROPERTY ORVEX_OBJECTS_${name})
    foreach(obj IN LISTS objects)
        target_link_libraries(${name} PRIVATE ${obj})
        target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${obj},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
    target_link_options(${name} PRIVATE ${ORVEX_NO_UNDEFINED_LINK})
    orvex_use_engine_pch(${name})
endfunction()

# orvex_test(NAME LABEL label SOURCES ... LIBS ... [SHARDS n] [WHOLE suites...] [SETUP suite] [COST seconds]
#            [TIMEOUT seconds] [GLES])
# One GoogleTest executable per subsystem folder, registered as one CTest test. Each WHOLE suite is
# a test of its own, run in one process, so its tests can share a player run they all check; the
# shards deal the other tests among them (without SHARDS, every test is in a WHOLE suite). The SETUP
# suite, one of the WHOLE ones, plays a run the other WHOLE suites read back from the build folder:
# CTest runs it first (a fixture), so one run serves tests in several processes. COST, about the
# seconds one test (or shard) takes, lets CTest start the long ones first where it has no timings of
# its own yet (a fresh clone), so that none of them is left running alone at the end. TIMEOUT
# (default 600) is the limit of each of its tests.
function(orvex_test name)
    cmake_parse_arguments(ARG "GLES" "LABEL;SHARDS;COST;SETUP;TIMEOUT" "SOURCES;LIBS;WHOLE" ${ARGN})
    set(exe ${name}Tests)
    add_executable(${exe} ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE OrvexTestSupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    orvex_test_code(${exe})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    set(variants plain)
    if(ARG_GLES)
        set(variants gles2 gles3)
    endif()
    foreach(variant IN LISTS variants)
        set(test ${name})
        set(env "")
        if(NOT variant STREQUAL "plain")
            set(test ${name}.${variant})
            string(REPLACE "gles" "" version ${variant})
            list(APPEND env ORVEX_GLES=${version})
        endif()
        set(others "")
        foreach(suite IN LISTS ARG_WHOLE)
            orvex_register_test(${test}.${suite} ${exe} ${ARG_LABEL} "${env};GTEST_FILTER=${suite}.*" "${ARG_COST}" ${ARG_TIMEOUT})
            if(ARG_SETUP)
                if(suite STREQUAL ARG_SETUP)
                    set_tests_properties(${test}.${suite} PROPERTIES FIXTURES_SETUP ${test})
                else()
                    set_tests_properties(${test}.${suite} PROPERTIES FIXTURES_REQUIRED ${test})
                endif()
            endif()
            string(APPEND others ":${suite}.*")
        endforeach()
        if(others)
            string(SUBSTRING "${others}" 1 -1 others)
            list(APPEND env "GTEST_FILTER=-${others}")
        endif()
        if(ARG_SHARDS)
            math(EXPR last "${ARG_SHARDS} - 1")
            foreach(shard RANGE ${last})
                orvex_register_test(${test}.${shard} ${exe} ${ARG_LABEL}
                    "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}" "${ARG_COST}" ${ARG_TIMEOUT})
            endforeach()
        elseif(NOT ARG_WHOLE)
            orvex_register_test(${test} ${exe} ${ARG_LABEL} "${env}" "${ARG_COST}" ${ARG_TIMEOUT})
        endif()
    endforeach()
endfunction()

# Leak reports name only the project's own allocations.
# intercept_tls_get_addr=0: GCC 12's leak checker guesses the range of a thread's dynamic TLS block
# from the 16 bytes before it whenever the block starts 16 bytes into a page; under the address
# sanitizer those bytes are its own chunk header, so now and then (libLLVM's thread-locals, which
# Mesa loads with dlopen) it scans from a small bogus address and its tracer dies of SIGSEGV at exit.
# Those blocks are the dynamic linker's allocations, which the leak checker keeps as roots anyway,
# so what they hold still counts as reachable. The list of suppressions used stays out of the
# programs' output, which whole-player tests compare between runs.
set(ORVEX_TEST_LSAN "LSAN_OPTIONS=suppressions=${ORVEX_ROOT}/Tests/Support/ThirdPartyLeaks.supp:intercept_tls_get_addr=0:print_suppressions=0")

# The sanitizer build runs the whole-player tests three to four times slower than the checked build
# their limits were measured on; the limits scale with it.
if(ORVEX_SANITIZE)
    set(ORVEX_TEST_TIME_SCALE 4)
else()
    set(ORVEX_TEST_TIME_SCALE 1)
endif()

# A test's limit, in seconds of the checked build.
function(orvex_test_timeout test seconds)
    math(EXPR scaled "${seconds} * ${ORVEX_TEST_TIME_SCALE}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${scaled})
endfunction()

function(orvex_register_test test exe label env cost timeout)
    add_test(NAME ${test} COMMAND ${exe} --gtest_brief=1)
    set_tests_properties(${test} PROPERTIES LABELS ${label} ENVIRONMENT "${env};${ORVEX_TEST_LSAN}")
    orvex_test_timeout(${test} ${timeout})
    if(cost)
        set_tests_properties(${test} PROPERTIES COST ${cost})
    endif()
    orvex_label_needs(${label} ${exe})
endfunction()

# orvex-tests-<label> builds what the tests of one label run, so a build folder that runs only
# those tests (scripts/test's split mode) builds only them.
function(orvex_label_needs label target)
    if(NOT TARGET orvex-tests-${label})
        add_custom_target(orvex-tests-${label})
    endif()
    add_dependencies(orvex-tests-${label} ${target})
endfunction()

# orvex_fuzz(NAME LABEL label [GLES] SOURCES ... LIBS ... CORPUS dir)
# Both builds replay the checked-in corpus as a test (Fuzz.NAME; with GLES, Fuzz.NAME.gles2 and
# Fuzz.NAME.gles3, one per device): the normal build through a replay main, the fuzz build,
# sanitized, through libFuzzer, which runs each input once and stops.
function(orvex_fuzz name)
    cmake_parse_arguments(ARG "GLES" "LABEL;CORPUS" "SOURCES;LIBS" ${ARGN})
    # CI's sanitized replay leaves out the entries that link the managed libraries: building those
    # under clang is half of its build. The plain suite still replays their corpora, and every
    # fuzzing run (scripts/fuzz) builds and runs them sanitized.
    if(ORVEX_FUZZ_CHECK AND "OrvexManaged" IN_LIST ARG_LIBS)
        return()
    endif()
    set(exe ${name}Fuzz)
    add_executable(${exe} ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS})
    orvex_use_engine_pch(${exe})
    set(runs "")
    if(ORVEX_FUZZ)
        target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
        set(runs -runs=0)
    else()
        target_link_libraries(${exe} PRIVATE OrvexFuzzReplay)
    endif()
    # An entry on the device replays its corpus on each device: programs and uploads of one
    # device's kind reach code only that device has.
    set(tests Fuzz.${name})
    if(ARG_GLES)
        set(tests Fuzz.${name}.gles2 Fuzz.${name}.gles3)
    endif()
    foreach(test IN LISTS tests)
        set(env "${ORVEX_TEST_LSAN}")
        if(test MATCHES "\\.gles([23])$")
            list(APPEND env ORVEX_GLES=${CMAKE_MATCH_1})
        endif()
        add_test(NAME ${test} COMMAND ${exe} ${runs} ${ARG_CORPUS})
        set_tests_properties(${test} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600 ENVIRONMENT "${env}")
    endforeach()
    orvex_label_needs(${ARG_LABEL} ${exe})
    # orvex-fuzz-entries builds every entry and nothing else (no tools, no data folders).
    if(NOT TARGET orvex-fuzz-entries)
        add_custom_target(orvex-fuzz-entries)
    endif()
    add_dependencies(orvex-fuzz-entries ${exe})
endfunction()

# orvex_bench(NAME SOURCES ... LIBS ...)
function(orvex_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name}Bench ${ARG_SOURCES})
    target_link_libraries(${name}Bench PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    orvex_use_engine_pch(${name}Bench)
endfunction()
