# Native build: the plugin as a static library against our own platform
# declarations, the host emulator with its simulated desktop, and the tests.

file(GLOB HOST_NATIVE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/native/*.cpp)
add_library(cuewright_host STATIC ${HOST_SOURCES} ${HOST_NATIVE_SOURCES})
target_include_directories(cuewright_host PUBLIC ${CMAKE_SOURCE_DIR}/host ${PLUGIN_INCLUDES})

# FAR 1.7x's plugin; FAR 3's, cuewright_far3, is far3.cmake's.
add_cuewright_plugin(cuewright far1)

# Each native runner links one build of the plugin: this one FAR 1.7x's, and
# cuewright-host-far3 (far3.cmake) FAR 3's. Whatever runs scenarios links one of these.
add_library(cuewright_far1_runner INTERFACE)
target_sources(cuewright_far1_runner INTERFACE ${CMAKE_SOURCE_DIR}/host/native/linked/far1.cpp)
target_link_libraries(cuewright_far1_runner INTERFACE cuewright cuewright_host)

add_executable(cuewright-host ${CMAKE_SOURCE_DIR}/host/main.cpp)
target_link_libraries(cuewright-host PRIVATE cuewright_far1_runner)
target_compile_definitions(cuewright-host PRIVATE
  CUEWRIGHT_DEFAULT_LNG="${CMAKE_SOURCE_DIR}/res/CuewrightEng.lng")
include(cmake/standin.cmake)
add_cuewright_standin(cuewright-host)

enable_testing()

find_package(GTest REQUIRED)
file(GLOB_RECURSE UNIT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(UNIT_TESTS)
  add_executable(unit_tests ${UNIT_TESTS})
  target_link_libraries(unit_tests PRIVATE cuewright_far1_runner GTest::gtest GTest::gtest_main)
  target_compile_definitions(unit_tests PRIVATE
    CUEWRIGHT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The layering read from what the compiler read: both plugins' dependency
  # files and objects, and the compiler and nm to plant breaches with.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/unit/layering/compiled_layering_test.cpp
    PROPERTIES COMPILE_DEFINITIONS
    "CUEWRIGHT_BINARY_DIR=\"${CMAKE_BINARY_DIR}\";CUEWRIGHT_CXX=\"${CMAKE_CXX_COMPILER}\";CUEWRIGHT_NM=\"${CMAKE_NM}\"")
  add_dependencies(unit_tests cuewright cuewright_far3)
  include(GoogleTest)
  gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)
endif()

# The product's mpv client against a real mpv and the simulated one, libass's
# rendering of the frame commands' times, and the real encoders' keyframe
# lists. Each part skips, saying why, where its programs or libraries are missing.
file(GLOB PEER_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/peers/*.cpp)
if(PEER_TESTS)
  add_executable(peer_tests ${PEER_TESTS})
  target_link_libraries(peer_tests PRIVATE cuewright_far1_runner GTest::gtest)
  target_compile_definitions(peer_tests PRIVATE CUEWRIGHT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(LIBASS QUIET IMPORTED_TARGET libass)
  endif()
  if(LIBASS_FOUND)
    target_link_libraries(peer_tests PRIVATE PkgConfig::LIBASS)
    target_compile_definitions(peer_tests PRIVATE CUEWRIGHT_LIBASS="${LIBASS_VERSION}")
  endif()
  add_test(NAME peers.native COMMAND peer_tests)
  set_tests_properties(peers.native PROPERTIES TIMEOUT 300)
endif()

# The follow index against a walk, on a fixed set of seeds (scripts/fuzz-explore
# runs many more); FAR 3's twin is in far3.cmake.
add_executable(follow_property_far1 ${CMAKE_SOURCE_DIR}/tests/property/follow_property.cpp)
target_link_libraries(follow_property_far1 PRIVATE cuewright_far1_runner)
add_test(NAME property.follow.far1 COMMAND follow_property_far1 1 40)

# The phrase editor's alignment on long, heavily rewritten rows.
add_executable(alignment_property ${CMAKE_SOURCE_DIR}/tests/property/alignment_property.cpp)
target_link_libraries(alignment_property PRIVATE cuewright_far1_runner)
# Seeds 4 and 6 to 10 take every kind of rewrite; scripts/fuzz-explore runs more.
add_test(NAME property.alignment.replaced COMMAND alignment_property 4 4)
add_test(NAME property.alignment COMMAND alignment_property 6 10)

foreach(scenario ${SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME scenario.native.${name} COMMAND cuewright-host ${scenario})
  set_tests_properties(scenario.native.${name} PROPERTIES TIMEOUT 120)
endforeach()
add_test(NAME scenarios.native.all COMMAND cuewright-host ${SCENARIOS})
add_test(NAME demo.native COMMAND cuewright-host ${DEMO_SCENARIO})

# Under ThreadSanitizer (the tsan preset) only what has two threads: the files
# that play a stretch, or close, detach or exit while one plays, on both
# runners with the clock's real thread, and the clock's own tests. scripts/test
# builds just these targets and runs the tests labelled tsan.
if(CUEWRIGHT_TSAN)
  file(GLOB PLAY_SCENARIOS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/scenarios/play_*.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/mpv_play_*.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/mpv_hostile_*.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/editphrase_player_*.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/attach_close_releases.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/attach_detach.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/attach_exit_releases.scn
    ${CMAKE_SOURCE_DIR}/tests/scenarios/menu_pause_playing.scn)
  add_executable(play_clock_tests ${CMAKE_SOURCE_DIR}/tests/unit/player/play_clock_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/unit/player/play_clock_thread_test.cpp)
  target_link_libraries(play_clock_tests PRIVATE cuewright_far1_runner GTest::gtest GTest::gtest_main)
  add_test(NAME tsan.play_clock COMMAND play_clock_tests)
  add_test(NAME tsan.scenarios.far1 COMMAND cuewright-host ${PLAY_SCENARIOS})
  add_test(NAME tsan.scenarios.far3 COMMAND cuewright-host-far3 ${PLAY_SCENARIOS})
  set_tests_properties(tsan.play_clock tsan.scenarios.far1 tsan.scenarios.far3 PROPERTIES
    LABELS tsan ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1")
endif()

# The key maps the packages ship, FAR 3's run by a real Lua (Debian's lua5.4).
find_program(LUA_PROGRAM NAMES lua5.4 lua)
if(LUA_PROGRAM)
  add_test(NAME keymaps.lua COMMAND bash ${CMAKE_SOURCE_DIR}/tests/release/check_key_maps
           ${LUA_PROGRAM} ${CMAKE_SOURCE_DIR}/res/keys/CuewrightKeys.lua
           ${CMAKE_SOURCE_DIR}/res/keys/CuewrightKeys.reg)
else()
  message(WARNING "lua5.4 not found: the key maps are not run (scripts/setup installs it)")
endif()

if(CUEWRIGHT_BENCH)
  include(cmake/bench.cmake OPTIONAL)
endif()

install(TARGETS cuewright-host RUNTIME DESTINATION bin)
