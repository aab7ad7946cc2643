# Lints the man page with one tool, run as `cmake -DTOOL=groff|mandoc -DPAGE=rowsplit.1 -P
# man_page_lint.cmake`. Any warning fails; a tool that is not installed skips the check.
foreach(variable TOOL PAGE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "man_page_lint.cmake needs -D${variable}=...")
  endif()
endforeach()

find_program(lint_program ${TOOL})
if(NOT lint_program)
  message(STATUS "SKIPPED: ${TOOL} is not installed, so the man page is not linted with it")
  return()
endif()

# Each run is a list of options; `runs` names them.
if(TOOL STREQUAL "groff")
  # The default device and the terminal one, with every warning on.
  set(default_device -ww -man -z)
  set(terminal -ww -man -Tutf8 -z)
  set(runs default_device terminal)
elseif(TOOL STREQUAL "mandoc")
  set(lint -Tlint -Wall)
  set(runs lint)
else()
  message(FATAL_ERROR "no lint known for ${TOOL}")
endif()

foreach(run_name IN LISTS runs)
  set(run ${${run_name}})
  execute_process(COMMAND ${lint_program} ${run} ${PAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE ";" " " shown "${run}")
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "${TOOL} ${shown} ${PAGE} (exit ${status}):\n${output}")
  endif()
  message(STATUS "${TOOL} ${shown}: no warnings")
endforeach()
