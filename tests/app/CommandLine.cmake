# Bad command lines, and a second game on a held data folder: each must exit with 2 and one line on standard error naming what is
# wrong (the word in the second column). A case is "EXPECTED-WORD|ARG|ARG...".
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/folder)
file(WRITE ${WORKDIR}/a-file "not a folder")
file(WRITE ${WORKDIR}/long-wait.sim "wait 1e308\n")
set(cases
  "--bogus|--headless|--bogus"
  "fly|fly"
  "--frames|--headless|--frames"
  "--frames|--headless|--frames|--seed|3"
  "--seed|--headless|--seed|-5"
  "--seed|--headless|--seed|1.5"
  "--headless|--headless|--headless|--frames|1"
  "--content-dir|--headless|--frames|1|--content-dir|${WORKDIR}/missing"
  "--fps|--fps|-1"
  "--fps|--fps|nan"
  "--width|--screenshot|${WORKDIR}/x.png|--width|10"
  "--screenshot|--screenshot"
  "--vsync|--vsync|--no-vsync"
  "--bogus|sim|--bogus"
  "--seed|sim|--seed"
  "--seed|sim|--seed|-5"
  "--seconds|sim|--seconds|inf"
  "--seconds|sim|--seconds|1e308"
  "--seconds|sim|--seconds|0"
  "--screen|sim|--screen|100"
  "--content-dir|sim|--content-dir|${WORKDIR}/missing"
  "a-file|sim|--data-dir|${WORKDIR}/a-file|--seconds|1"
  "folder|sim|--script|${WORKDIR}/folder"
  "zero|sim|--script|/dev/zero"
  "wait|sim|--script|${WORKDIR}/long-wait.sim"
  "extra|sim|extra"
  "--dryrun|level|replace|${WORKDIR}/a-file|--dryrun"
  "--out|level|replace|${WORKDIR}/a-file|--out"
  "--bogus|level|check|--bogus"
  "replay|replay|--headless"
  "missing|replay|${WORKDIR}/missing|--headless"
  "a-file|replay|${WORKDIR}/a-file|--headless"
  "--bogus|replay|${WORKDIR}/a-file|--bogus"
)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" words "${case}")
  list(POP_FRONT words expected)
  execute_process(COMMAND ${ZANDECK} ${words} WORKING_DIRECTORY ${WORKDIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  string(STRIP "${err}" err)
  string(FIND "${err}" "${expected}" at)
  string(FIND "${err}" "\n" newline)
  if(NOT rc EQUAL 2 OR at EQUAL -1 OR NOT newline EQUAL -1)
    string(APPEND failures "\n  zandeck ${words}: exit ${rc}, said \"${err}\" (expected exit 2 and one line naming ${expected})")
  endif()
endforeach()
# A second game on a data folder that a running game holds is refused (flock stands for the
# running game: it holds the lock while zandeck starts).
file(MAKE_DIRECTORY ${WORKDIR}/held)
foreach(command "sim;--seconds;1" "--headless;--frames;1")
  execute_process(COMMAND flock ${WORKDIR}/held/zandeck.lock ${ZANDECK} ${command} --data-dir ${WORKDIR}/held
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  string(FIND "${err}" "already running" at)
  if(NOT rc EQUAL 2 OR at EQUAL -1)
    string(APPEND failures "\n  zandeck ${command} on a held data folder: exit ${rc}, said \"${err}\"")
  endif()
endforeach()
if(EXISTS ${WORKDIR}/held/progress.db)
  string(APPEND failures "\n  the second game made a store in the held folder")
endif()

if(failures)
  message(FATAL_ERROR "bad command lines taken:${failures}")
endif()
list(LENGTH cases n)
message(STATUS "${n} bad command lines refused")
