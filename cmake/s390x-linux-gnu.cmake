# Cross build for 64-bit IBM Z Linux (Debian's s390x), a big-endian machine, so that a test run
# under qemu's user-mode emulator shows that record bytes are read little-endian whatever the
# host (Debian: g++-s390x-linux-gnu, qemu-user-static):
#
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
#
# Its C library lacks the start file of -static-pie (rcrt1.o), so the programs are linked
# plain -static.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ROWSPLIT_CROSS_TARGET s390x-linux-gnu)
set(ROWSPLIT_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
