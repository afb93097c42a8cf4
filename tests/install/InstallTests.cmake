# The installed program is the debug build's; the sanitizer build leaves packaging to it.
if(NOT ZD_SANITIZE AND TARGET zd_icons)
  add_test(NAME install_prefix
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install-prefix)
  set(zd_with_server 0)
  if(TARGET zandeck-server)
    set(zd_with_server 1)
  endif()
  add_test(NAME install_packages
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install-packages
            ${zd_with_server})
  set_tests_properties(install_prefix install_packages PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endif()
