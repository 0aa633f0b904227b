file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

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

# What the client's process loads, and the checker it runs while building.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Unspecified)
expect_installed(Unspecified present libTavResource.so.1 tavqss-check)
expect_installed(Unspecified absent tavskin.h TavResourceConfig.cmake)
# What building against the library needs: headers and the CMake package.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Devel)
expect_installed(Devel present tavskin.h tavresource.h tavresource_export.h
    TavResourceConfig.cmake TavResourceConfigVersion.cmake TavResourceTargets.cmake
    TavResourceStyleSheets.cmake)
expect_installed(Devel absent tavskinprivate.h tavthemeengine_p.h tavresource_p.h)

run(${CMAKE_COMMAND} -S ${CLIENT_SOURCE_DIR} -B ${WORK_DIR}/client -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DQt5_DIR=${QT5_DIR} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
run(${WORK_DIR}/client/client)
