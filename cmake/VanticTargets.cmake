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

function(_vantic_use_pch target kind)
    if(kind STREQUAL "UI")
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
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    set(target test_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE vantic_test_support vantic_qt_ui ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(NOT ARG_NO_PCH)
        _vantic_use_pch(${target} UI)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT 300
            LABELS ${name}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VANTIC_SOURCE_DIR=${PROJECT_SOURCE_DIR};VANTIC_BUILD_APP_DIR=${VANTIC_APP_OUTPUT_DIR}")
endfunction()

function(vantic_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    set(target bench_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE benchmark::benchmark ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Writes every target defined under src/ with its folder, sources and direct
# link dependencies to <build>/build-graph.txt, once the whole tree is read.
# cmake/CheckBuildGraph.py reads it to keep libraries following their folders.
function(_vantic_collect_targets dir out)
    get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
        get_target_property(_type ${_t} TYPE)
        if(NOT _type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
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
        string(APPEND ${out} "${_t}\t${_type}\t${_srcdir}\t${_abs}\t${_names}\n")
    endforeach()
    get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(_d IN LISTS _subdirs)
        _vantic_collect_targets(${_d} ${out})
    endforeach()
    set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

function(_vantic_write_build_graph)
    set(_graph "")
    _vantic_collect_targets(${PROJECT_SOURCE_DIR}/src _graph)
    file(WRITE ${PROJECT_BINARY_DIR}/build-graph.txt "${_graph}")
endfunction()

function(vantic_write_build_graph_at_end)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vantic_write_build_graph)
endfunction()
