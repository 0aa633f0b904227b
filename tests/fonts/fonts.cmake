# SPDX-License-Identifier: LGPL-2.1-or-later
# The fonts that the tests, the gallery and the visual test's references draw with, whatever the
# machine has installed: a fontconfig file of their own (fonts.conf.in) that sees the carried
# faces (resources/font/) and DejaVu's six faces of fonts-dejavu-core, copied into the build tree
# so that other DejaVu packages, which install into the same directory, stay out.
# Sets TAV_FONTCONFIG_FILE (also in the cache, for the scripts) when DejaVu is found.
set(_dejavu_faces DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf
    DejaVuSerif.ttf DejaVuSerif-Bold.ttf)
set(_dejavu_dir "")
foreach(_dir /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF)
    if(EXISTS ${_dir}/DejaVuSans.ttf)
        set(_dejavu_dir ${_dir})
        break()
    endif()
endforeach()
if(NOT _dejavu_dir)
    if(BUILD_TESTING)
        message(FATAL_ERROR "The tests draw with DejaVu as their fallback font: install "
            "fonts-dejavu-core (./scripts/install-dependencies.sh)")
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
set(TAV_FONTCONFIG_FILE ${_fonts}/fonts.conf CACHE INTERNAL "The fontconfig file of the tests")
