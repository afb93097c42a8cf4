# Two headless runs with the same seed must print the same state hash.
foreach(run 1 2)
  execute_process(COMMAND ${ZANDECK} --headless --frames 300 --seed 7 --data-dir ${WORKDIR}/replay-${run}
    OUTPUT_VARIABLE out${run} RESULT_VARIABLE rc${run})
  if(NOT rc${run} EQUAL 0)
    message(FATAL_ERROR "headless run ${run} exited with ${rc${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "seeded headless runs differ:\n${out1}\n${out2}")
endif()
message(STATUS "replay: ${out1}")
