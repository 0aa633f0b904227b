# tav_check_stylesheets(<target> [WERROR] [BASELINE <file>] [IMAGES <dir|rcc|qrc>...] <files...>)
#
# Checks stylesheets with tavqss-check as a build step of <target>: the target builds only once
# Qt's parser reads every file without an error (and, with WERROR, without a warning). Relative
# paths are taken from the calling directory. IMAGES names where the pictures of url() live;
# BASELINE a list of known findings, as tavqss-check prints them.
function(tav_check_stylesheets target)
    cmake_parse_arguments(ARG "WERROR" "BASELINE" "IMAGES" ${ARGN})
    set(files)
    foreach(file IN LISTS ARG_UNPARSED_ARGUMENTS)
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND files "${file}")
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "tav_check_stylesheets(${target}): no stylesheet given")
    endif()
    set(options)
    if(ARG_WERROR)
        list(APPEND options --werror)
    endif()
    foreach(source IN LISTS ARG_IMAGES)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND options --images "${source}")
    endforeach()
    set(depends ${files})
    if(ARG_BASELINE)
        get_filename_component(baseline "${ARG_BASELINE}" ABSOLUTE
            BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND options --baseline "${baseline}")
        list(APPEND depends "${baseline}")
    endif()
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_stylesheets.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND TavResource::tavqss-check ${options} ${files}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${depends} TavResource::tavqss-check
        COMMENT "Checking the stylesheets of ${target}"
        VERBATIM)
    add_custom_target(${target}_stylesheets DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_stylesheets)
endfunction()
