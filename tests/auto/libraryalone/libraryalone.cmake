# SPDX-License-Identifier: LGPL-2.1-or-later
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DBUILD_TYPE=... -DQT_MAJOR_VERSION=5|6
#       -DQT_DIR=... -DQT=Qt5|Qt6 -DTOOL=... [-DTOOLCHAIN_FILE=... -DQT_WINDOWS_PREFIX=...]
#       -P libraryalone.cmake
# Configures the tree with the library alone, builds and installs it, and checks that nothing
# compiled with Qt's private headers, that the offscreen plugin was not looked up, and that no
# program was installed.
file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
    endif()
endfunction()

set(toolchain)
if(TOOLCHAIN_FILE)
    set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DTAV_QT_WINDOWS_PREFIX=${QT_WINDOWS_PREFIX})
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DTAVRESOURCE_QT_MAJOR_VERSION=${QT_MAJOR_VERSION} -D${QT}_DIR=${QT_DIR} ${toolchain}
    -DBUILD_TESTING=OFF -DTAV_BUILD_TOOLS=OFF -DTAV_BUILD_GALLERY=OFF
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
run(${CMAKE_COMMAND} --build ${build})
run(${CMAKE_COMMAND} --install ${build} --prefix ${WORK_DIR}/prefix)

# Qt's private headers sit in a directory named after Qt's version (QtGui/5.15.8/QtGui/private).
file(READ ${build}/compile_commands.json commands)
string(REGEX MATCH "Qt[A-Za-z]+/[0-9]+\\.[0-9]+\\.[0-9]+" private "${commands}")
if(private)
    message(FATAL_ERROR "the library alone compiles with Qt's private headers (${private})")
endif()
file(STRINGS ${build}/CMakeCache.txt plugin_dir REGEX "^TAV_QT_PLUGIN_DIR:")
if(plugin_dir)
    message(FATAL_ERROR "the library alone looked up Qt's plugins: ${plugin_dir}")
endif()
file(GLOB_RECURSE programs ${WORK_DIR}/prefix/*${TOOL}*)
if(programs)
    message(FATAL_ERROR "the library alone installed ${programs}")
endif()
file(GLOB_RECURSE libraries ${WORK_DIR}/prefix/*TavResource*)
if(NOT libraries)
    message(FATAL_ERROR "the library alone installed no library")
endif()
message(STATUS "the library alone: built and installed, without Qt's private headers or plugins")
