# The plugin for one FAR generation, said once: add_cuewright_plugin makes it
# for far1 or far3 and the build's bitness, from the sources every DLL shares,
# the generation's side of the facades (src/platform/<generation>/) and its
# entry points (src/plugin/entry_<generation>.cpp), with the generation's define.

file(GLOB PLUGIN_SHARED_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/*.cpp)
list(FILTER PLUGIN_SHARED_SOURCES EXCLUDE REGEX "/src/plugin/entry_far[0-9]+\\.cpp$")
set(PLUGIN_INCLUDES ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/res)
set(PLUGIN_VERSION_DEFINITIONS CUEWRIGHT_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  CUEWRIGHT_VERSION_MINOR=${PROJECT_VERSION_MINOR} CUEWRIGHT_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# add_cuewright_plugin(TARGET GENERATION [OUTPUT_DIR dir] [TEXTS dir])
#
# Natively: a static library, which a runner links. On Windows: Cuewright.dll
# of the build's bitness in OUTPUT_DIR (the build folder by default), its exports
# exactly those of res/Cuewright-<generation>-<x86|x64>.def, which the test
# dll.<generation>.exports and scripts/build hold the DLL to; and the package
# Cuewright-<generation>-<x86|x64>, with the language and help files of TEXTS,
# described for scripts/build in <build>/packages/.
function(add_cuewright_plugin target generation)
  cmake_parse_arguments(PLUGIN "" "OUTPUT_DIR;TEXTS" "" ${ARGN})
  file(GLOB side CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/${generation}/*.cpp)
  if(NOT side OR NOT EXISTS ${CMAKE_SOURCE_DIR}/src/plugin/entry_${generation}.cpp)
    message(FATAL_ERROR "no FAR generation ${generation}: src/platform/${generation}/ and src/plugin/entry_${generation}.cpp make one")
  endif()
  set(sources ${PLUGIN_SHARED_SOURCES} ${side} ${CMAKE_SOURCE_DIR}/src/plugin/entry_${generation}.cpp)
  set(definitions ${PLUGIN_VERSION_DEFINITIONS})
  if(generation STREQUAL "far3")
    list(APPEND definitions CUEWRIGHT_HOST_FAR3)
  endif()

  if(NOT WIN32)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PLUGIN_INCLUDES})
    target_compile_definitions(${target} PUBLIC ${definitions})
    # The plugin's platform calls are answered by the simulated desktop in host/native.
    target_link_libraries(${target} PUBLIC cuewright_host)
    return()
  endif()

  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(bits x64)
    set(machine x86-64)
  else()
    set(bits x86)
    set(machine i386)
  endif()
  set(package Cuewright-${generation}-${bits})
  set(def ${CMAKE_SOURCE_DIR}/res/${package}.def)
  if(NOT EXISTS ${def})
    message(FATAL_ERROR "${package}: no export list ${def}")
  endif()
  # All three DLLs are Cuewright.dll: the description says which FAR each is for.
  if(generation STREQUAL "far3")
    set(description "Cuewright for FAR Manager 3 (${CUEWRIGHT_BITNESS}, Unicode)")
  else()
    set(description "Cuewright for FAR Manager 1.7x (${CUEWRIGHT_BITNESS}, ANSI)")
  endif()
  cuewright_version_resource(resource ${target} "${description}: subtitle timing in the editor")
  add_library(${target} SHARED ${sources} ${def} ${resource})
  target_include_directories(${target} PRIVATE ${PLUGIN_INCLUDES})
  target_compile_definitions(${target} PRIVATE ${definitions})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME Cuewright)
  if(PLUGIN_OUTPUT_DIR)
    set_target_properties(${target} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${PLUGIN_OUTPUT_DIR} ARCHIVE_OUTPUT_DIRECTORY ${PLUGIN_OUTPUT_DIR})
  endif()
  target_link_options(${target} PRIVATE ${DLL_LINK_OPTIONS})
  # advapi32: the registry, where FAR 1.7x keeps plugins' settings.
  target_link_libraries(${target} PRIVATE ole32 uuid strmiids advapi32 winmm)

  enable_testing()
  # What FAR sees of the DLL: its machine type, the .def's exports, system imports.
  add_test(NAME dll.${generation}.exports
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/dll_check/check_exports ${CMAKE_OBJDUMP}
            $<TARGET_FILE:${target}> ${machine} ${def})
  # The DLL as it is shipped: the version resource with its own description, and
  # no debug sections in a release build.
  add_test(NAME dll.${generation}.release_form
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/release/check_release_form $<TARGET_FILE:${target}>
            ${PROJECT_VERSION} $<CONFIG> "${resource_DESCRIPTION}")
  set_tests_properties(dll.${generation}.release_form PROPERTIES ENVIRONMENT "OBJDUMP=${CMAKE_OBJDUMP}")

  # What scripts/build packs and checks, one file per package.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/packages/${package}
    CONTENT "dll=$<TARGET_FILE:${target}>\ntexts=${PLUGIN_TEXTS}\ndef=${def}\nmachine=${machine}\nobjdump=${CMAKE_OBJDUMP}\n")
endfunction()
