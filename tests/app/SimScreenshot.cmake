# zandeck sim --script ... --screenshot FILE draws the screen offscreen when the script ends.
file(REMOVE ${OUT})
execute_process(COMMAND ${ZANDECK} sim --script ${SCRIPT} --screen 270x480 --screenshot ${OUT}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zandeck sim --screenshot exited with ${rc}: ${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no picture was written")
endif()
file(SIZE ${OUT} size)
# A blank 270x480 PNG compresses to well under a kilobyte; a drawn run does not.
if(size LESS 4000)
  message(FATAL_ERROR "the picture looks blank (${size} bytes)")
endif()
