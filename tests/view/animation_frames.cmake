# Runs the script that writes the turn animation's pictures and compares its
# output with the header in the sources, byte for byte. Called with -DPYTHON=
# -DSCRIPT= -DHEADER= -DOUTPUT=.
if(NOT PYTHON)
  message(FATAL_ERROR "python3 is needed to write ${HEADER} again")
endif()
execute_process(COMMAND ${PYTHON} ${SCRIPT} OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE notes RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${code}):\n${notes}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${HEADER} ${OUTPUT} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  execute_process(COMMAND diff -u ${HEADER} ${OUTPUT} OUTPUT_VARIABLE diff)
  message(FATAL_ERROR "${HEADER} is not what ${SCRIPT} writes:\n${diff}")
endif()
