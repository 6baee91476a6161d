# The list of the shipped files nobody edits, each with its SHA-256, written into the
# application folder as "Shipped.sha256": a client started on another application folder
# compares that folder's copies with it at each start and puts back those that differ.
#   vantic_ship(TARGET <target> FILES <file>...)
#       files of the application folder that <target> lays out (absolute paths; generator
#       expressions allowed).
#   vantic_write_shipped_list_at_end()
#       writes the list once every folder has named its files.

set(VANTIC_SHIPPED_LIST_NAME Shipped.sha256)

function(vantic_ship)
    cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VANTIC_SHIPPED_FILES ${ARG_FILES})
    set_property(GLOBAL APPEND PROPERTY VANTIC_SHIPPED_TARGETS ${ARG_TARGET})
endfunction()

function(_vantic_write_shipped_list)
    get_property(_files GLOBAL PROPERTY VANTIC_SHIPPED_FILES)
    get_property(_targets GLOBAL PROPERTY VANTIC_SHIPPED_TARGETS)
    set(_list ${VANTIC_APP_OUTPUT_DIR}/${VANTIC_SHIPPED_LIST_NAME})
    # "|" between the files: a ";" would split the command's argument.
    string(REPLACE ";" "|" _joined "${_files}")
    add_custom_command(OUTPUT ${_list}
        COMMAND ${CMAKE_COMMAND} -DAPP_DIR=${VANTIC_APP_OUTPUT_DIR} "-DFILES=${_joined}"
                -DLIST=${_list} -P ${PROJECT_SOURCE_DIR}/cmake/WriteShippedList.cmake
        DEPENDS ${_files} ${PROJECT_SOURCE_DIR}/cmake/WriteShippedList.cmake
        COMMENT "Listing the shipped files with their SHA-256"
        VERBATIM)
    add_custom_target(vantic_shipped_list ALL DEPENDS ${_list})
    if(_targets)
        add_dependencies(vantic_shipped_list ${_targets})
    endif()
endfunction()

function(vantic_write_shipped_list_at_end)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vantic_write_shipped_list)
endfunction()
