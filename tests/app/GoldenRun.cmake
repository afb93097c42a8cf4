# A seeded run of the game, played by the autopilot for a minute without window, sound or
# network, must end exactly as recorded: score, coins and the hash of the whole world's state.
# Any change to what the game holds or does moves it; when the change is meant, record it anew:
#   tests/app/regenerate-golden-run.sh
file(READ ${GOLDEN} expected)
string(STRIP "${expected}" expected)
execute_process(COMMAND ${ZANDECK} sim --seed 7 --autopilot --seconds 60 OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(STRIP "${out}" out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the seeded run exited with ${rc}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the seeded run changed:\n-- recorded:\n${expected}\n-- now:\n${out}\n"
    "If the change is meant, run tests/app/regenerate-golden-run.sh")
endif()
