# Cross build for 32-bit ARM Linux with the hard-float ABI (Debian's armhf), tested under qemu's
# user-mode emulator (Debian: g++-arm-linux-gnueabihf, qemu-user-static):
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
#
# Its C library lacks the start file of -static-pie (rcrt1.o), so the programs are linked
# plain -static.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ROWSPLIT_CROSS_TARGET arm-linux-gnueabihf)
set(ROWSPLIT_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
