# Helpers every folder's CMakeLists.txt uses, so that targets are built alike.
#
#   vantic_add_subdirectories()
#       adds every child folder that has a CMakeLists.txt, in name order.
#   vantic_add_library(<name> [UI] [OBJECT] [NO_PCH] SOURCES ... [LIBS ...])
#       a static library; UI libraries get the widget set of Qt. Headers are
#       included from the tree root of src/ ("module/Public/Singleton.h").
#       OBJECT makes an object library instead, for a folder whose code lives
#       in the library that links it (the two need each other).
#   vantic_add_test(<name> [SOURCES ...] [LIBS ...])
#       a GoogleTest program tests/<name>, run by CTest on the offscreen platform.
#   vantic_add_bench(<name> SOURCES ... [LIBS ...])
#       a Google Benchmark program, built into bench/ and never run by CTest.

function(vantic_add_subdirectories)
    file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _children)
    foreach(_child IN LISTS _children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child}
           AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endfunction()

# Test sources are compiled without optimisation: a test body runs once, and optimising a
# suite's many assertions costs a fifth of its compile time. The code under test comes from
# the libraries, optimised as the client's own. The suites' precompiled header and the test
# main take the same level, since a precompiled header is used only at its own.
function(vantic_compile_as_test target)
    target_compile_options(${target} PRIVATE -O0)
endfunction()

function(_vantic_use_pch target kind)
    if(kind STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM vantic_pch_test)
    elseif(kind STREQUAL "UI")
        target_precompile_headers(${target} REUSE_FROM vantic_pch_ui)
    else()
        target_precompile_headers(${target} REUSE_FROM vantic_pch_core)
    endif()
endfunction()

function(vantic_add_library name)
    cmake_parse_arguments(ARG "UI;OBJECT;NO_PCH" "" "SOURCES;LIBS" ${ARGN})
    if(ARG_OBJECT)
        add_library(${name} OBJECT ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARG_UI)
        target_link_libraries(${name} PUBLIC vantic_qt_ui ${ARG_LIBS})
        set(_kind UI)
    else()
        target_link_libraries(${name} PUBLIC vantic_qt_core ${ARG_LIBS})
        set(_kind CORE)
    endif()
    if(NOT ARG_NO_PCH)
        _vantic_use_pch(${name} ${_kind})
    endif()
endfunction()

function(vantic_add_test name)
    cmake_parse_arguments(ARG "NO_PCH" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    set(target test_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE vantic_test_support vantic_qt_ui ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    vantic_compile_as_test(${target})
    if(NOT ARG_NO_PCH)
        _vantic_use_pch(${target} TEST)
        # The test framework's assertions guard against a dangling else themselves; GCC 12
        # warns of one all the same at each assertion under an if without braces.
        target_compile_options(${target} PRIVATE -Wno-dangling-else)
    endif()
    set(_environment "QT_QPA_PLATFORM=offscreen;VANTIC_SOURCE_DIR=${PROJECT_SOURCE_DIR};VANTIC_BUILD_APP_DIR=${VANTIC_APP_OUTPUT_DIR}")
    # Each test in a process of its own (a test that needs what an earlier one left fails
    # here); a test that calls GTEST_SKIP counts as skipped (the module's own pattern).
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT ${ARG_TIMEOUT}
            LABELS ${name}
            ENVIRONMENT "${_environment}")
    # And the whole suite once in one process, in its order: a test that breaks a later one,
    # or fails after an earlier one, fails here. "ctest -L one_process" runs these alone;
    # "-L <suite>" and "-R <test>" leave them out.
    # The long runs start first, so that none is left alone at the end.
    add_test(NAME one_process.${name} COMMAND ${target})
    set_tests_properties(one_process.${name} PROPERTIES
        TIMEOUT 1800
        COST 1000
        LABELS one_process
        ENVIRONMENT "${_environment}")
endfunction()

function(vantic_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(target bench_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE benchmark::benchmark vantic_qt_ui ${ARG_LIBS})
    # Qt's headers parsed once for every program, as for the tests.
    _vantic_use_pch(${target} UI)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Every library and executable defined in dir and the folders below it.
function(_vantic_targets_below dir out)
    set(_found "")
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
        get_target_property(_type ${_t} TYPE)
        if(_type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
            list(APPEND _found ${_t})
        endif()
    endforeach()
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(_d IN LISTS _subdirs)
        _vantic_targets_below(${_d} _below)
        list(APPEND _found ${_below})
    endforeach()
    set(${out} "${_found}" PARENT_SCOPE)
endfunction()

# Writes every target defined under src/ with its folder, sources and direct
# link dependencies to <build>/build-graph.txt, once the whole tree is read.
# cmake/CheckBuildGraph.py reads it to keep libraries following their folders.
function(_vantic_write_build_graph)
    _vantic_targets_below(${PROJECT_SOURCE_DIR}/src _targets)
    set(_graph "")
    foreach(_t IN LISTS _targets)
        get_target_property(_type ${_t} TYPE)
        get_target_property(_srcdir ${_t} SOURCE_DIR)
        get_target_property(_sources ${_t} SOURCES)
        get_target_property(_libs ${_t} LINK_LIBRARIES)
        set(_abs "")
        foreach(_s IN LISTS _sources)
            if(_s MATCHES "^\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY ${_srcdir} NORMALIZE)
            list(APPEND _abs ${_s})
        endforeach()
        set(_names "")
        foreach(_l IN LISTS _libs)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
            if(TARGET ${_l})
                list(APPEND _names ${_l})
            endif()
        endforeach()
        string(REPLACE ";" "|" _abs "${_abs}")
        string(REPLACE ";" "|" _names "${_names}")
        string(APPEND _graph "${_t}\t${_type}\t${_srcdir}\t${_abs}\t${_names}\n")
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/build-graph.txt "${_graph}")
endfunction()

function(vantic_write_build_graph_at_end)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vantic_write_build_graph)
endfunction()

# Sources that a batched build compiles on their own: each defines a file-local name that
# another source of its batch defines too. Listed in cmake/unity-exclusions.txt, relative to
# the project folder.
function(_vantic_unity_exclusions)
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-exclusions.txt _excluded REGEX "^[^#]")
    _vantic_targets_below(${PROJECT_SOURCE_DIR} _targets)
    foreach(_t IN LISTS _targets)
        get_target_property(_srcdir ${_t} SOURCE_DIR)
        get_target_property(_sources ${_t} SOURCES)
        foreach(_s IN LISTS _sources)
            if(_s MATCHES "^\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY ${_srcdir} NORMALIZE OUTPUT_VARIABLE _abs)
            cmake_path(RELATIVE_PATH _abs BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _rel)
            if(_rel IN_LIST _excluded)
                set_source_files_properties(${_abs} TARGET_DIRECTORY ${_t}
                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endforeach()
endfunction()

function(vantic_unity_exclusions_at_end)
    if(CMAKE_UNITY_BUILD)
        cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vantic_unity_exclusions)
    endif()
endfunction()

# Qt's code generators only for a target whose folder has something for them: an autogen
# step and an empty moc file per target cost a small machine minutes over the tree.
function(_vantic_autogen_only_where_needed)
    _vantic_targets_below(${PROJECT_SOURCE_DIR} _targets)
    foreach(_t IN LISTS _targets)
        get_target_property(_srcdir ${_t} SOURCE_DIR)
        file(GLOB_RECURSE _scan ${_srcdir}/*.h ${_srcdir}/*.hpp ${_srcdir}/*.cpp)
        set(_needed FALSE)
        foreach(_f IN LISTS _scan)
            file(STRINGS ${_f} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
            if(_hits)
                set(_needed TRUE)
                break()
            endif()
        endforeach()
        file(GLOB_RECURSE _inputs ${_srcdir}/*.ui ${_srcdir}/*.qrc)
        if(NOT _needed AND NOT _inputs)
            set_target_properties(${_t} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        endif()
    endforeach()
endfunction()

function(vantic_autogen_only_where_needed_at_end)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vantic_autogen_only_where_needed)
endfunction()
