# Runs tavio-cli as a script would and compares its one-line answers.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)
function(expect_apply formula expected)
  execute_process(COMMAND ${CLI} apply "${formula}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  string(STRIP "${out}" out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "tavio-cli apply '${formula}'\n got (${rc}): ${out}\n want: ${expected}")
  endif()
endfunction()

expect_apply("R+"
  "{\"stickers\": \"WWWWWWOOOOOOOOOYYYRRRRRRWWWBBBBBBBBBGGGGGGGGGYYYYYYRRR\", \"centers\": [\"W\", \"O\", \"G\", \"R\", \"B\", \"Y\"], \"edges\": [\"WO\", \"OG\", \"WR\", \"WB\", \"GY\", \"WG\", \"RB\", \"OB\", \"OY\", \"GR\", \"RY\", \"BY\"], \"corners\": [\"OGY\", \"WOG\", \"WRB\", \"WOB\", \"GRY\", \"WGR\", \"RBY\", \"OBY\"], \"moves\": 1, \"undo\": \"R+\", \"history\": \"R+ \"}")
expect_apply(""
  "{\"stickers\": \"WWWWWWWWWOOOOOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY\", \"centers\": [\"W\", \"O\", \"G\", \"R\", \"B\", \"Y\"], \"edges\": [\"WO\", \"WG\", \"WR\", \"WB\", \"OG\", \"GR\", \"RB\", \"OB\", \"OY\", \"GY\", \"RY\", \"BY\"], \"corners\": [\"WOG\", \"WGR\", \"WRB\", \"WOB\", \"OGY\", \"GRY\", \"RBY\", \"OBY\"], \"moves\": 0, \"undo\": \"\", \"history\": \"\"}")

foreach(bad "" "nonsense" "apply;a;b" "bench-turns;12x" "bench-turns;-1" "bench-turns;1234567890123")
  expect_refused(${bad})
endforeach()
