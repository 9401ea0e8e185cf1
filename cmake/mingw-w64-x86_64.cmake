# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads).
# VORTAN_WIN_PREFIX is the folder the Windows libraries were built into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix)
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix)

if(NOT VORTAN_WIN_PREFIX AND DEFINED ENV{VORTAN_WIN_PREFIX})
  set(VORTAN_WIN_PREFIX $ENV{VORTAN_WIN_PREFIX})
endif()
# try_compile runs in a folder of its own and needs the prefix handed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORTAN_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${VORTAN_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static archives first, so that the program needs no DLLs beside it
# (Wine has a zlib1.dll of its own, which would hide a missing one). The
# platform files put import libraries first when project() loads them, so
# the order is set again after that.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-static-first.cmake)

if(VORTAN_WIN_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${VORTAN_WIN_PREFIX}/lib/pkgconfig:/usr/${triple}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
