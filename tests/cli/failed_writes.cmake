# An answer that cannot be written (a full disk, a reader that has gone) makes
# any call exit 1 with a message on stderr: never 0 with part of an answer.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/cli_failed_writes)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(db ${dir}/times.db)

# A session whose table (about 250 KB) is far longer than any output buffer.
string(REPEAT "[[0,12345],\"R U2 F' D L2 B R' U F2 D' L B2 R2 U' F D2 R U\",\"\",1700000000]," 3000 solves)
file(WRITE ${dir}/cstimer.json "{\"session1\":[${solves}[[0,1000],\"R\",\"\",1700000000]]}")
execute_process(COMMAND ${CLI} times import ${dir}/cstimer.json --db ${db} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the database for the checks could not be made")
endif()

set(SAYS_ja "標準出力に書けませんでした")
set(SAYS_en "Could not write to standard output")

# Answers long and short, and refusals, whose {"error": ...} is lost as well;
# each call's arguments separated by "|".
set(calls
  "apply|R+"
  "apply|--notation|common|R U"
  "convert|--to|tavio|R U"
  "problem|1"
  "judge|1|R+"
  "progress|R+"
  "support|R+"
  "solve|--method|1|R+"
  "check|--net|${SOLVED_NET}"
  "shortest|R+"
  "scramble|--random-state|--seed|3"
  "times|export|--db|${db}|--format|csv"
  "times|export|--db|${db}|--format|cstimer"
  "times|stats|--db|${db}"
  "times|import|${dir}/cstimer.json|--db|${dir}/another.db"
  "problem|99"
  "times|stats|--db|${dir}/missing.db"
  "nonsense")
foreach(lang ja en)
  foreach(call ${calls})
    string(REPLACE "|" ";" args "${call}")
    execute_process(COMMAND ${CLI} --lang ${lang} ${args} OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 1 OR NOT err MATCHES "${SAYS_${lang}}")
      message(FATAL_ERROR "tavio-cli --lang ${lang} ${args} > /dev/full\n got (${rc}): ${err}\n want (1): ${SAYS_${lang}}")
    endif()
  endforeach()
endforeach()

# A disk that fills up part way through the table: a small file system of its
# own, where the machine lets the check mount one.
set(small ${dir}/small)
file(MAKE_DIRECTORY ${small})
execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs ${small} RESULT_VARIABLE mounted OUTPUT_QUIET ERROR_QUIET)
if(mounted EQUAL 0)
  execute_process(COMMAND ${CLI} times export --db ${db} --format csv
    OUTPUT_FILE ${small}/backup.csv ERROR_VARIABLE err RESULT_VARIABLE rc)
  file(SIZE ${small}/backup.csv written)
  execute_process(COMMAND umount ${small})
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${SAYS_ja}")
    message(FATAL_ERROR "times export onto a full disk (${written} bytes written)\n got (${rc}): ${err}\n want (1): ${SAYS_ja}")
  endif()
else()
  message(STATUS "no file system could be mounted here: the full disk is /dev/full alone")
endif()

# A pipe whose reader has gone, with SIGPIPE ignored as a caller may have it:
# the writes fail with EPIPE. (Left as it is, the signal ends the program, as
# it ends any tool writing into a closed pipe.)
find_program(PYTHON3 python3)
if(NOT PYTHON3)
  message(FATAL_ERROR "python3 is needed to hand tavio-cli a closed pipe")
endif()
set(closed_pipe [=[
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
# Python runs with SIGPIPE ignored; the call inherits that.
done = subprocess.run(sys.argv[1:], stdout=writer, stderr=subprocess.PIPE, restore_signals=False)
sys.stdout.write(str(done.returncode) + "\n" + done.stderr.decode("utf-8", "replace"))
]=])
foreach(call "times|export|--db|${db}|--format|csv" "apply|R+")
  string(REPLACE "|" ";" args "${call}")
  execute_process(COMMAND ${PYTHON3} -c "${closed_pipe}" ${CLI} ${args} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^1\n.*${SAYS_ja}")
    message(FATAL_ERROR "tavio-cli ${args} into a closed pipe\n got: ${out}\n want: 1 and ${SAYS_ja}")
  endif()
endforeach()
file(REMOVE_RECURSE ${dir})
