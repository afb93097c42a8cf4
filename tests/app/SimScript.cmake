# Runs one scenario script through `zandeck sim` in a fresh data folder; the script passes
# when the program exits with 0. A line "# sim: OPTIONS" in the script adds options
# (for example "# sim: --screen 1080x1920 --autopilot"); SEED (1) is the seed otherwise.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(STRINGS ${SCRIPT} option_lines REGEX "^# sim: ")
set(options)
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE "^# sim: " "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  list(APPEND options ${words})
endforeach()
# The script's own options come first: the first --seed given is the one used.
if(NOT SEED)
  set(SEED 1)
endif()
execute_process(COMMAND ${ZANDECK} sim --script ${SCRIPT} --data-dir ${WORKDIR} ${options} --seed ${SEED}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandeck sim --script ${SCRIPT} exited with ${rc}\n${out}\n${err}")
endif()
message(STATUS "${out}")
