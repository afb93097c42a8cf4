# Runs one scenario script through `zandeck sim` in a fresh data folder; the script passes
# when the program exits with 0. A line "# sim: OPTIONS" in the script adds options
# (for example "# sim: --screen 1080x1920 --autopilot"); SEED (1) is the seed otherwise.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(STRINGS ${SCRIPT} option_lines REGEX "^# sim: ")
set(options)
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# sim: " "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(APPEND options ${words})
endforeach()
# A seed among the script's own options is the one used.
if(NOT SEED)
  set(SEED 1)
endif()
if(NOT "--seed" IN_LIST options)
  list(APPEND options --seed ${SEED})
endif()
execute_process(COMMAND ${ZANDECK} sim --script ${SCRIPT} --data-dir ${WORKDIR} ${options}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandeck sim --script ${SCRIPT} exited with ${rc}\n${out}\n${err}")
endif()
message(STATUS "${out}")
