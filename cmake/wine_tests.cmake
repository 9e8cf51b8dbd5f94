# The scenario suite under Wine against the real DLL, with fakeplayer.exe as
# the player. Each run goes through scripts/wine-env, so a WINEPREFIX chosen by
# the caller is kept and the project's own prefix is the default.

if(NOT TARGET cuewright-host OR NOT TARGET fakeplayer)
  return()
endif()

enable_testing()
set(WINE_ENV "${CMAKE_SOURCE_DIR}/scripts/wine-env")
set(WINE_TEST_ENV "CUEWRIGHT_ROOT=${CMAKE_SOURCE_DIR}")

# Makes the prefix once (null graphics driver, no display needed).
add_test(NAME wine.prefix
  COMMAND bash -c "source \"$0\" && wine_available && wine_prepare" ${WINE_ENV})
set_tests_properties(wine.prefix PROPERTIES
  FIXTURES_SETUP wine_prefix ENVIRONMENT "${WINE_TEST_ENV}" TIMEOUT 300)

# Ends the prefix's wineserver and whatever still runs in it.
add_test(NAME wine.stop COMMAND bash -c "source \"$0\" && wine_stop" ${WINE_ENV})
set_tests_properties(wine.stop PROPERTIES
  FIXTURES_CLEANUP wine_prefix ENVIRONMENT "${WINE_TEST_ENV}")

# Runs the Windows runner on the given scenario files. One at a time: the
# players of two runners would meet in the prefix's running object table.
function(add_wine_scenario_test name)
  add_test(NAME ${name}
    COMMAND bash -c "source \"$0\" && exec wine \"$1\" \"\${@:2}\""
            ${WINE_ENV} $<TARGET_FILE:cuewright-host> ${ARGN})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_prefix ENVIRONMENT "${WINE_TEST_ENV}" TIMEOUT 900
    RESOURCE_LOCK wine_desktop)
endfunction()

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
