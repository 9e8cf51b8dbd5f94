# The libFuzzer targets (clang only). The plugin and the host emulator are built
# with coverage, AddressSanitizer and UBSan so that the fuzzers both steer by
# and stop at the code under test; each fuzzer's committed corpus is replayed
# as a ctest test, deterministically and without mutation.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzzers need clang++ (cmake --preset fuzz)")
endif()

set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

# The libraries are already defined; instrument them in place.
foreach(library cuewright cuewright_far3 cuewright_host)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
  target_link_options(${library} INTERFACE -fsanitize=address,undefined)
endforeach()

file(GLOB FUZZERS CONFIGURE_DEPENDS ${FUZZ_DIR}/*_fuzzer.cpp)
foreach(source ${FUZZERS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${FUZZ_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  # A name ending in _far3_fuzzer is the same fuzzer against FAR 3's build,
  # replaying the other's corpus.
  if(name MATCHES "_far3_fuzzer$")
    target_link_libraries(${name} PRIVATE cuewright_far3_runner)
  else()
    target_link_libraries(${name} PRIVATE cuewright_far1_runner)
  endif()

  # The corpus is replayed as it stands: -runs=0 runs every file once and stops;
  # without the entropic schedule's bookkeeping, which a replay does not need.
  string(REGEX REPLACE "_fuzzer$" "" replay ${name})
  string(REGEX REPLACE "(_far3)?_fuzzer$" "" corpus ${name})
  set(corpus_dir ${FUZZ_DIR}/corpus/${corpus})
  if(EXISTS ${corpus_dir})
    add_test(NAME fuzz.replay.${replay} COMMAND ${name} -runs=0 -entropic=0 ${corpus_dir})
    set_tests_properties(fuzz.replay.${replay} PROPERTIES TIMEOUT 120 LABELS fuzz)
  endif()
endforeach()
