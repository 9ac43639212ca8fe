# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the -posix variant: Qt needs its
# threads). DRAVIK_WINDOWS_LIBRARIES names the folders of the cross-built libraries (Qt, FreeType,
# libpng, zlib, GoogleTest); they are searched as the target's system, never the build machine's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DRAVIK_WINDOWS_LIBRARIES)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${DRAVIK_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC's interprocedural register allocation lets a caller keep values in registers that its own
# copy of an inline function (a template's, such as std::mt19937's refill) leaves alone; the
# linker keeps one copy of such a function for the whole program, which may be another object's
# and use those registers. On ELF such functions are not taken as bound to their own copy; on
# Windows they are, and Qt's QRandomGenerator came out corrupting memory in our tests.
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)
