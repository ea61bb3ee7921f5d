# One set of flags for every target: per-folder macros would break the one-definition rule for
# inline code in shared headers, and per-folder flags silently disable precompiled-header reuse.
# The one exception, the tests' optimisation level, has its own precompiled header.
add_compile_options(
    -fPIC -fwrapv -ffp-contract=off -fno-omit-frame-pointer
    -fmacro-prefix-map=${ORVEX_ROOT}/=)
# Our code is all C++; the only C in the build is the LZMA SDK's sources from the system, which
# are not ours to mend, so they compile without warnings.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall> $<$<COMPILE_LANGUAGE:CXX>:-Wextra> $<$<COMPILE_LANGUAGE:C>:-w>)
# scripts/setup turns it on in every configuration, so a new warning fails the build (and CI).
option(ORVEX_WERROR "Compiler warnings fail the build" OFF)
if(ORVEX_WERROR)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror>)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-lifetime-dse -Werror=invalid-pch)
endif()
add_link_options(-fuse-ld=lld)

if(ORVEX_BUILD STREQUAL "release")
    # Calls inside a shared library bind to its own definitions: nothing interposes engine symbols.
    add_compile_options(-O2 -g1 -fno-semantic-interposition)
    add_compile_definitions(NDEBUG)
else()
    add_compile_options(-O1 -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS ORVEX_CHECKED=1)
    # The tests' own code runs briefly and is most of what the build compiles: it goes unoptimised,
    # while the engine, game and player it tests keep the flags above.
    set(ORVEX_TEST_CODE_OPTIONS -O0)
endif()

set(ORVEX_NO_UNDEFINED_LINK -Wl,-z,defs)

if(ORVEX_FUZZ)
    # Libraries are instrumented without -z defs: clang's sanitizer runtimes are not visible to it.
    set(ORVEX_NO_UNDEFINED_LINK "")
    add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
    add_compile_definitions(ORVEX_CHECKED=1)
    if(ORVEX_FUZZ_CHECK)
        # CI builds the entries with the fuzz compiler and replays their corpora under the sanitizers, and
        # runs the script runtime's tests there: unoptimised, without debug information and without
        # the coverage feedback that only a fuzzing run needs (a fifth of the build), they build cold on
        # 2 cores in minutes rather than the fuzzing build's twenty.
        add_compile_options(-fsanitize=address,undefined -O0 -g0)
    else()
        add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
    endif()
    # clang 14 cannot emit the function sanitizer's data for the split parts of a C++20 coroutine
    # ("Cannot represent a difference across sections"), and the managed libraries are full of them.
    # The option follows the -fsanitize= ones: a later -fsanitize=undefined would turn it back on.
    add_compile_options(-fno-sanitize=function -fno-sanitize-recover=undefined)
elseif(ORVEX_SANITIZE)
    # GCC leaves float-to-int conversions out of -fsanitize=undefined (clang, above, checks them),
    # and out of -fno-sanitize-recover=undefined too.
    add_compile_options(-fsanitize=${ORVEX_SANITIZE},float-cast-overflow
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=${ORVEX_SANITIZE},float-cast-overflow)
    add_compile_definitions(ORVEX_SANITIZED=1)
endif()
