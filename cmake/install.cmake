# Install rules and desktop integration (executable, desktop entry, hicolor icons painted at build
# time, AppStream metainfo, man page, copyright and changelog) and the Debian package built by CPack.
include(GNUInstallDirs)


set(VELMOR08_HOMEPAGE "https://velmor08.example.org" CACHE STRING
    "Web address of the project, named in the metainfo and the package")
set(VELMOR08_SCREENSHOT_URL "${VELMOR08_HOMEPAGE}/docs/screenshot.png" CACHE STRING
    "Web address of docs/screenshot.png of the repository, named in the metainfo")
set(VELMOR08_CONTACT "The velmor08 team <velmor08@example.org>" CACHE STRING
    "Maintainer of the Debian package")
set(VELMOR08_RELEASE_DATE "2026-12-10")
set(VELMOR08_EXECUTABLE velmor08)
set(VELMOR08_WM_CLASS velmor08)
set(VELMOR08_ICON_SIZES 16 32 48 64 128 256)

set(VELMOR08_DATA_OUT ${CMAKE_BINARY_DIR}/data)
set(VELMOR08_ICON_OUT ${VELMOR08_DATA_OUT}/icons/hicolor)

# The icon at every size, painted by the code that paints the window icon.
add_executable(velmor08_make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(velmor08_make_icons PRIVATE velmor08_catalogue)
target_link_libraries(velmor08_make_icons PRIVATE velmor08_warnings)

set(VELMOR08_ICON_FILES)
foreach(size ${VELMOR08_ICON_SIZES})
  list(APPEND VELMOR08_ICON_FILES ${VELMOR08_ICON_OUT}/${size}x${size}/apps/${VELMOR08_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${VELMOR08_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:velmor08_make_icons> ${VELMOR08_ICON_OUT} ${VELMOR08_APP_ID} ${VELMOR08_ICON_SIZES}
  DEPENDS velmor08_make_icons
  COMMENT "Painting the application icon at ${VELMOR08_ICON_SIZES} pixels"
  VERBATIM)

# Desktop entry, metainfo and man page, filled in from the values above.
configure_file(${CMAKE_SOURCE_DIR}/data/velmor08.desktop.in
               ${VELMOR08_DATA_OUT}/${VELMOR08_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/velmor08.metainfo.xml.in
               ${VELMOR08_DATA_OUT}/${VELMOR08_APP_ID}.metainfo.xml @ONLY)
# The man page names installed files by their paths, which only the install knows (make install
# puts them below /usr/local, the package below /usr, a test below a folder of its own): those two
# values stay placeholders here and are filled in as the page is installed.
set(VELMOR08_MAN_DOCDIR "@VELMOR08_MAN_DOCDIR@")
set(VELMOR08_MAN_WRITER "@VELMOR08_MAN_WRITER@")
configure_file(${CMAKE_SOURCE_DIR}/data/velmor08.6.in ${VELMOR08_DATA_OUT}/velmor08.6.in @ONLY)
# The teacher's command's page names no such path: made whole at build time.
set(VELMOR08_MAN_FILES)
foreach(page ${VELMOR08_SCORES_COMMAND}.6)
  configure_file(${CMAKE_SOURCE_DIR}/data/${page}.in ${VELMOR08_DATA_OUT}/${page} @ONLY)
  add_custom_command(
    OUTPUT ${VELMOR08_DATA_OUT}/${page}.gz
    COMMAND gzip -9nf -k ${VELMOR08_DATA_OUT}/${page}
    DEPENDS ${VELMOR08_DATA_OUT}/${page}
    VERBATIM)
  list(APPEND VELMOR08_MAN_FILES ${VELMOR08_DATA_OUT}/${page}.gz)
endforeach()

# The changelog, in Debian's format, its newest entry the project's version.
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog ${VELMOR08_DATA_OUT}/changelog COPYONLY)
file(STRINGS ${VELMOR08_DATA_OUT}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^velmor08 \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/debian/changelog: the first line is not a Debian changelog entry: ${changelog_head}")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog: the newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
add_custom_command(
  OUTPUT ${VELMOR08_DATA_OUT}/changelog.gz
  COMMAND gzip -9nf -k ${VELMOR08_DATA_OUT}/changelog
  DEPENDS ${VELMOR08_DATA_OUT}/changelog
  VERBATIM)

# The README, for a player or a teacher who has only the installed game: compressed, as Debian
# ships documentation larger than 4 kB.
add_custom_command(
  OUTPUT ${VELMOR08_DATA_OUT}/README.md.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/README.md > ${VELMOR08_DATA_OUT}/README.md.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md
  VERBATIM)

add_custom_target(velmor08_desktop_files ALL
                  DEPENDS ${VELMOR08_ICON_FILES} ${VELMOR08_MAN_FILES} ${VELMOR08_DATA_OUT}/changelog.gz
                          ${VELMOR08_DATA_OUT}/README.md.gz)

# The game and the teacher's command, on the PATH of games.
install(TARGETS velmor08 ${VELMOR08_SCORES_COMMAND} RUNTIME DESTINATION ${VELMOR08_INSTALL_GAMESDIR})
# A stripped install (the package's) also drops the compiler's version note, as Debian's packages do.
foreach(program velmor08 ${VELMOR08_SCORES_COMMAND})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMOR08_INSTALL_GAMESDIR}/${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  ")
endforeach()
install(FILES ${VELMOR08_DATA_OUT}/${VELMOR08_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMOR08_DATA_OUT}/${VELMOR08_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VELMOR08_ICON_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(CODE "
  set(VELMOR08_MAN_DOCDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\")
  set(VELMOR08_MAN_WRITER \"\${CMAKE_INSTALL_PREFIX}/${VELMOR08_INSTALL_WRITERDIR}/${VELMOR08_WRITER_NAME}\")
  set(page \"${VELMOR08_DATA_OUT}/man6/velmor08.6\")
  configure_file(\"${VELMOR08_DATA_OUT}/velmor08.6.in\" \"\${page}\" @ONLY)
  execute_process(COMMAND gzip -9nf \"\${page}\" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6\" TYPE FILE FILES \"\${page}.gz\")
")
install(FILES ${VELMOR08_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VELMOR08_QM_FILES} DESTINATION ${VELMOR08_TRANSLATIONS_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${VELMOR08_DATA_OUT}/changelog.gz
              ${VELMOR08_DATA_OUT}/README.md.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The score writer, in the package's private folder for programs. It is installed 0755; the
# postinst (or a direct install as root, below) makes it set-group-id games once the folder is set up.
install(TARGETS ${VELMOR08_WRITER_NAME} RUNTIME DESTINATION ${VELMOR08_INSTALL_WRITERDIR})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMOR08_INSTALL_WRITERDIR}/${VELMOR08_WRITER_NAME}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# A direct install into the configured prefix also sets up the shared score folder: as root where
# the games group exists, as the package does (data/debian/score-folder.sh); otherwise, as before,
# a missing folder is made open to every player, who then write the tables themselves.
set(VELMOR08_SCORE_FOLDER_SCRIPT ${CMAKE_SOURCE_DIR}/data/debian/score-folder.sh)
# The same set-up lays out a class folder when the administrator runs velmor08-scores init.
install(FILES ${VELMOR08_SCORE_FOLDER_SCRIPT} DESTINATION ${VELMOR08_INSTALL_SCRIPTDIR})
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\" AND CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND getent group games RESULT_VARIABLE no_games OUTPUT_QUIET)
    if(uid STREQUAL \"0\" AND no_games EQUAL 0)
      execute_process(COMMAND sh \"${VELMOR08_SCORE_FOLDER_SCRIPT}\" \"${VELMOR08_SCORE_DIR}\"
                              \"${CMAKE_INSTALL_PREFIX}/${VELMOR08_INSTALL_WRITERDIR}/${VELMOR08_WRITER_NAME}\"
                      COMMAND_ERROR_IS_FATAL ANY)
      message(STATUS \"Shared score folder, written by the set-group-id score writer: ${VELMOR08_SCORE_DIR}\")
    elseif(NOT IS_DIRECTORY \"${VELMOR08_SCORE_DIR}\")
      file(MAKE_DIRECTORY \"${VELMOR08_SCORE_DIR}\")
      if(IS_DIRECTORY \"${VELMOR08_SCORE_DIR}\")
        file(CHMOD \"${VELMOR08_SCORE_DIR}\" DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE
             WORLD_READ WORLD_WRITE WORLD_EXECUTE)
        message(STATUS \"Shared score folder: ${VELMOR08_SCORE_DIR}\")
      endif()
    endif()
  endif()
")

# The Debian package.
file(READ ${VELMOR08_SCORE_FOLDER_SCRIPT} VELMOR08_SCORE_FOLDER_SH)
set(VELMOR08_INSTALLED_WRITER /usr/${VELMOR08_INSTALL_WRITERDIR}/${VELMOR08_WRITER_NAME})
configure_file(${CMAKE_SOURCE_DIR}/data/debian/postinst.in ${VELMOR08_DATA_OUT}/debian/postinst @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/postrm.in ${VELMOR08_DATA_OUT}/debian/postrm @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmor08)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELMOR08_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMOR08_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the chemical elements by placing them on the periodic table")
# The extended description, wrapped for an 80-column terminal as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION "The 109 elements from hydrogen to meitnerium as coloured tiles on the
periodic table. In a game the chart is cleared and the player drags each
offered element to its cell against the clock. The best times are kept in
tables shared by all players of the computer. Pointing at a cell shows the
element's name, atomic number, atomic mass, melting point and boiling point.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries with their versions: libqt6widgets6, and libqt6gui6, which on
# Debian 12 also carries the xcb platform plugin. Named here is what no library link shows: a font
# that stands in for the layout's sans-serif face.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core")
# On a Wayland desktop Qt draws natively only with its Wayland platform plugin, without it through
# XWayland: recommended, so that apt brings it by default and a minimal install can leave it out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VELMOR08_DATA_OUT}/debian/postinst ${VELMOR08_DATA_OUT}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
