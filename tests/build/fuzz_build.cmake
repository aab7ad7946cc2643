# Configures and builds a fuzz target as the README says to, with clang and no build type, in a
# build tree of its own, and runs it once: the fuzz option must choose a build that clang's
# fuzzer link takes. Skipped where there is no clang.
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

file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env CXX=${CLANGXX}
    ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -DROWSPLIT_FUZZ=ON
    -DROWSPLIT_BUILD_TESTS=OFF -DROWSPLIT_BUILD_BENCH=OFF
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
