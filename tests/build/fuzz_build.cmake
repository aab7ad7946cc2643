# Configures and builds a fuzz target as the README says to, by the fuzz preset (clang, no build
# type), in a build tree of its own, and runs it once: the fuzz option must choose a build that
# clang's fuzzer link takes. Skipped where there is no clang, or no CMake that reads the presets.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -P fuzz_build.cmake
foreach(variable SOURCE_DIR BINARY_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "fuzz_build.cmake needs -D${variable}=...")
  endif()
endforeach()
find_program(CLANGXX clang++)
if(NOT CLANGXX)
  message(STATUS "SKIPPED: no clang++, which the fuzz targets need")
  return()
endif()
if(CMAKE_VERSION VERSION_LESS 3.25)
  message(STATUS "SKIPPED: CMake ${CMAKE_VERSION} reads no workflow presets (3.25 does)")
  return()
endif()

file(REMOVE_RECURSE "${BINARY_DIR}")
# The preset's own tree is the README's, which a user's longer fuzzing keeps: this one is the
# test's.
execute_process(
  COMMAND ${CMAKE_COMMAND} --preset fuzz -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build failed:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build "${BINARY_DIR}" --target definition_fuzzer --parallel 4
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building a fuzz target failed:\n${output}")
endif()
execute_process(
  COMMAND "${BINARY_DIR}/fuzz/definition_fuzzer" -runs=100
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed:\n${output}")
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
