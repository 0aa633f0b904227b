# SPDX-License-Identifier: LGPL-2.1-or-later
# The fonts that the tests, the gallery and the visual test's references draw with, whatever the
# machine has installed: a fontconfig file of their own (fonts.conf.in) that sees the carried
# faces (resources/font/) and DejaVu's six faces of fonts-dejavu-core, copied into the build tree
# so that other DejaVu packages, which install into the same directory, stay out.
# Sets TAV_FONTCONFIG_FILE (also in the cache, for the scripts) when DejaVu is found. Qt for
# Windows reads no fontconfig: its offscreen platform takes the fonts of one directory, and for
# its default font ("Helvetica") the first family by name, DejaVu Sans. TAV_TEST_FONT_DIR holds
# the same faces for it.
set(_dejavu_faces DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf
    DejaVuSerif.ttf DejaVuSerif-Bold.ttf)
# Where a machine without Debian's package (Windows) keeps DejaVu 2.37's faces.
set(TAV_DEJAVU_DIR "" CACHE PATH "A directory with DejaVu's faces, if not a system one")
set(_dejavu_dir "")
foreach(_dir ${TAV_DEJAVU_DIR} /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
        /usr/share/fonts/TTF)
    if(EXISTS ${_dir}/DejaVuSans.ttf)
        set(_dejavu_dir ${_dir})
        break()
    endif()
endforeach()
if(NOT _dejavu_dir)
    if(BUILD_TESTING)
        message(FATAL_ERROR "The tests draw with DejaVu as their fallback font: install "
            "fonts-dejavu-core (./scripts/install-dependencies.sh), or name a directory with "
            "its faces in TAV_DEJAVU_DIR")
    endif()
    unset(TAV_FONTCONFIG_FILE CACHE)
    return()
endif()

set(_fonts ${PROJECT_BINARY_DIR}/fonts)
foreach(_face IN LISTS _dejavu_faces)
    configure_file(${_dejavu_dir}/${_face} ${_fonts}/fallback/${_face} COPYONLY)
endforeach()
set(TAV_CARRIED_FONT_DIR ${PROJECT_SOURCE_DIR}/resources/font)
set(TAV_FALLBACK_FONT_DIR ${_fonts}/fallback)
set(TAV_FONTCONFIG_CACHE_DIR ${_fonts}/cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${_fonts}/fonts.conf @ONLY)
if(WIN32)
    set(TAV_TEST_FONT_DIR ${_fonts}/all)
    file(GLOB _carried_faces ${TAV_CARRIED_FONT_DIR}/*.ttf)
    foreach(_face IN LISTS _carried_faces _dejavu_faces)
        if(NOT IS_ABSOLUTE ${_face})
            set(_face ${_dejavu_dir}/${_face})
        endif()
        get_filename_component(_name ${_face} NAME)
        configure_file(${_face} ${TAV_TEST_FONT_DIR}/${_name} COPYONLY)
    endforeach()
endif()
set(TAV_FONTCONFIG_FILE ${_fonts}/fonts.conf CACHE INTERNAL "The fontconfig file of the tests")
