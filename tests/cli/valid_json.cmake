# Every answer is one JSON object in valid UTF-8, whatever bytes the call gave:
# an argument echoed back (a problem "number", a path, a session name) has its
# bytes that are no UTF-8 replaced and its control characters escaped.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

set(dir ${CMAKE_CURRENT_BINARY_DIR}/cli_valid_json)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(db ${dir}/times.db)
file(WRITE ${dir}/cstimer.json [=[{"session1":[[[0,12345],"R","",1700000000]],"properties":{"sessionData":"{\"1\":{\"name\":\"main\"}}"}}]=])
execute_process(COMMAND ${CLI} times import ${dir}/cstimer.json --db ${db} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the database for the checks could not be made")
endif()

string(ASCII 255 FF)
string(ASCII 254 FE)
string(ASCII 1 SOH)
string(ASCII 127 DEL)
# A lone continuation byte, a cut three-byte character and an overlong "/".
string(ASCII 128 CONT)
string(ASCII 227 E3)
string(ASCII 192 C0)
string(ASCII 175 AF)
set(BAD "${FF}${FE}${CONT}${E3}${CONT}${C0}${AF}${SOH}${DEL}")

# The answer's bytes, as hex: printable ASCII and well-formed UTF-8 sequences
# only (no overlong forms, no surrogates, nothing past U+10FFFF), and no
# control character, DEL included, left unescaped.
set(UTF8_BYTES "([2-6][0-9a-f]|7[0-9a-e]|c[2-9a-f][89ab][0-9a-f]|d[0-9a-f][89ab][0-9a-f]|e0[ab][0-9a-f][89ab][0-9a-f]|e[1-9a-cef][89ab][0-9a-f][89ab][0-9a-f]|ed[89][0-9a-f][89ab][0-9a-f]|f0[9ab][0-9a-f][89ab][0-9a-f][89ab][0-9a-f]|f[1-3][89ab][0-9a-f][89ab][0-9a-f][89ab][0-9a-f]|f48[0-9a-f][89ab][0-9a-f][89ab][0-9a-f])")

# tavio-cli ARGN exits with want_rc and prints one line of valid UTF-8 that is a JSON object.
function(expect_valid_answer want_rc)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  string(REGEX REPLACE "\n$" "" line "${out}")
  string(HEX "${line}" hex)
  string(JSON type ERROR_VARIABLE not_json TYPE "${line}")
  if(NOT rc EQUAL want_rc OR NOT hex MATCHES "^${UTF8_BYTES}*$" OR NOT type STREQUAL "OBJECT")
    message(FATAL_ERROR "tavio-cli ${ARGN}\n got (${rc}): ${out}\n hex: ${hex}\n ${not_json}\n want (${want_rc}) one JSON object in valid UTF-8")
  endif()
endfunction()

foreach(lang ja en)
  expect_valid_answer(2 --lang ${lang} problem "${BAD}")
  expect_valid_answer(2 --lang ${lang} judge "${BAD}" R+)
  expect_valid_answer(2 --lang ${lang} times stats --db "${BAD}")
  expect_valid_answer(2 --lang ${lang} times stats --db "${dir}/${BAD}.db")
  expect_valid_answer(2 --lang ${lang} times stats --db ${db} --session "${BAD}")
  expect_valid_answer(2 --lang ${lang} times export --db ${db} --format csv --session "${BAD}")
  expect_valid_answer(2 --lang ${lang} times import "${dir}/${BAD}.json" --db ${db})
  expect_valid_answer(2 --lang ${lang} convert --to tavio "R ${BAD}")
  expect_valid_answer(2 --lang ${lang} convert --to common "R+${BAD}")
  expect_valid_answer(2 --lang ${lang} apply --notation common "${BAD}")
  expect_valid_answer(0 --lang ${lang} apply "R+${BAD}")
  expect_valid_answer(0 --lang ${lang} support "${BAD}")
  expect_valid_answer(0 --lang ${lang} solve --method 1 "${BAD}")
  expect_valid_answer(2 --lang ${lang} solve --method 1 --net "${BAD}")
  expect_valid_answer(2 --lang ${lang} check --net "${BAD}")
  expect_valid_answer(2 --lang ${lang} shortest --net "${BAD}")
endforeach()

# The replacement is visible where the bytes were: "\xff\xfe" reads as two
# U+FFFD, a control character as its escape.
expect_exit_match(2 "^{\"error\": \"no problem \\\\\"��\\\\u0001\\\\\"; " problem "${FF}${FE}${SOH}")
file(REMOVE_RECURSE ${dir})
