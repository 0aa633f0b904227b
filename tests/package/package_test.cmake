# SPDX-License-Identifier: LGPL-2.1-or-later
# cmake -DBUILD_DIR=... -DCLIENT_SOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DPACKAGE=...
#       -DTOOL=... -DQT=Qt5|Qt6 [-DQT_DIR=...] [-DPREFIX=<dir>]
#       [-DLIBRARY=<file name>] [-DIMPORT_LIBRARY=<file name>] [-DNAMELINK=<file name>]
#       [-DTOOLCHAIN_FILE=<file> -DQT_WINDOWS_PREFIX=<dir> -DEMULATOR=<command;...>]
#       -P package_test.cmake
# Installs the build into a fresh prefix, component by component, and checks what each holds (or,
# given PREFIX, uses what is installed there); builds the client against the package and runs it.
# A cross build names its toolchain file, and the emulator that runs the client.
if(NOT LIBRARY)
    set(LIBRARY lib${PACKAGE}.so.1)
endif()
if(PREFIX)
    set(prefix ${PREFIX})
    file(REMOVE_RECURSE ${WORK_DIR}/client)
else()
    file(REMOVE_RECURSE ${WORK_DIR})
    set(prefix ${WORK_DIR}/prefix)
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}")
    endif()
endfunction()

# expect_installed(<component> <present|absent> <file names...>)
function(expect_installed component presence)
    foreach(name IN LISTS ARGN)
        file(GLOB_RECURSE found ${prefix}/*${name})
        if(presence STREQUAL "present" AND NOT found)
            message(FATAL_ERROR "${name} is not installed with the ${component} component")
        elseif(presence STREQUAL "absent" AND found)
            message(FATAL_ERROR "${name} is installed with the ${component} component: ${found}")
        endif()
    endforeach()
endfunction()

if(NOT PREFIX)
    # What the client's process loads, and the checker it runs while building.
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Unspecified)
    expect_installed(Unspecified present ${LIBRARY} ${TOOL})
    expect_installed(Unspecified absent tavskin.h ${PACKAGE}Config.cmake ${IMPORT_LIBRARY}
        ${NAMELINK})
    # What building against the library needs: headers and the CMake package.
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Devel)
    expect_installed(Devel present tavskin.h tavresource.h tavresource_export.h
        ${PACKAGE}Config.cmake ${PACKAGE}ConfigVersion.cmake ${PACKAGE}Targets.cmake
        TavResourceStyleSheets.cmake ${IMPORT_LIBRARY} ${NAMELINK})
    expect_installed(Devel absent tavskin_p.h tavthemeengine_p.h tavresource_p.h)
endif()

set(qt_dir)
if(QT_DIR)
    set(qt_dir -D${QT}_DIR=${QT_DIR})
endif()
set(toolchain)
if(TOOLCHAIN_FILE)
    set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DTAV_QT_WINDOWS_PREFIX=${QT_WINDOWS_PREFIX})
endif()
run(${CMAKE_COMMAND} -S ${CLIENT_SOURCE_DIR} -B ${WORK_DIR}/client -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DTAVRESOURCE_PACKAGE=${PACKAGE} ${qt_dir} ${toolchain}
    -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
set(client ${WORK_DIR}/client/client)
if(EXISTS ${client}.exe)
    set(client ${client}.exe)
endif()
run(${EMULATOR} ${client})
