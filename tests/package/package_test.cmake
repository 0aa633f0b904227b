# cmake -DBUILD_DIR=... -DCLIENT_SOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DPACKAGE=...
#       -DQT=Qt5|Qt6 [-DQT_DIR=...] [-DPREFIX=<dir>] -P package_test.cmake
# Installs the build into a fresh prefix (or, given PREFIX, uses what is installed there), builds
# the client against the package and runs it.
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

if(NOT PREFIX)
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Unspecified)
endif()
set(qt_dir)
if(QT_DIR)
    set(qt_dir -D${QT}_DIR=${QT_DIR})
endif()
run(${CMAKE_COMMAND} -S ${CLIENT_SOURCE_DIR} -B ${WORK_DIR}/client -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DTAVRESOURCE_PACKAGE=${PACKAGE} ${qt_dir}
    -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
run(${WORK_DIR}/client/client)
