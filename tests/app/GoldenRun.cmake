# A seeded run of the game, played by the autopilot for about a minute with one revive
# (tests/app/golden-run.sim) without window, sound or network, must end exactly as recorded:
# score, coins and the hash of what decides play (the registry, the runner, every collider:
# see app/sim/PlayHash.h). Looks do not move it (the picture goldens watch them); a change of
# a rule does. When that change is meant, record it anew:
#   tests/app/regenerate-golden-run.sh
file(READ ${GOLDEN} expected)
string(STRIP "${expected}" expected)
get_filename_component(here ${GOLDEN} DIRECTORY)
execute_process(COMMAND ${ZANDECK} sim --seed 7 --autopilot --script ${here}/golden-run.sim
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(STRIP "${out}" out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the seeded run exited with ${rc}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the seeded run changed:\n-- recorded:\n${expected}\n-- now:\n${out}\n"
    "If the change is meant, run tests/app/regenerate-golden-run.sh")
endif()
