# Fails when a source of the program moves the game status by assigning Modules::statusGame
# instead of calling Modules::SetStatusGame, the one place that moves it (and logs the move in
# debug builds). Tests set the status directly to stage a case; they are not looked at.
cmake_minimum_required(VERSION 3.25)
set(bad "")
file(GLOB_RECURSE sources ${ROOT}/game/*.cpp ${ROOT}/game/*.h ${ROOT}/content/*.cpp ${ROOT}/content/*.h
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h)
foreach(f IN LISTS sources)
  if(f STREQUAL "${ROOT}/game/state/Modules.cpp")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "statusGame[ \t]*=[^=]")
  foreach(line IN LISTS lines)
    list(APPEND bad "${f}: ${line}")
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n" msg "${bad}")
  message(FATAL_ERROR "The game status is moved outside Modules::SetStatusGame:\n${msg}")
endif()
