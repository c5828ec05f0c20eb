# How the game installs on a Linux desktop, and its Debian package: the program, its menu entry,
# its icons in the hicolor theme and what software centres show of it.
if(NOT VELKARAN_UI)
  return()
endif()

include(GNUInstallDirs)
# The scalable icon is written by Qt's SVG generator; the icon test reads it back.
find_package(Qt6 REQUIRED COMPONENTS Svg)

# One name for the menu entry, the icons and the software centres' record, so that each finds the
# others.
set(VELKARAN_APP_ID io.github.velkaran.Velkaran)
# The sizes a desktop asks an icon theme for: menus and panels (16 to 48), launchers and software
# centres (64 to 256).
set(VELKARAN_ICON_SIDES 16 32 48 64 128 256)
set(VELKARAN_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)

add_subdirectory(${CMAKE_SOURCE_DIR}/tools/icons ${CMAKE_BINARY_DIR}/tools/icons)

# Debian keeps games in /usr/games, on every user's PATH; a home install (~/.local) may want bin.
set(VELKARAN_INSTALL_GAMESDIR games CACHE STRING "Where the game installs, under the prefix")
install(TARGETS velkaran RUNTIME DESTINATION ${VELKARAN_INSTALL_GAMESDIR})
# Every symbol bound at start, so that the table of them can be read-only while the game runs.
target_link_options(velkaran PRIVATE LINKER:-z,now)
# A stripped install (the package) also drops the compilers' notes, as Debian's dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELKARAN_INSTALL_GAMESDIR}/velkaran\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${CMAKE_SOURCE_DIR}/data/${VELKARAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/${VELKARAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a saved game; the desktop's own triggers rebuild the type database on install.
install(FILES ${CMAKE_SOURCE_DIR}/data/${VELKARAN_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size ${VELKARAN_ICON_SIDES})
  install(FILES ${VELKARAN_ICON_THEME}/${size}x${size}/apps/${VELKARAN_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VELKARAN_ICON_THEME}/scalable/apps/${VELKARAN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog and the manual page, compressed as Debian keeps them: at the highest level and
# without the file's name or time, so that the same sources give the same package.
set(VELKARAN_GZIPPED ${CMAKE_BINARY_DIR}/gzipped)
foreach(file changelog velkaran.6)
  add_custom_command(OUTPUT ${VELKARAN_GZIPPED}/${file}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${file}
                             ${VELKARAN_GZIPPED}/${file}
                     COMMAND gzip -9nf ${VELKARAN_GZIPPED}/${file}
                     DEPENDS ${CMAKE_SOURCE_DIR}/data/${file}
                     VERBATIM)
endforeach()
add_custom_target(velkaran_docs ALL
                  DEPENDS ${VELKARAN_GZIPPED}/changelog.gz ${VELKARAN_GZIPPED}/velkaran.6.gz)
install(FILES ${VELKARAN_GZIPPED}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VELKARAN_GZIPPED}/velkaran.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkaran)
set(CPACK_PACKAGE_VERSION ${VELKARAN_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velkaran developers")
set(CPACK_PACKAGE_CONTACT "The Velkaran developers <velkaran@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game of buying and renting cities for 2 to 6 players")
# Lines of at most 79 characters, as apt shows them after a space on an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Two to six players share one computer, one window and one mouse. They roll
two dice and walk their tokens round a board of 40 squares, buy the contracts
of cities, facilities and utilities, build houses and hotels on a country held
whole, pay rent, draw cards, go to jail, mortgage, fall into debt and go
bankrupt, until one player is left with capital. Any seat can be played by the
computer.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velkaran.github.io/)
# The libraries come from dpkg-shlibdeps, reading what the program links. It cannot see what Qt
# loads at run time: the platform plugins that open the window, and the fonts the window asks
# for (Arial, Comic Sans MS and MS Sans Serif stand in as Liberation Sans and Comic Neue, the
# title is lettered in DejaVu Sans).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-comic-neue, fonts-dejavu-core")
include(CPack)

add_subdirectory(${CMAKE_SOURCE_DIR}/tests/install ${CMAKE_BINARY_DIR}/tests/install)
