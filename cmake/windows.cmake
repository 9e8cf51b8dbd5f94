# The 32-bit Windows build: the FAR 1.7x DLL and its package notes; the host
# emulator that loads it and the stand-in player are windows_common.cmake's.

add_cuewright_plugin(Cuewright far1 TEXTS ${FAR1_TEXT_DIR})

include(cmake/wine_tests.cmake OPTIONAL)

# The language files beside the DLL, where FAR and the Windows runner look for them.
file(GLOB LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.lng)
if(LANGUAGE_FILES)
  add_custom_command(TARGET Cuewright POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LANGUAGE_FILES} $<TARGET_FILE_DIR:Cuewright>)
endif()

# The package's notes with the version filled in, for scripts/build to copy
# beside the DLL; version.txt names the zip.
set(PACKAGE_NOTES_DIR ${CMAKE_BINARY_DIR}/package)
foreach(note INSTALL.txt INSTALL_RU.txt file_id.diz)
  configure_file(${CMAKE_SOURCE_DIR}/res/${note}.in ${PACKAGE_NOTES_DIR}/${note} @ONLY NEWLINE_STYLE CRLF)
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/version.txt "${PROJECT_VERSION}\n")
