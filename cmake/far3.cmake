# What every build makes for FAR 3 so far: the interface's layout check, and the
# language and help files FAR 3 reads, made from the FAR 1.7x ones at build time
# so that the two sets can never drift apart.

# The FAR 3 declarations compiled on their own; on the Windows builds their
# static_asserts check every record against FAR's x86 or x64 layout.
add_library(far3_layout_check OBJECT ${CMAKE_SOURCE_DIR}/tests/platform/far3_layout_check.cpp)
target_include_directories(far3_layout_check PRIVATE ${CMAKE_SOURCE_DIR}/src)

# FAR 3's own platform pieces, apart from the sources every DLL shares (they are
# one folder deeper than the shared sources' pattern reaches), built so that
# every build compiles them until the FAR 3 DLLs take them in.
file(GLOB FAR3_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/far3/*.cpp)
add_library(far3_platform OBJECT ${FAR3_PLATFORM_SOURCES})
target_include_directories(far3_platform PRIVATE ${CMAKE_SOURCE_DIR}/src)

# The FAR 1.7x files are in the code page of their language; FAR 3's are UTF-8
# with a byte-order mark, which FAR 3 takes as the encoding.
set(FAR3_TEXT_DIR ${CMAKE_BINARY_DIR}/far3)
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

file(GLOB FAR3_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/*.lng ${CMAKE_SOURCE_DIR}/res/*.hlf)
set(FAR3_TEXTS)
foreach(source ${FAR3_TEXT_SOURCES})
  get_filename_component(name ${source} NAME)
  far3_code_page_of(${name} code_page)
  add_custom_command(OUTPUT ${FAR3_TEXT_DIR}/${name}
    COMMAND bash ${FAR3_TO_UTF8} ${code_page} ${source} ${FAR3_TEXT_DIR}/${name}
    DEPENDS ${source} ${FAR3_TO_UTF8}
    COMMENT "FAR 3 text ${name} (${code_page} to UTF-8)"
    VERBATIM)
  list(APPEND FAR3_TEXTS ${FAR3_TEXT_DIR}/${name})
endforeach()
add_custom_target(far3_texts ALL DEPENDS ${FAR3_TEXTS})

# The unit tests read the made files back against their sources.
if(TARGET unit_tests)
  add_dependencies(unit_tests far3_texts)
  target_compile_definitions(unit_tests PRIVATE CUEWRIGHT_FAR3_TEXT_DIR="${FAR3_TEXT_DIR}")
endif()
