# tavio-cli --lang: with "en" every text meant for a person (stderr, and the
# fields a person reads) is English while the keys and the values for scripts
# stay as they are; with "ja" every answer is the one given with no choice made.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/cli_language)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/cstimer.json [=[{"session1":[[[0,12345],"R","",1700000000]],"properties":{"sessionData":"{\"1\":{\"name\":\"main\"}}"}}]=])
execute_process(COMMAND ${CLI} times import ${dir}/cstimer.json --db ${dir}/times.db RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the database for the checks could not be made")
endif()
file(WRITE ${dir}/penalty.json "{\"session1\":[[[0,1000],\"R\",\"\",1],\n  [[5,1000],\"R\",\"\",1]]}")
file(WRITE ${dir}/description.json [=[{"session1":[],"properties":{"sessionData":"{\"1\":{},\"1\":{}}"}}]=])
file(WRITE ${dir}/truncated.json "{\"session1\":[[[0,1000],\"R\"")
# "ペナルティがありません" reads like the format "%1がありません" and is still one text.
file(WRITE ${dir}/no-penalty.json "{\"session1\":[[[]]]}")
file(WRITE ${dir}/notes.txt "not a database\n")
set(FLIPPED_NET "WWWWWOWWWOOOWOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY")
set(WHITE_TOO_OFTEN "WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYW")

# Each call: its exit code, the keys whose values a person reads (every other
# byte of the answer is the same in both languages), and its arguments, all
# separated by "|".
set(calls
  "0|level,text|problem|3"
  "0|failure|solve|--method|1|--net|${FLIPPED_NET}"
  "0|failure|solve|--method|3|--net|${FLIPPED_NET}"
  "2|error|solve|--method|2|--net|${WHITE_TOO_OFTEN}"
  "0|messages,failure|support|--net|${FLIPPED_NET}"
  "0|messages,failure|support|X+"
  "0|message|check|--net|${WHITE_TOO_OFTEN}"
  "2|message|shortest|--net|${FLIPPED_NET}"
  "2|error|convert|--to|tavio|R U (R"
  "2|error|convert|--to|common|R+Q"
  "2|error|apply|--notation|common|R ) U"
  "2|error|times|import|${dir}/penalty.json|--db|${dir}/times.db"
  "2|error|times|import|${dir}/description.json|--db|${dir}/times.db"
  "2|error|times|import|${dir}/truncated.json|--db|${dir}/times.db"
  "2|error|times|import|${dir}/no-penalty.json|--db|${dir}/times.db"
  "2|error|times|import|${dir}/missing.json|--db|${dir}/times.db"
  "2|error|times|import|${dir}|--db|${dir}/times.db"
  "2|error|times|stats|--db|${dir}/notes.txt"
  "2|error|times|stats|--db|${dir}/missing.db"
  "2|error|times|stats|--db|${dir}/times.db|--session|nobody"
  "0||times|stats|--db|${dir}/times.db|--session|main")

# Whether `text` holds a character of the Japanese ranges (U+3000..U+9FFF,
# the full-width and half-width forms U+FF00..U+FFEF), found in its UTF-8 bytes.
function(has_japanese text out)
  string(HEX "${text}" hex)
  if(hex MATCHES "^(..)*(e[3-9]|ef[b][c-f])")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The answer with the values of `keys` (a string or an array of strings) left out.
function(without_texts answer keys out)
  string(REPLACE "," ";" keys "${keys}")
  foreach(key ${keys})
    string(REGEX REPLACE "\"${key}\": (\"([^\"\\\\]|\\\\.)*\"|\\[(\"([^\"\\\\]|\\\\.)*\"(, )?)*\\])" "\"${key}\": TEXT"
           answer "${answer}")
  endforeach()
  set(${out} "${answer}" PARENT_SCOPE)
endfunction()

set(japanese_seen FALSE)
foreach(call ${calls})
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" fields "${call}")
  set(want_rc ${CMAKE_MATCH_1})
  set(keys "${CMAKE_MATCH_2}")
  string(REPLACE "|" ";" args "${CMAKE_MATCH_3}")
  execute_process(COMMAND ${CLI} ${args} OUTPUT_VARIABLE plain ERROR_VARIABLE plain_err RESULT_VARIABLE plain_rc)
  execute_process(COMMAND ${CLI} --lang ja ${args} OUTPUT_VARIABLE ja ERROR_VARIABLE ja_err RESULT_VARIABLE ja_rc)
  execute_process(COMMAND ${CLI} --lang en ${args} OUTPUT_VARIABLE en ERROR_VARIABLE en_err RESULT_VARIABLE en_rc)
  if(NOT plain_rc EQUAL want_rc OR NOT ja_rc EQUAL want_rc OR NOT en_rc EQUAL want_rc)
    message(FATAL_ERROR "tavio-cli ${args}: exit ${plain_rc}, with --lang ja ${ja_rc}, with --lang en ${en_rc}; want ${want_rc}")
  endif()
  if(NOT ja STREQUAL plain OR NOT ja_err STREQUAL plain_err)
    message(FATAL_ERROR "tavio-cli --lang ja ${args} answers differently from no choice:\n${ja}${ja_err}\n${plain}${plain_err}")
  endif()
  has_japanese("${en}${en_err}" english_has_japanese)
  if(english_has_japanese)
    message(FATAL_ERROR "tavio-cli --lang en ${args} is not all English:\n${en}${en_err}")
  endif()
  has_japanese("${plain}${plain_err}" plain_has_japanese)
  if(plain_has_japanese)
    set(japanese_seen TRUE)
  endif()
  without_texts("${plain}" "${keys}" plain_rest)
  without_texts("${en}" "${keys}" en_rest)
  if(NOT en_rest STREQUAL plain_rest)
    message(FATAL_ERROR "tavio-cli --lang en ${args}: more than the texts differ:\n${en_rest}\n${plain_rest}")
  endif()
endforeach()
# The checks would pass on a tool that speaks English either way.
if(NOT japanese_seen)
  message(FATAL_ERROR "no call answered in Japanese without --lang")
endif()

# The choice comes first, and only "ja" or "en".
foreach(bad "--lang" "--lang;fr;problem;3" "--lang;en" "--lang;EN;problem;3" "problem;--lang;en;3" "--lang;en;--lang;en;problem;3")
  expect_refused(${bad})
endforeach()
file(REMOVE_RECURSE ${dir})
