# Compiler launcher, warnings and sanitizers shared by every target.
find_program(VANTIC_CCACHE ccache)
# Off for measuring what a build costs from nothing (scripts/build-time.sh).
option(VANTIC_USE_CCACHE "Compile through ccache when it is installed" ON)
if(VANTIC_CCACHE AND VANTIC_USE_CCACHE)
    # Precompiled headers need these to be cacheable; paths relative to the source folder let
    # several checkouts of the tree share one cache.
    set(_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true ${VANTIC_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# GCC collects its own garbage from a heap of a few MB on: a unity batch of screens or
# suites grows to near 1 GB and pays about a sixth of its compile time in collections.
# Collecting from 512 MB on costs a batch a fifth more memory and saves most of that.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=ggc-min-expand=100 --param=ggc-min-heapsize=524288)
endif()

# LLVM's linker where it is installed: it links the test and tool programs in a fraction of
# the CPU time of the default one, a good part of a clean build.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VANTIC_HAS_LLD)
if(VANTIC_HAS_LLD)
    add_link_options(-fuse-ld=lld)
endif()

if(VANTIC_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 10)
    # A batch includes its sources, so GCC takes their file-local types for a header's.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(VANTIC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VANTIC_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# How the build runs its own programs (the image generators, the manual's layout): offscreen,
# and under ThreadSanitizer without the reports from inside Qt that would fail the step.
set(VANTIC_RUN_TOOL ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
if(VANTIC_TSAN)
    list(APPEND VANTIC_RUN_TOOL
        TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan-suppressions.txt)
endif()

# Everything the build lays out to run in place: executable, databases, tools, plug-in.
set(VANTIC_APP_OUTPUT_DIR ${CMAKE_BINARY_DIR}/app)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VANTIC_APP_OUTPUT_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${VANTIC_APP_OUTPUT_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
file(MAKE_DIRECTORY ${VANTIC_APP_OUTPUT_DIR})
# A build runs in place: the application folder is the executable's own folder.
file(TOUCH ${VANTIC_APP_OUTPUT_DIR}/portable)
