# tavio-cli solve and bench as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)
set(UNTOUCHED "\"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"Y-Y-X-\", \"X-\", \"X-\", \"X-\", \"X-\", \"Y-Y-X-\"")

# The empty formula (a list argument would drop it, so it is passed here directly).
execute_process(COMMAND ${CLI} solve --method 1 "" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(STRIP "${out}" out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "{\"formulas\": [${UNTOUCHED}], \"moves\": 0, \"solved\": true, \"failure\": null}")
  message(FATAL_ERROR "tavio-cli solve --method 1 \"\"\n got (${rc}): ${out}")
endif()
expect_output("{\"formulas\": [\"R-\", ${UNTOUCHED}], \"moves\": 1, \"solved\": true, \"failure\": null}"
  solve --method 1 "R+")
expect_output("{\"formulas\": [${UNTOUCHED}], \"moves\": 0, \"solved\": true, \"failure\": null}"
  solve --net ${SOLVED_NET} --method 1)
# No such method: refused before anything is turned.
expect_exit(2 "{\"error\": \"the method is 1, 2 or 3\"}" solve --method 7 "Z-")

# One flipped edge: no real cube looks like this.
expect_match("\"solved\": false, \"failure\": \"面の色が正しくありません\"}$"
  solve --method 1 --net "WWWWWOWWWOOOWOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY")

expect_match("^{\"method\": 1, \"solves\": 40, \"seconds\": [0-9.e-]+, \"solvesPerSecond\": [0-9.e+]+, \"movesMean\": [0-9.]+, \"movesMin\": [0-9]+, \"movesMax\": [0-9]+, \"unsolved\": 0, .*\"replayMismatches\": 0}$"
  bench --method 1 --count 40 --seed 5)
# A seed may be negative here.
expect_match("^{\"method\": 1, \"solves\": 2, .*\"replayMismatches\": 0}$" bench --method 1 --count 2 --seed -7)

foreach(bad
    "solve"
    "solve;R+"
    "solve;--method;1"
    "solve;--method;x;R+"
    "solve;--method;0;R+"
    "solve;--method;4;R+"
    "solve;--method;-1;--net;${SOLVED_NET}"
    "bench;--method;7;--count;1"
    "solve;--method;1;R+;U+"
    "solve;--method;1;--method;1;R+"
    "solve;--method;1;--net;${SOLVED_NET};R+"
    "solve;--method;1;--net;WWW"
    "solve;--method;1;--net;${SOLVED_NET}W"
    "solve;--method;1;--net;XWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY"
    "solve;--method;1;--net;WWWWWWWWWWOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY"
    "solve;--method;1;--colour;3;R+"
    "solve;--method;1;R+;--count"
    "bench"
    "bench;--method;1;--count;-5"
    "bench;--method;1;--count;many"
    "bench;--method;1;extra"
    "bench;--method;1;--count;2;--count;2"
    "bench;--method;1;--seed;1234567890123456")
  expect_refused(${bad})
endforeach()
