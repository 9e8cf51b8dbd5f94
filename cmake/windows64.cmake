# The 64-bit Windows build belongs to FAR 3 alone: FAR 1.7x is 32-bit, so no
# FAR 1.7x DLL is made here. What FAR 3 needs is in far3.cmake; this file makes
# the 64-bit runner, which loads the 64-bit DLL as a 64-bit FAR does, and the
# stand-in player beside it.

file(GLOB HOST_WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/win/*.cpp)
add_executable(cuewright-host ${CMAKE_SOURCE_DIR}/host/main.cpp ${HOST_SOURCES} ${HOST_WIN_SOURCES})
target_include_directories(cuewright-host PRIVATE ${CMAKE_SOURCE_DIR}/host ${PLUGIN_INCLUDES})
target_link_options(cuewright-host PRIVATE ${STATIC_RUNTIME})
target_link_libraries(cuewright-host PRIVATE ole32 oleaut32 uuid)

# The stand-in player, built for 64 bits too, so that this runner finds one beside it.
file(GLOB FAKEPLAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fakeplayer/*.cpp)
add_executable(fakeplayer ${FAKEPLAYER_SOURCES})
target_include_directories(fakeplayer PRIVATE ${CMAKE_SOURCE_DIR}/tools/fakeplayer ${CMAKE_SOURCE_DIR}/host)
target_link_options(fakeplayer PRIVATE ${STATIC_RUNTIME} -mwindows)
target_link_libraries(fakeplayer PRIVATE ole32 oleaut32 uuid strmiids)

include(cmake/wine_tests.cmake)
