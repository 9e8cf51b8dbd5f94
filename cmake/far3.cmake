# What every build makes for FAR 3 so far: the interface's layout check, and the
# language and help files FAR 3 reads, made from the same sources as FAR 1.7x's
# at build time so that the two sets can never drift apart.

# The FAR 3 declarations compiled on their own; on the Windows builds their
# static_asserts check every record against FAR's x86 or x64 layout.
add_library(far3_layout_check OBJECT ${CMAKE_SOURCE_DIR}/tests/platform/far3_layout_check.cpp)
target_include_directories(far3_layout_check PRIVATE ${CMAKE_SOURCE_DIR}/src)

# Where FAR 3's DLL is made, beside its language and help files.
set(FAR3_TEXT_DIR ${CMAKE_BINARY_DIR}/far3)

# The whole suite runs against every build; the files about one generation say
# so (`only far1 "why"`, `only far3 "why"`) and are skipped on the other.
set(FAR3_SCENARIOS ${SCENARIOS})

if(WIN32)
  # The FAR 3 DLL of this bitness, in far3/ so that it keeps the FAR 1.7x DLL's
  # name, beside its language and help files.
  add_cuewright_plugin(Cuewright_far3 far3 OUTPUT_DIR ${FAR3_TEXT_DIR} TEXTS ${FAR3_TEXT_DIR})

  # The scenarios under Wine against this DLL: the 32-bit runner loads either
  # generation's DLL; the 64-bit one runs in the 64-bit prefix (wine_tests.cmake).
  if(COMMAND add_wine_scenario_test AND FAR3_SCENARIOS)
    add_wine_scenario_test(scenarios.${WINE}.far3 --plugin $<TARGET_FILE:Cuewright_far3> ${FAR3_SCENARIOS})
  endif()
else()
  add_cuewright_plugin(cuewright_far3 far3)

  add_library(cuewright_far3_runner INTERFACE)
  target_sources(cuewright_far3_runner INTERFACE ${CMAKE_SOURCE_DIR}/host/native/linked/far3.cpp)
  target_link_libraries(cuewright_far3_runner INTERFACE cuewright_far3 cuewright_host)

  add_executable(cuewright-host-far3 ${CMAKE_SOURCE_DIR}/host/main.cpp)
  target_link_libraries(cuewright-host-far3 PRIVATE cuewright_far3_runner)
  target_compile_definitions(cuewright-host-far3 PRIVATE
    CUEWRIGHT_DEFAULT_LNG="${FAR3_TEXT_DIR}/CuewrightEng.lng")
  add_dependencies(cuewright-host-far3 far3_texts)
  if(FAR3_SCENARIOS)
    add_test(NAME scenarios.native.far3 COMMAND cuewright-host-far3 ${FAR3_SCENARIOS})
  endif()

  add_executable(follow_property_far3 ${CMAKE_SOURCE_DIR}/tests/property/follow_property.cpp)
  target_link_libraries(follow_property_far3 PRIVATE cuewright_far3_runner)
  add_test(NAME property.follow.far3 COMMAND follow_property_far3 1 40)
endif()

# The FAR 1.7x files are in the code page of their language; FAR 3's are UTF-8
# with a byte-order mark, which FAR 3 takes as the encoding.
set(FAR3_TO_UTF8 ${CMAKE_SOURCE_DIR}/tools/far3_text/to_utf8)

function(far3_code_page_of file result)
  if(file MATCHES "Eng\\.(lng|hlf)$")
    set(${result} CP1252 PARENT_SCOPE)
  elseif(file MATCHES "Rus\\.(lng|hlf)$")
    set(${result} CP866 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${file}: no code page is known for its language")
  endif()
endfunction()

# Where the generations' texts differ, the sources hold both, each marked
# with its generation; each package's files keep their own (for_generation).
set(FOR_GENERATION ${CMAKE_SOURCE_DIR}/tools/far3_text/for_generation)
# FAR 1.7x's files (FAR1_TEXT_DIR) keep the sources' own code pages.

file(GLOB FAR3_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/*.lng ${CMAKE_SOURCE_DIR}/res/*.hlf)
set(FAR3_TEXTS)
set(FAR1_TEXTS)
foreach(source ${FAR3_TEXT_SOURCES})
  get_filename_component(name ${source} NAME)
  far3_code_page_of(${name} code_page)
  add_custom_command(OUTPUT ${FAR3_TEXT_DIR}/${name}
    COMMAND bash ${FOR_GENERATION} far3 ${source} ${FAR3_TEXT_DIR}/${name}.far3
    COMMAND bash ${FAR3_TO_UTF8} ${code_page} ${FAR3_TEXT_DIR}/${name}.far3 ${FAR3_TEXT_DIR}/${name}
    DEPENDS ${source} ${FAR3_TO_UTF8} ${FOR_GENERATION}
    COMMENT "FAR 3 text ${name} (${code_page} to UTF-8)"
    VERBATIM)
  list(APPEND FAR3_TEXTS ${FAR3_TEXT_DIR}/${name})
  add_custom_command(OUTPUT ${FAR1_TEXT_DIR}/${name}
    COMMAND bash ${FOR_GENERATION} far1 ${source} ${FAR1_TEXT_DIR}/${name}
    DEPENDS ${source} ${FOR_GENERATION}
    COMMENT "FAR 1.7x text ${name}"
    VERBATIM)
  list(APPEND FAR1_TEXTS ${FAR1_TEXT_DIR}/${name})
endforeach()
add_custom_target(far3_texts ALL DEPENDS ${FAR3_TEXTS})
add_custom_target(far1_texts ALL DEPENDS ${FAR1_TEXTS})
if(TARGET Cuewright_far3)
  add_dependencies(Cuewright_far3 far3_texts)
endif()
if(TARGET Cuewright)
  add_dependencies(Cuewright far1_texts)
endif()

# The unit tests read the made files back against their sources.
if(TARGET unit_tests)
  add_dependencies(unit_tests far3_texts far1_texts)
  target_compile_definitions(unit_tests PRIVATE CUEWRIGHT_FAR3_TEXT_DIR="${FAR3_TEXT_DIR}"
    CUEWRIGHT_FAR1_TEXT_DIR="${FAR1_TEXT_DIR}")
endif()
