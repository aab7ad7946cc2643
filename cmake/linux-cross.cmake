# What the toolchain files for Linux on other processors share: Debian's cross compiler for the
# target ROWSPLIT_CROSS_TARGET (g++-TARGET), its libraries and headers from /usr/TARGET, and
# qemu's user-mode emulator ROWSPLIT_CROSS_QEMU (qemu-user-static), which runs the target's
# programs on this machine: the build's tests and the package check start them through it. The
# including file sets those two and CMAKE_SYSTEM_PROCESSOR.
#
# Release builds link the programs statically, as on x86-64; the top CMakeLists.txt chooses
# -static-pie or plain -static by what the target's C library has, and says which.
set(CMAKE_SYSTEM_NAME Linux)

find_program(CMAKE_CXX_COMPILER NAMES ${ROWSPLIT_CROSS_TARGET}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${ROWSPLIT_CROSS_TARGET}-gcc REQUIRED)

# Libraries and headers of the target only, never the build machine's; programs of the build
# machine.
set(ROWSPLIT_CROSS_ROOT /usr/${ROWSPLIT_CROSS_TARGET})
set(CMAKE_FIND_ROOT_PATH ${ROWSPLIT_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test programs are linked dynamically. The emulator runs them on the target's Debian
# libraries where they are installed (multiarch: libc6:ARCH and libstdc++6:ARCH), which bring the
# iconv modules that the tests' Shift-JIS texts need; else on the cross compiler's own, under
# its root (-L), where iconv has no modules. The static programs need neither.
find_program(ROWSPLIT_CROSS_EMULATOR NAMES ${ROWSPLIT_CROSS_QEMU} NO_CMAKE_FIND_ROOT_PATH)
if(NOT ROWSPLIT_CROSS_EMULATOR)
  message(WARNING "No ${ROWSPLIT_CROSS_QEMU} (Debian: qemu-user-static): the programs build, "
    "but the tests and the package check cannot run them")
elseif(EXISTS /usr/lib/${ROWSPLIT_CROSS_TARGET}/gconv/gconv-modules
       AND EXISTS /usr/lib/${ROWSPLIT_CROSS_TARGET}/libstdc++.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROWSPLIT_CROSS_EMULATOR})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROWSPLIT_CROSS_EMULATOR} -L ${ROWSPLIT_CROSS_ROOT})
endif()
