# zd_build_info: the version and commit of this build, written into one generated source at
# every build (rewritten only when it changes, so an unchanged tree relinks nothing).
set(ZD_BUILD_INFO_CPP ${CMAKE_BINARY_DIR}/generated/BuildInfo.cpp)
add_custom_target(zd_build_info_gen
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${ZD_BUILD_INFO_CPP}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  BYPRODUCTS ${ZD_BUILD_INFO_CPP}
  COMMENT "Build identity"
  VERBATIM)
add_library(zd_build_info STATIC ${ZD_BUILD_INFO_CPP})
add_dependencies(zd_build_info zd_build_info_gen)
target_include_directories(zd_build_info PUBLIC ${CMAKE_SOURCE_DIR})
