# Installing lays the game out as the file-system hierarchy expects, under any prefix:
#   bin/zandeck, share/zandeck/ (the content), share/applications, share/icons/hicolor,
#   share/metainfo, share/man; the server in bin/zandeck-server with its unit and settings.
# The game finds share/zandeck beside its own binary, so a prefix or a package root works.
include(GNUInstallDirs)

set(ZD_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ZD_GENERATED_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
configure_file(${ZD_PACKAGING}/org.example.zandeck.metainfo.xml
               ${ZD_GENERATED_PACKAGING}/org.example.zandeck.metainfo.xml @ONLY)
foreach(page zandeck.6 zandeck-server.8)
  configure_file(${ZD_PACKAGING}/${page} ${ZD_GENERATED_PACKAGING}/${page} @ONLY)
endforeach()

# The game.
install(TARGETS zandeck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
# The content's data files (the scenes' code is in the binary).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/localisation ${CMAKE_SOURCE_DIR}/content/track
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zandeck COMPONENT game
        FILES_MATCHING PATTERN "*.json" PATTERN "*.xml")
install(FILES ${ZD_PACKAGING}/zandeck.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES ${ZD_GENERATED_PACKAGING}/org.example.zandeck.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${ZD_GENERATED_PACKAGING}/zandeck.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT game)
if(TARGET zd_icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
          COMPONENT game)
endif()

# The server, with its service unit and settings when it is part of this build.
if(TARGET zandeck-server)
  install(TARGETS zandeck-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
  install(FILES ${ZD_GENERATED_PACKAGING}/zandeck-server.8 DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
          COMPONENT server)
  install(FILES ${ZD_PACKAGING}/server/zandeck-server.service DESTINATION lib/systemd/system
          COMPONENT server)
  # Settings go to /etc for the /usr prefix of a package, else under the prefix itself (so
  # installing into a scratch prefix never writes to the machine's /etc).
  install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      set(zd_etc \"/etc\")
    else()
      set(zd_etc \"\${CMAKE_INSTALL_PREFIX}/etc\")
    endif()
    # file(INSTALL) puts DESTDIR in front of the destination itself.
    file(INSTALL \"${ZD_PACKAGING}/server/zandeck-server.conf\"
         DESTINATION \"\${zd_etc}/zandeck-server\")"
    COMPONENT server)
  # The promotion files and the characters' portraits it serves.
  if(EXISTS ${CMAKE_SOURCE_DIR}/server/www)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/server/www/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zandeck-server
            COMPONENT server)
  endif()
endif()

# Debian packages: `make package` (cpack -G DEB), one package per component.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandeck)
set(CPACK_PACKAGE_VENDOR "The Zandeck developers")
set(CPACK_PACKAGE_CONTACT "The Zandeck developers <maintainers@zandeck.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Settings are written to /etc by the install code above, which needs DESTDIR staging.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
if(TARGET zandeck-server)
  list(APPEND CPACK_COMPONENTS_ALL server)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zandeck.example.org/)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME zandeck)
# Each description's first line is the package's synopsis.
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "Three-lane endless runner\nSwipe to change lanes, jump and roll past trains and barriers, collect\n coins and power-ups, ride hoverboards and stay ahead of the police.")
# Drawing needs Mesa's drivers and the fonts the text stack falls back on; the libraries
# themselves are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "zandeck-server")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME zandeck-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_DESCRIPTION
    "Score, leaderboard and missions server for Zandeck\nAnswers the game's score posts and leaderboards, serves the daily missions\n and challenges and the promotion files; SQLite or PostgreSQL.")
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${ZD_PACKAGING}/server/postinst ${ZD_PACKAGING}/server/prerm ${ZD_PACKAGING}/server/postrm
    ${ZD_PACKAGING}/server/conffiles)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
