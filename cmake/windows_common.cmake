# What every Windows build shares, the 32-bit and the 64-bit one: the C++
# runtime linked statically, and the DLLs' version resource.

set(STATIC_RUNTIME -static-libgcc -static-libstdc++ -static)
# The released DLLs go without symbols and debug sections (they are most of their
# size, from the static C++ runtime); Debug and RelWithDebInfo keep them.
set(DLL_LINK_OPTIONS ${STATIC_RUNTIME} $<$<CONFIG:Release,MinSizeRel>:-s>)

# The version resource, marked as a debug build where it is one.
enable_language(RC)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(CUEWRIGHT_FILE_FLAGS VS_FF_DEBUG)
else()
  set(CUEWRIGHT_FILE_FLAGS 0)
endif()
set(VERSION_RESOURCE ${CMAKE_BINARY_DIR}/Cuewright.rc)
configure_file(${CMAKE_SOURCE_DIR}/res/Cuewright.rc.in ${VERSION_RESOURCE} @ONLY)
