# The libraries of the browser build, under the names the desktop's find_package calls give,
# so the engine, game and content link the same way on both. cmake/web/build-deps.sh builds
# them from Debian's source packages into ZD_WEB_LIBS; the network is the browser's fetch and
# pictures decode with stb_image, so libcurl, libturbojpeg and libpng have no wasm form here.
set(ZD_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "The wasm libraries' prefix")
if(NOT EXISTS "${ZD_WEB_LIBS}/lib/libsqlite3.a")
  message(FATAL_ERROR "No wasm libraries in ${ZD_WEB_LIBS}: run cmake/web/build-deps.sh ${ZD_WEB_LIBS}")
endif()

function(zd_web_library name)
  cmake_parse_arguments(L "" "ARCHIVE" "" ${ARGN})
  if(L_ARCHIVE)
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${ZD_WEB_LIBS}/lib/${L_ARCHIVE}")
  else()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
  endif()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ZD_WEB_LIBS}/include")
endfunction()

zd_web_library(glm::glm)
zd_web_library(nlohmann_json::nlohmann_json)
zd_web_library(SQLite::SQLite3 ARCHIVE libsqlite3.a)
zd_web_library(pugixml::pugixml ARCHIVE libpugixml.a)
zd_web_library(PkgConfig::FRIBIDI ARCHIVE libfribidi.a)
set_property(TARGET PkgConfig::FRIBIDI APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${ZD_WEB_LIBS}/include/fribidi")
zd_web_library(CURL::libcurl)
zd_web_library(PkgConfig::TURBOJPEG)
zd_web_library(PNG::PNG)
zd_web_library(Threads::Threads)
set(ZD_DESKTOP OFF CACHE BOOL "" FORCE)
set(ZD_BENCH OFF CACHE BOOL "" FORCE)
