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

