# Installs the build into PREFIX and checks that the files a desktop needs are
# there, and that nothing meant for the Debian package alone is.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/numorika share/applications/numorika.desktop share/icons/hicolor/48x48/apps/numorika.png
             share/icons/hicolor/scalable/apps/numorika.svg share/metainfo/jp.numorika.numorika.metainfo.xml
             share/man/man1/numorika.1.gz share/man/ja/man1/numorika.1.gz share/doc/numorika/copyright share/doc/numorika/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(EXISTS "${PREFIX}/share/lintian")
  message(FATAL_ERROR "an install by hand got the Debian package's lintian overrides")
endif()
