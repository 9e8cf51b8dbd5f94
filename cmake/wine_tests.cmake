# The scenario suite under Wine against the real DLL, with fakeplayer.exe as
# the player. Each run goes through scripts/wine-env, so a WINEPREFIX chosen by
# the caller is kept and the project's own prefix is the default. The 64-bit
# build runs in a prefix of its own, through wine-env's wine64_ functions.

if(NOT TARGET cuewright-host OR NOT TARGET fakeplayer)
  return()
endif()

enable_testing()
set(WINE_ENV "${CMAKE_SOURCE_DIR}/scripts/wine-env")
set(WINE_TEST_ENV "CUEWRIGHT_ROOT=${CMAKE_SOURCE_DIR}")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(WINE wine64)
  # wine64 is a function of wine-env's, which exec cannot start.
  set(WINE_RUN wine64)
else()
  set(WINE wine)
  set(WINE_RUN "exec wine")
endif()

# Makes the prefix once (null graphics driver, no display needed).
add_test(NAME ${WINE}.prefix
  COMMAND bash -c "source \"$0\" && ${WINE}_available && ${WINE}_prepare" ${WINE_ENV})
set_tests_properties(${WINE}.prefix PROPERTIES
  FIXTURES_SETUP ${WINE}_prefix ENVIRONMENT "${WINE_TEST_ENV}" TIMEOUT 300)

# Ends the prefix's wineserver and whatever still runs in it.
add_test(NAME ${WINE}.stop COMMAND bash -c "source \"$0\" && ${WINE}_stop" ${WINE_ENV})
set_tests_properties(${WINE}.stop PROPERTIES
  FIXTURES_CLEANUP ${WINE}_prefix ENVIRONMENT "${WINE_TEST_ENV}")

# Runs the Windows runner on the given scenario files. One at a time: the
# players of two runners would meet in the prefix's running object table.
function(add_wine_scenario_test name)
  add_test(NAME ${name}
    COMMAND bash -c "source \"$0\" && ${WINE_RUN} \"$1\" \"\${@:2}\""
            ${WINE_ENV} $<TARGET_FILE:cuewright-host> ${ARGN})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED ${WINE}_prefix ENVIRONMENT "${WINE_TEST_ENV}" TIMEOUT 900
    RESOURCE_LOCK wine_desktop)
endfunction()

# The rest is the FAR 1.7x DLL's, which only the 32-bit build makes; FAR 3's
# run is in far3.cmake.
if(NOT TARGET Cuewright)
  return()
endif()

# The whole suite in one runner, which prints "N passed, N failed, N skipped".
if(SCENARIOS)
  add_wine_scenario_test(scenarios.wine.all ${SCENARIOS})
endif()

add_wine_scenario_test(demo.wine ${DEMO_SCENARIO})

# The scenarios written for a real player process, one test each.
foreach(scenario ${SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  if(name MATCHES "^wine_")
    add_wine_scenario_test(scenario.wine.${name} ${scenario})
  endif()
endforeach()
