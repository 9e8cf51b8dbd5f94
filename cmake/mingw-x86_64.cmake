# Cross-compiling the 64-bit Windows build (FAR 3 x64) with mingw-w64.
set(MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
