# Fails when a file of a lower layer includes a header of a higher one:
# engine/ may not include game/, content/ or app/; game/ may not include content/ or app/;
# content/ may not include app/. Paths with ".." are followed too: an engine file may not
# climb out of engine/ at all ("../../game/x.h", "engine/../content/x.h"), nor a game file
# into content/ or app/, nor a content file into app/.
#
# Inside the layers: engine/core includes no other engine module, and only engine/desktop
# and the browser's back ends (engine/web, which share the desktop's GL, text and sound code)
# include engine/desktop; the folders of game/ are ranked (below), and a file includes only
# its own folder's headers and those of lower ranks.
cmake_minimum_required(VERSION 3.25)
set(bad "")

# Appends to `bad` every include of `file` with ".." in it that names an existing file under
# one of the `forbidden` folders (absolute paths, each ending in "/"). The path is taken from
# the including file's folder and from the source root, as the compiler looks in both.
function(check_climbing file forbidden)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  get_filename_component(dir ${file} DIRECTORY)
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" path "${line}")
    foreach(base ${dir} ${ROOT})
      get_filename_component(target "${base}/${path}" ABSOLUTE)
      if(NOT EXISTS ${target})
        continue()
      endif()
      foreach(folder IN LISTS forbidden)
        string(FIND "${target}" "${folder}" at)
        if(at EQUAL 0)
          list(APPEND found "${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(found)
    list(REMOVE_DUPLICATES found)
    set(bad ${bad} "${file}: ${found}" PARENT_SCOPE)
  endif()
endfunction()

# Everything in the source tree but engine/ itself.
file(GLOB top_level LIST_DIRECTORIES true ${ROOT}/*)
set(outside_engine "")
foreach(entry IN LISTS top_level)
  get_filename_component(name ${entry} NAME)
  if(NOT name STREQUAL "engine")
    list(APPEND outside_engine "${entry}/")
  endif()
endforeach()

file(GLOB_RECURSE engine_files ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp)
foreach(f IN LISTS engine_files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](game|content|app)/")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
  check_climbing(${f} "${outside_engine}")
endforeach()
file(GLOB_RECURSE game_files ${ROOT}/game/*.h ${ROOT}/game/*.cpp)
foreach(f IN LISTS game_files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](content|app)/")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
  check_climbing(${f} "${ROOT}/content/;${ROOT}/app/")
endforeach()
file(GLOB_RECURSE content_files ${ROOT}/content/*.h ${ROOT}/content/*.cpp)
foreach(f IN LISTS content_files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]app/")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
  check_climbing(${f} "${ROOT}/app/")
endforeach()

foreach(f IN LISTS engine_files)
  file(RELATIVE_PATH rel ${ROOT}/engine ${f})
  string(REGEX REPLACE "/.*" "" module "${rel}")
  if(module STREQUAL "core")
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]engine/")
    list(FILTER lines EXCLUDE REGEX "[\"<]engine/core/")
  elseif(NOT module STREQUAL "desktop" AND NOT module STREQUAL "web")
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]engine/desktop/")
  else()
    set(lines "")
  endif()
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()

# Ranks of the folders of game/, lowest first; a folder not listed is not checked yet.
set(game_ranks fx=0 localisation=1 state=2 track=3 runner=4 ui/main=5 monetisation=6 tools=7 ui/pages=8)
# Source files that still reach up today (the run's lifecycle in state/ works the runner, the
# track and the main page). Each goes when it is moved; nothing may join the list.
set(game_upward_known
  "localisation/AllLanguages.cpp game/state/Modules.h"
  "localisation/AllLanguages.cpp game/ui/pages/GetCountryPlayer.h"
  "localisation/AllLanguages.cpp game/state/SaveLoadData.h"
  "localisation/LanguageChoice.cpp game/state/Modules.h"
  "localisation/MessageListLanguage.cpp game/state/Modules.h"
  "runner/HeroControllerContacts.cpp game/ui/main/PageMainGame.h"
  "state/LoadController.cpp game/track/CreatePoolTerrains.h"
  "state/ModulesHelpers.cpp game/runner/HeroController.h"
  "state/ModulesHelpers.cpp game/ui/main/ButtonItemBuy.h"
  "state/ModulesHelpers.cpp game/ui/main/PageMainGame.h"
  "state/ModulesLifecycle.cpp game/runner/EnemyController.h"
  "state/ModulesLifecycle.cpp game/runner/HeroController.h"
  "state/ModulesLifecycle.cpp game/track/BarrierController.h"
  "state/ModulesLifecycle.cpp game/track/BarrierInformation.h"
  "state/ModulesLifecycle.cpp game/track/CheckActiveMain.h"
  "state/ModulesLifecycle.cpp game/track/HighItemsController.h"
  "state/ModulesLifecycle.cpp game/track/ItemInformation.h"
  "state/ModulesLifecycle.cpp game/track/TerrainController.h"
  "state/ModulesLifecycle.cpp game/track/TerrainInformation.h"
  "state/ModulesLifecycle.cpp game/ui/main/PageMainGame.h"
  "state/PanelShowUseItem.cpp game/runner/HeroController.h"
  "state/PanelShowUseItem.cpp game/track/HighItemsController.h"
  "track/ItemInformation.cpp game/runner/MoveToMagnet.h"
  "track/TerrainController.cpp game/runner/HeroController.h")

# The rank of the folder of `path` (relative to game/), or "" when it is not ranked.
function(game_rank path out)
  set(rank "")
  foreach(entry IN LISTS game_ranks)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 folder)
    list(GET pair 1 value)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0)
      set(rank ${value})
    endif()
  endforeach()
  set(${out} "${rank}" PARENT_SCOPE)
endfunction()

foreach(f IN LISTS game_files)
  file(RELATIVE_PATH rel ${ROOT}/game ${f})
  game_rank(${rel} own)
  if(own STREQUAL "")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/([^\"]*)\".*$" "\\1" target "${line}")
    game_rank(${target} other)
    if(other STREQUAL "" OR NOT other GREATER own)
      continue()
    endif()
    if("${rel} game/${target}" IN_LIST game_upward_known)
      continue()
    endif()
    list(APPEND bad "${f}: ${line} (game/${target} ranks above its own folder)")
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n" msg "${bad}")
  message(FATAL_ERROR "Layering broken:\n${msg}")
endif()
