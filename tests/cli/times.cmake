# tavio-cli times import, export and stats, and bench-times, as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/cli_times)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(db ${dir}/times.db)

# Two sessions as csTimer exports them: a +2 and a DNF, split times, a
# reconstruction, a session named by a number.
set(CSTIMER_FILE [=[{"session1":[[[0,12345],"R U2 F' D","",1700000000],[[2000,9870],"L2 B","slow, \"OLL\"",1700000100],[[-1,30010,4000],"U R","",1700000200],[[0,11000],"U","",1700000300],[[0,10500],"U","",1700000400]],"session2":[[[0,20000],"D2 F","",1700001000,["R@0 U'@412","333"]]],"properties":{"sessionData":"{\"1\":{\"name\":\"main\",\"opt\":{},\"rank\":1},\"2\":{\"name\":2,\"opt\":{},\"rank\":2}}"}}]=])
file(WRITE ${dir}/cstimer.json "${CSTIMER_FILE}")

expect_output("{\"sessions\": 2, \"solves\": 6}" times import ${dir}/cstimer.json --db ${db})
# Singles 12340, 11870, DNF, 11000, 10500: the ao5 drops 10500 and the DNF.
expect_output("{\"count\": 5, \"best\": 10500, \"worst\": \"DNF\", \"mean\": 11430, \"mo3\": {\"current\": \"DNF\", \"best\": \"DNF\"}, \"ao5\": {\"current\": 11740, \"best\": 11740}, \"ao12\": {\"current\": null, \"best\": null}, \"ao50\": {\"current\": null, \"best\": null}, \"ao100\": {\"current\": null, \"best\": null}, \"ao1000\": {\"current\": null, \"best\": null}}"
  times stats --db ${db} --session main)
expect_match("^{\"count\": 1, \"best\": 20000, \"worst\": 20000, \"mean\": 20000, \"mo3\": {\"current\": null, " times stats --session 2 --db ${db})

# Out again, the same file.
execute_process(COMMAND ${CLI} times export --db ${db} --format cstimer OUTPUT_VARIABLE exported RESULT_VARIABLE rc)
string(STRIP "${exported}" exported)
if(NOT rc EQUAL 0 OR NOT exported STREQUAL CSTIMER_FILE)
  message(FATAL_ERROR "times export --format cstimer gave (${rc}):\n${exported}\nnot the file imported:\n${CSTIMER_FILE}")
endif()
execute_process(COMMAND ${CLI} times export --db ${db} --format csv --session main OUTPUT_VARIABLE csv RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT csv MATCHES "^session,no,time_ms,penalty,result_ms,scramble,comment,date,moves\r?\nmain,1,12345,,12340,R U2 F' D,,2023-11-14T22:13:20Z,\r?\nmain,2,9870,\\+2,11870,L2 B,\"slow, \"\"OLL\"\"\",")
  message(FATAL_ERROR "times export --format csv gave (${rc}):\n${csv}")
endif()

# A malformed file imports nothing and says where it is wrong.
file(WRITE ${dir}/bad.json "{\"session1\":[[[0,1000],\"R\",\"\",1],\n  [[5,1000],\"R\",\"\",1]]}")
expect_exit_match(2 "^{\"error\": \".*bad.json: 2 行 5 文字目: session1 の 2 番目の記録: ペナルティは.*\", \"line\": 2, \"column\": 5}$"
  times import ${dir}/bad.json --db ${db})
expect_match("^{\"count\": 5, " times stats --db ${db} --session main)

# A file an editor saved with a byte order mark is read as without it.
string(ASCII 239 187 191 BOM)
file(WRITE ${dir}/bom.json "${BOM}{\"session1\":[[[0,1000],\"R\",\"\",1]]}")
expect_output("{\"sessions\": 1, \"solves\": 1}" times import ${dir}/bom.json --db ${dir}/bom.db)
# A file larger than any csTimer export is refused from its size, with the
# limit, nothing read (a hole of 600 MB that takes no room on the disk).
file(WRITE ${dir}/huge.json "{")
execute_process(COMMAND truncate -s 600M ${dir}/huge.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the 600 MB file could not be made")
endif()
expect_exit_match(2 "^{\"error\": \"「.*huge.json」は大きすぎます（512 MB まで。何も読み込んでいません）\"}$"
  times import ${dir}/huge.json --db ${db})
file(REMOVE ${dir}/huge.json)

# A foreign file under --db is refused and left as it was; so is a link.
file(WRITE ${dir}/notes.txt "not a database\n")
expect_refused(times import ${dir}/cstimer.json --db ${dir}/notes.txt)
expect_refused(times stats --db ${dir}/notes.txt)
file(READ ${dir}/notes.txt notes)
if(NOT notes STREQUAL "not a database\n")
  message(FATAL_ERROR "the foreign file was changed: ${notes}")
endif()
file(CREATE_LINK ${db} ${dir}/link.db SYMBOLIC)
expect_refused(times stats --db ${dir}/link.db)
expect_refused(times import ${dir}/cstimer.json --db ${dir})
# Reading commands make no database.
expect_refused(times stats --db ${dir}/missing.db)
expect_refused(times export --db ${dir}/missing.db --format csv)
if(EXISTS ${dir}/missing.db)
  message(FATAL_ERROR "times stats made a database")
endif()

expect_match("^{\"solves\": 3000, \"import_100k_s\": [0-9.e-]+, \"open_session_ms\": [0-9.e-]+, \"open_session_cpu_ms\": [0-9.e-]+, \"add_solve_ms\": [0-9.e-]+, \"add_solve_mean_ms\": [0-9.e-]+, \"refresh_figures_ms\": [0-9.e-]+, \"db_bytes_per_solve\": [0-9.e-]+}$"
  bench-times --count 3000)

foreach(bad
    "times"
    "times;frobnicate;--db;${db}"
    "times;import;--db;${db}"
    "times;import;${dir}/cstimer.json"
    "times;import;${dir}/missing.json;--db;${db}"
    "times;import;${dir};--db;${db}"
    "times;export;--db;${db}"
    "times;export;--db;${db};--format;xml"
    "times;export;--db;${db};--format;csv;--session;nobody"
    "times;stats;--db;${db}"
    "times;stats;--db;${db};--session;nobody"
    "times;stats;--db;${db};--db;${db}"
    "times;stats;--db;${db};extra"
    "bench-times;--count;0"
    "bench-times;extra")
  expect_refused(${bad})
endforeach()
file(REMOVE_RECURSE ${dir})
