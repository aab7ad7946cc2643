# Fails unless PROGRAM is a 64-bit Windows program that imports DLLs of Windows itself alone: a statically linked program carries
# its C++ library, its C runtime support and its threads inside.
#   cmake -DOBJDUMP=... -DPROGRAM=rowsplit.exe -P system_dlls.cmake

# KERNEL32 and the C runtime; no user32, directly or through shell32, which would bring in a
# desktop and a window station.
set(SYSTEM_DLLS KERNEL32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE HEADERS RESULT_VARIABLE RESULT)
if(NOT RESULT EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
if(NOT HEADERS MATCHES "file format pei-x86-64")
  message(FATAL_ERROR "${PROGRAM} is not a 64-bit Windows program")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" IMPORTS "${HEADERS}")
if(NOT IMPORTS)
  message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
foreach(IMPORT ${IMPORTS})
  string(REPLACE "DLL Name: " "" DLL "${IMPORT}")
  string(TOLOWER "${DLL}" DLL_LOWER)
  set(KNOWN FALSE)
  foreach(SYSTEM_DLL ${SYSTEM_DLLS})
    string(TOLOWER "${SYSTEM_DLL}" SYSTEM_LOWER)
    if(DLL_LOWER STREQUAL SYSTEM_LOWER)
      set(KNOWN TRUE)
    endif()
  endforeach()
  if(NOT KNOWN)
    message(FATAL_ERROR "${PROGRAM} needs ${DLL}, which Windows does not have of its own")
  endif()
  message(STATUS "imports ${DLL}")
endforeach()
