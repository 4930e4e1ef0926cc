# tavio-cli shortest, check, scramble --random-state and bench-shortest as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)
set(FLIPPED_NET "WWWWWOWWWOOOWOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY")
set(FLIP_REPORT "{\"valid\": false, \"problems\": [{\"kind\": \"edgeFlip\", \"stickers\": [\"U6\", \"F4\"], \"message\": \"一つの辺が裏返っています\"}]}")

set(SECONDS "[0-9.e-]+")
expect_exit_match(0 "^{\"formula\": \"R-\", \"moves\": 1, \"optimal\": true, \"seconds\": ${SECONDS}}$" shortest "R+")
expect_exit_match(0 "^{\"formula\": \"\", \"moves\": 0, \"optimal\": true, \"seconds\": ${SECONDS}}$" shortest "X+r+r-")
# The shortest, proven: two turns undo R+U+ (not the eight a first solution takes).
expect_exit_match(0 "^{\"formula\": \"U-R-\", \"moves\": 2, \"optimal\": true, \"seconds\": ${SECONDS}}$" shortest "R+U+")
expect_exit_match(0 "^{\"formula\": \"[URFDBL][-+2][URFDBL][-+2][URFDBL][-+2][URFDBL][-+2]\", \"moves\": 4, \"optimal\": true, \"seconds\": ${SECONDS}}$"
  shortest --seconds 10 "R+U+R-U-")
# --max: the first solution within the bound, never called optimal unless empty.
expect_exit_match(0 "^{\"formula\": \"[URFDBL][-+2URFDBL]*\", \"moves\": [1-4], \"optimal\": false, \"seconds\": ${SECONDS}}$"
  shortest --max 4 "R+U+R-U-")
expect_exit_match(0 "^{\"formula\": \"\", \"moves\": 0, \"optimal\": true, \"seconds\": ${SECONDS}}$" shortest --net ${SOLVED_NET})
expect_exit_match(0 "\"moves\": (1[0-9]|2[01]), " shortest "R+U2F-L+D+B2R-U+F2D-L2B+R2U-F+")
# The superflip's twenty turns cannot be proven in a second: said so.
expect_exit_match(0 "\"moves\": 2[01], \"optimal\": false, " shortest --seconds 1 "U+R2F+B+R+B2R+U2L+B2R+U-D-R2F+R-L+B2U2F2")
# --seconds takes whole seconds up to a day; the ends of the range are answered.
foreach(seconds 1 86400 086400)
  expect_exit_match(0 "^{\"formula\": \"R-\", \"moves\": 1, \"optimal\": true, " shortest --seconds ${seconds} "R+")
endforeach()
# Anything else is refused before the search, which no value can make run past
# its deadline or forever: none, less than one, more than a day, past where the
# deadline would overflow, fractions, and what is no number.
foreach(seconds 0 -0 -1 86401 9223372036 9223372037 999999999999999 1234567890123456 0.5 1.0 1e3 nan NaN inf -inf 0x10 " 5" "5 ")
  expect_refused(shortest --seconds "${seconds}" "R+")
  expect_refused(bench-shortest --proven --count 1 --seconds "${seconds}")
endforeach()
# Two turns can never undo three: no solution, said so.
expect_exit_match(1 "^{\"formula\": null, \"moves\": null, \"optimal\": false, \"seconds\": ${SECONDS}}$" shortest --max 2 "R+U+F+")
# A painting no real cube has: the check's report, exit 2.
expect_exit(2 "${FLIP_REPORT}" shortest --net ${FLIPPED_NET})

expect_exit(0 "{\"valid\": true, \"problems\": []}" check --net ${SOLVED_NET})
expect_exit(0 "${FLIP_REPORT}" check --net ${FLIPPED_NET})
expect_exit_match(0 "^{\"valid\": false, \"problems\": \\[{\"kind\": \"colourCount\", \"stickers\": \\[\"U1\", .*\"message\": \"白が10枚あります\"}, .*黄が8枚しかありません.*\\]}$"
  check --net "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGWYYYYYYYY")

expect_exit_match(0 "^{\"formula\": \"([URFDBL][-+2])+\", \"moves\": (1[0-9]|2[01])}$" scramble --random-state --seed 3)
set(first "${last_output}")
expect_exit_match(0 "^{\"formula\": \"([URFDBL][-+2])+\", \"moves\": (1[0-9]|2[01])}$" scramble --seed 3 --random-state)
if(NOT first STREQUAL last_output)
  message(FATAL_ERROR "the same seed gave two scrambles:\n ${first}\n ${last_output}")
endif()
expect_exit_match(0 "^{\"formula\": \"([URFDBL][-+2])+\", \"moves\": (1[0-9]|2[01])}$" scramble --random-state)

expect_exit_match(0 "^{\"solves\": 20, \"unsolved\": 0, \"movesMean\": [0-9.]+, \"movesMax\": (1[0-9]|2[01]), \"secondsMedian\": ${SECONDS}, \"secondsP99\": ${SECONDS}, \"secondsMax\": ${SECONDS}, \"initSeconds\": ${SECONDS}, \"peakRssMb\": [0-9.]+, .*}$"
  bench-shortest --count 20 --seed 2)
expect_exit_match(0 "^{\"solves\": 5, \"unsolved\": 0, \"movesMean\": [0-9.]+, \"movesMax\": (1[0-9]|20), " bench-shortest --max 20 --count 5)
# The proving search: cubes near solved all proven, every answer applied and right.
expect_exit_match(0 "^{\"nearCubes\": 5, \"nearProven\": 5, .*\"randomCubes\": 1, \"randomBudgetSeconds\": 1, .*\"wrong\": 0}$"
  bench-shortest --proven --count 5 --seconds 1)

foreach(bad
    "shortest"
    "shortest;R+;U+"
    "shortest;--max;x;R+"
    "shortest;--max;-1;R+"
    "shortest;--max;5;--max;5;R+"
    "shortest;--net;${SOLVED_NET};R+"
    "shortest;--net;WWW"
    "shortest;--net;XWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY"
    "shortest;--seed;3;R+"
    "shortest;--random-state;R+"
    "shortest;--proven;R+"
    "bench-shortest;--proven;--max;20"
    "bench-shortest;--proven;--count;0"
    "shortest;--max;20;--seconds;1;R+"
    "shortest;--seconds;-1;R+"
    "check;--seconds;1;--net;${SOLVED_NET}"
    "check"
    "check;--net"
    "check;--net;${SOLVED_NET};extra"
    "check;--net;${SOLVED_NET}W"
    "check;--max;3;--net;${SOLVED_NET}"
    "scramble"
    "scramble;--seed;3"
    "scramble;--random-state;--seed;x"
    "scramble;--random-state;extra"
    "scramble;--random-state;--random-state"
    "scramble;--random-state;--seed;-3"
    "bench-shortest;--count;1234567890123456"
    "bench-shortest;--count;-1"
    "bench-shortest;--count;many"
    "bench-shortest;--net;${SOLVED_NET}"
    "bench-shortest;extra")
  expect_refused(${bad})
endforeach()
