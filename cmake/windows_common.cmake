# What every Windows build shares, the 32-bit and the 64-bit one: the C++
# runtime linked statically, the DLLs' version resource, and the host emulator
# and stand-in player of the build's bitness.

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
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CUEWRIGHT_BITNESS 64-bit)
else()
  set(CUEWRIGHT_BITNESS 32-bit)
endif()
# The version resource of DLL target name, in the variable named out (and its
# description in out_DESCRIPTION): the description says which FAR the DLL is
# for, since all three DLLs share one file name.
function(cuewright_version_resource out name description)
  set(CUEWRIGHT_DESCRIPTION "${description}")
  set(file ${CMAKE_BINARY_DIR}/${name}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/res/Cuewright.rc.in ${file} @ONLY)
  set(${out} ${file} PARENT_SCOPE)
  set(${out}_DESCRIPTION "${description}" PARENT_SCOPE)
endfunction()

file(GLOB HOST_WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/win/*.cpp)
if(HOST_WIN_SOURCES)
  add_executable(cuewright-host ${CMAKE_SOURCE_DIR}/host/main.cpp ${HOST_SOURCES} ${HOST_WIN_SOURCES})
  target_include_directories(cuewright-host PRIVATE ${CMAKE_SOURCE_DIR}/host ${PLUGIN_INCLUDES})
  target_link_options(cuewright-host PRIVATE ${STATIC_RUNTIME})
  target_link_libraries(cuewright-host PRIVATE ole32 oleaut32 uuid)
  include(cmake/standin.cmake)
  add_cuewright_standin(cuewright-host)
endif()

file(GLOB FAKEPLAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fakeplayer/*.cpp)
if(FAKEPLAYER_SOURCES)
  # Its mpv mode answers as the simulated desktop's mpv does: the same source.
  add_executable(fakeplayer ${FAKEPLAYER_SOURCES} ${CMAKE_SOURCE_DIR}/host/mpv_peer.cpp)
  target_include_directories(fakeplayer PRIVATE ${CMAKE_SOURCE_DIR}/tools/fakeplayer ${CMAKE_SOURCE_DIR}/host)
  target_link_options(fakeplayer PRIVATE ${STATIC_RUNTIME} -mwindows)
  target_link_libraries(fakeplayer PRIVATE ole32 oleaut32 uuid strmiids)
endif()
