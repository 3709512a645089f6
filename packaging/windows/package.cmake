# What the Windows build installs (scripts/windows): numorika.exe, Qt's
# libraries and the plugins it loads, the MinGW runtime and the licence,
# packed as a zip of one folder, numorika-<version>-win64/, that runs
# wherever it is unpacked, and as an installer for the user's own programs
# folder (NSIS.template.in).
foreach(module Core Gui PrintSupport Widgets)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${path} DESTINATION .)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The IPA P gothic inside numorika.exe comes with its licence, as it asks.
install(FILES /usr/share/doc/fonts-ipafont-gothic/copyright DESTINATION . RENAME IPA_Font_License.txt)
# CPack strips the program; the libraries come with their symbol tables.
install(CODE "
  file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(library IN LISTS libraries)
    execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")

set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_PACKAGE_NAME numorika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME numorika-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The installer's own template, read as UTF-8; the zip keeps its folder, the
# installer puts the files straight into its own.
set(CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_MODULE_PATH})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/numorika.ico)
# The welcome page's picture: the icon on the banner's green, 164 x 314.
set(CPACK_NSIS_NUMORIKA_WELCOME_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer-welcome.bmp)
set(CPACK_PACKAGE_VENDOR "${NUMORIKA_PUBLISHER}")
set(CPACK_NSIS_EXECUTABLE makensis)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/generators.cmake)
include(CPack)
