# `zandeck level` as an author runs it, against the game's own piece library: what it refuses
# writes nothing, and `level check` finds what `replace` refuses.
#   cmake -DZANDECK=... -DCONTENT=... -DWORKDIR=... -P LevelCommand.cmake
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})

# Runs zandeck level ARGS...; the status and what it printed land in rc, out and err.
function(level)
  execute_process(COMMAND ${ZANDECK} level ${ARGN} --content-dir ${CONTENT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_rc want what)
  if(NOT rc EQUAL ${want})
    message(FATAL_ERROR "${what}: exited with ${rc}, not ${want}\n${out}\n${err}")
  endif()
endfunction()

function(expect_in text piece what)
  string(FIND "${text}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: \"${piece}\" not in:\n${text}")
  endif()
endfunction()

# The source file must read as it was written.
function(expect_unchanged file original what)
  file(READ ${file} now)
  if(NOT now STREQUAL original)
    message(FATAL_ERROR "${what}: ${file} was rewritten:\n${now}")
  endif()
endfunction()

set(piece ${WORKDIR}/T01.json)
set(text "{\"code\": \"T01\", \"length\": 60, \"objects\": [\n  {\"name\": \"Barrier_1\", \"lane\": -1, \"z\": 0,\n   \"children\": [{\"name\": \"Decor\", \"z\": 3}]},\n  {\"prefab\": \"Key\", \"lane\": 0, \"z\": 5, \"other\": {\"name\": \"Barrier_1\", \"lane\": 1, \"z\": 5}}\n]}\n")
file(WRITE ${piece} "${text}")

# Options it does not know, or without their value: refused, the source left alone.
foreach(args "--dryrun" "--out" "--out;--dry-run" "--dry-run;--dry-run" "--force" "extra.json")
  level(replace ${piece} ${args})
  expect_rc(2 "replace ${args}")
  expect_unchanged(${piece} "${text}" "replace ${args}")
endforeach()
level(replace)
expect_rc(2 "replace without a file")
level(check --dry-run)
expect_rc(2 "check --dry-run")

# --out writes the new file there; the placeholder keeps its children, the one inside an
# alternative is replaced too.
level(replace ${piece} --out ${WORKDIR}/out.json)
expect_rc(0 "replace --out")
expect_unchanged(${piece} "${text}" "replace --out")
expect_in("${err}" "2 placeholders replaced" "replace --out")
file(READ ${WORKDIR}/out.json written)
expect_in("${written}" "\"name\": \"Decor\"" "the placeholder's child")
expect_in("${written}" "\"other\": {\"prefab\": \"Barrier_1\"" "the placeholder in the alternative")

# A key written twice loses nothing: an error naming the file and the key.
set(twice "{\"code\": \"T03\", \"length\": 60,\n \"objects\": [{\"prefab\": \"Key\", \"z\": 5, \"z\": 9}]}\n")
file(WRITE ${WORKDIR}/T03.json "${twice}")
level(replace ${WORKDIR}/T03.json)
expect_rc(1 "replace with a repeated key")
expect_in("${err}" "T03.json: repeats the key \"z\"" "replace with a repeated key")
expect_unchanged(${WORKDIR}/T03.json "${twice}" "replace with a repeated key")

# Broken JSON: where the reading stopped.
file(WRITE ${WORKDIR}/T04.json "{\"code\": \"T04\",\n \"length\": 60 \"objects\": []}\n")
level(replace ${WORKDIR}/T04.json)
expect_rc(1 "replace broken JSON")
expect_in("${err}" "T04.json: is not valid JSON (line 2, column 15)" "replace broken JSON")

# The check reads a library with that repeated key and reports it.
file(COPY ${CONTENT}/track DESTINATION ${WORKDIR}/content)
file(WRITE ${WORKDIR}/content/track/pieces/Z99.json "${twice}")
execute_process(COMMAND ${ZANDECK} level check --content-dir ${WORKDIR}/content
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_rc(1 "check with a repeated key")
expect_in("${err}" "Z99.json: repeats the key \"z\"" "check with a repeated key")
