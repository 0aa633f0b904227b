# SPDX-License-Identifier: LGPL-2.1-or-later
# cmake -DNM=<nm> -DLIBRARY=<shared library> -P exports.cmake
# Fails unless every defined dynamic symbol belongs to TavSkin or TavResource (or is one of the
# linker's own markers).
execute_process(COMMAND ${NM} -D --defined-only --demangle ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed (${result}) on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(classes 0)
set(others)
foreach(line IN LISTS lines)
    # "<address> <type> <name>"
    if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
        continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "^(TavSkin|TavResource)::"
        OR name MATCHES "^(typeinfo|typeinfo name|vtable) for TavSkin$")
        math(EXPR classes "${classes} + 1")
    elseif(NOT name MATCHES "^(__bss_start|_edata|_end)$")
        list(APPEND others "${name}")
    endif()
endforeach()
if(others)
    list(JOIN others "\n  " text)
    message(FATAL_ERROR "${LIBRARY} exports more than its two classes:\n  ${text}")
endif()
if(classes LESS 20)
    message(FATAL_ERROR "${LIBRARY} exports only ${classes} symbols of its classes")
endif()
message(STATUS "${classes} symbols of TavSkin and TavResource, nothing else")
