# What the command-line checks share: the solved cube's net, and calls of
# tavio-cli compared with the one line of JSON they must print.
set(SOLVED_NET "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY")

# tavio-cli ARGN exits with want_rc and prints exactly `want`.
function(expect_exit want_rc want)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL want_rc OR NOT out STREQUAL want)
    message(FATAL_ERROR "tavio-cli ${ARGN}\n got (${rc}): ${out} ${err}\n want (${want_rc}): ${want}")
  endif()
endfunction()

# tavio-cli ARGN exits with want_rc and prints one line matching `pattern`,
# kept in last_output for the caller.
function(expect_exit_match want_rc pattern)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL want_rc OR NOT out MATCHES "${pattern}" OR out MATCHES "\n")
    message(FATAL_ERROR "tavio-cli ${ARGN}\n got (${rc}): ${out} ${err}\n want (${want_rc}) a line matching: ${pattern}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

# The same for calls that succeed.
function(expect_output want)
  expect_exit(0 "${want}" ${ARGN})
endfunction()

function(expect_match pattern)
  expect_exit_match(0 "${pattern}" ${ARGN})
  set(last_output "${last_output}" PARENT_SCOPE)
endfunction()

# A wrong or refused call: exit 2, one line of JSON with its "error" on stdout
# (a script reading stdout is answered too) and a message on stderr.
function(expect_refused)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL 2 OR NOT out MATCHES "^\\{\"error\": \".+\"(, .*)?\\}$" OR out MATCHES "\n" OR err STREQUAL "")
    message(FATAL_ERROR "tavio-cli ${ARGN}: want {\"error\": ...} on stdout, a message on stderr and exit 2\n got (${rc}): ${out} | ${err}")
  endif()
endfunction()
