# Cross-compiles for 32-bit Windows with clang and lld against the MinGW-w64
# headers and libraries: the compiler that makes the velumbra.exe that
# ships, with whole-program optimisation (LTO) through lld. The mingw-i686
# tree builds it with this file as a tree of its own (clang/), since clang
# and GCC pass an empty argument (an iterator tag) differently on 32-bit
# Windows, so that a program of both, as the harness with GCC's C++
# library would be, breaks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELUMBRA_MINGW_GCC /usr/lib/gcc/i686-w64-mingw32/12-win32)
# Clang 16: the release of Debian 12 whose code for the program is the
# smallest.
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
# Its own release's archiver and ranlib, which read its bitcode: another
# release's on the PATH (Debian 12 has LLVM 14's as llvm-ar) cannot.
set(CMAKE_AR /usr/bin/llvm-ar-16)
set(CMAKE_RANLIB /usr/bin/llvm-ranlib-16)
set(CMAKE_C_COMPILER_AR /usr/bin/llvm-ar-16)
set(CMAKE_CXX_COMPILER_AR /usr/bin/llvm-ar-16)
set(CMAKE_C_COMPILER_RANLIB /usr/bin/llvm-ranlib-16)
set(CMAKE_CXX_COMPILER_RANLIB /usr/bin/llvm-ranlib-16)
set(CMAKE_C_COMPILER_TARGET i686-w64-windows-gnu)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-windows-gnu)
set(CMAKE_SYSROOT /usr/i686-w64-mingw32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# Clang finds the MinGW C headers through the sysroot, not GCC's C++ ones.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${VELUMBRA_MINGW_GCC}/include/c++ -isystem ${VELUMBRA_MINGW_GCC}/include/c++/i686-w64-mingw32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld --ld-path=/usr/bin/ld.lld-16 -L${VELUMBRA_MINGW_GCC}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld --ld-path=/usr/bin/ld.lld-16 -L${VELUMBRA_MINGW_GCC}")
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
