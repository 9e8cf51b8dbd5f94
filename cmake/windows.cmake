# The 32-bit Windows build: the FAR 1.7x DLL and its package notes; the host
# emulator that loads it and the stand-in player are windows_common.cmake's.

cuewright_version_resource(FAR1_VERSION_RESOURCE
  "Cuewright for FAR Manager 1.7x (${CUEWRIGHT_BITNESS}, ANSI): subtitle timing in the editor")
add_library(Cuewright SHARED ${PLUGIN_SOURCES} ${CMAKE_SOURCE_DIR}/res/Cuewright.def
            ${FAR1_VERSION_RESOURCE})
target_include_directories(Cuewright PRIVATE ${PLUGIN_INCLUDES})
set_target_properties(Cuewright PROPERTIES PREFIX "" OUTPUT_NAME Cuewright)
target_link_options(Cuewright PRIVATE ${DLL_LINK_OPTIONS})
target_link_libraries(Cuewright PRIVATE ole32 uuid strmiids)

include(cmake/wine_tests.cmake OPTIONAL)

# What FAR 1.7x sees of the DLL: an x86 image, its six exports, system imports.
add_test(NAME dll.far1.exports
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/dll_check/check_dll ${CMAKE_OBJDUMP}
          $<TARGET_FILE:Cuewright> i386
          SetStartupInfo GetPluginInfo OpenPlugin ProcessEditorEvent ProcessEditorInput ExitFAR)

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

enable_testing()
# The DLL as it is shipped: the version resource, and no debug sections in a release build.
add_test(NAME dll.release_form
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/release/check_dll $<TARGET_FILE:Cuewright>
          ${PROJECT_VERSION} $<CONFIG> "${FAR1_VERSION_RESOURCE_DESCRIPTION}")
