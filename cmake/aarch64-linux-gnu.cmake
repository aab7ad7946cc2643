# Cross build for 64-bit ARM Linux (Debian's arm64), tested under qemu's user-mode emulator
# (Debian: g++-aarch64-linux-gnu, qemu-user-static):
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# Its C library has what -static-pie needs, so the programs are linked so.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ROWSPLIT_CROSS_TARGET aarch64-linux-gnu)
set(ROWSPLIT_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
