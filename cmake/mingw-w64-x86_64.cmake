# Cross build of a 64-bit Windows rowsplit.exe with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Everything is linked statically, so that the program needs no DLL beyond Windows' own. Test
# programs run under Wine (cmake/wine-run.sh), with a Wine prefix of their own in the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ROWSPLIT_MINGW_TARGET x86_64-w64-mingw32)
# Debian names its compilers by thread model; the posix one first, else the plain name.
find_program(CMAKE_CXX_COMPILER NAMES ${ROWSPLIT_MINGW_TARGET}-g++-posix ${ROWSPLIT_MINGW_TARGET}-g++
  REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${ROWSPLIT_MINGW_TARGET}-gcc-posix ${ROWSPLIT_MINGW_TARGET}-gcc
  REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ROWSPLIT_MINGW_TARGET}-windres)

# Libraries and headers of the target only, never the build machine's, from the target's tree
# beside the compiler's (PREFIX/x86_64-w64-mingw32 for PREFIX/bin/x86_64-w64-mingw32-g++); programs
# of the build machine.
get_filename_component(ROWSPLIT_MINGW_BIN "${CMAKE_CXX_COMPILER}" DIRECTORY)
get_filename_component(ROWSPLIT_MINGW_PREFIX "${ROWSPLIT_MINGW_BIN}" DIRECTORY)
set(CMAKE_FIND_ROOT_PATH ${ROWSPLIT_MINGW_PREFIX}/${ROWSPLIT_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh --prefix
  ${CMAKE_BINARY_DIR}/wine-prefix)
