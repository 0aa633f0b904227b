# SPDX-License-Identifier: LGPL-2.1-or-later
# Cross build for Windows x64 with Debian's MinGW-w64 (POSIX thread model) against the Qt that
# scripts/qt-windows.py builds; programs and tests run under Wine.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw.cmake \
#       -DTAV_QT_WINDOWS_PREFIX="$(scripts/qt-windows.py)"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TAV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAV_MINGW}-windres)

if(NOT TAV_QT_WINDOWS_PREFIX)
    set(TAV_QT_WINDOWS_PREFIX "$ENV{TAV_QT_WINDOWS_PREFIX}")
endif()
if(NOT TAV_QT_WINDOWS_PREFIX OR NOT EXISTS "${TAV_QT_WINDOWS_PREFIX}/lib/cmake/Qt5")
    message(FATAL_ERROR "TAV_QT_WINDOWS_PREFIX must name Qt for Windows, as "
        "scripts/qt-windows.py prints it (now: '${TAV_QT_WINDOWS_PREFIX}')")
endif()
set(TAV_QT_WINDOWS_PREFIX "${TAV_QT_WINDOWS_PREFIX}" CACHE PATH "Qt for Windows (scripts/qt-windows.py)")
# Checks of the compiler run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAV_QT_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${TAV_QT_WINDOWS_PREFIX} /usr/${TAV_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt's packages and the library's own, installed into a prefix that CMAKE_PREFIX_PATH names.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
list(APPEND CMAKE_PREFIX_PATH ${TAV_QT_WINDOWS_PREFIX})

# What the programs load besides our own DLLs: Qt's and the compiler's runtime (libstdc++,
# libgcc, winpthread).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE _tav_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_tav_gcc_runtime "${_tav_libgcc}" DIRECTORY)
set(TAV_WINDOWS_DLL_DIRS ${TAV_QT_WINDOWS_PREFIX}/bin ${_tav_gcc_runtime} /usr/${TAV_MINGW}/lib)

# Each build tree has a Wine prefix of its own, set up on first use.
set(_tav_emulator ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh --wineprefix ${CMAKE_BINARY_DIR}/wineprefix)
foreach(_tav_dir IN LISTS TAV_WINDOWS_DLL_DIRS)
    list(APPEND _tav_emulator --dll-dir ${_tav_dir})
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${_tav_emulator} --)
