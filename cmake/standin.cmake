# The stand-in for FFmpeg's tools (tools/standin), as ffprobe and ffmpeg in
# <build>/standin/, where `tools standin` in a scenario points the PATH.
function(add_cuewright_standin runner)
  add_executable(cuewright-standin ${CMAKE_SOURCE_DIR}/tools/standin/standin.cpp)
  if(WIN32)
    target_link_options(cuewright-standin PRIVATE ${STATIC_RUNTIME})
  endif()
  foreach(tool ffprobe ffmpeg)
    add_custom_command(TARGET cuewright-standin POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/standin
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:cuewright-standin>
              ${CMAKE_BINARY_DIR}/standin/${tool}${CMAKE_EXECUTABLE_SUFFIX})
  endforeach()
  add_dependencies(${runner} cuewright-standin)
endfunction()
