# tavio-cli problem and judge, called as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

expect_output("{\"number\": 1, \"level\": \"初級 1\", \"text\": \"「白橙緑」のキューブを入れて、上段を完成させてください。\", \"limit\": 6, \"setup\": \"R-D+R+U+L+D2L-U-D2\"}"
  problem 1)
expect_output("{\"number\": 11, \"level\": \"中級 1\", \"text\": \"白のエッジキューブを４つ入れ､上段に白の十字を完成させてください｡ \\r\\nただし、センターキューブに色を揃えること。\", \"limit\": 18, \"setup\": \"R-L-U+F+f+D+f-r+D+r-R+B+L2\"}"
  problem 11)
expect_output("{\"number\": 30, \"level\": \"上級 10\", \"text\": \"６面を完成させてください。\\r\\n（２面体・３面体向き変え２）\", \"limit\": 16, \"setup\": \"Y2X-F+R+U+R-U-F-B-R-U-R+U+B+\"}"
  problem 30)

# Problem 13 undone in the upside-down holding: the first two layers stand,
# but with 14 moves of a limit of 11, so it fails; seven moves pass.
expect_output("{\"solved\": false, \"moves\": 14, \"limitReached\": true, \"formulasApplied\": 1}"
  judge 13 "F-U+F+U+R+U-R-F-U+F+U+R+U-R-")
expect_output("{\"solved\": true, \"moves\": 7, \"limitReached\": false, \"formulasApplied\": 1}"
  judge 13 "R+U2R-U2F-U-F+")
# Problem 17 allows 6: a solve with exactly 6 passes, one more move fails it.
expect_output("{\"solved\": true, \"moves\": 6, \"limitReached\": true, \"formulasApplied\": 1}"
  judge 17 "R2u-R2u+U2U-")
expect_output("{\"solved\": false, \"moves\": 7, \"limitReached\": true, \"formulasApplied\": 1}"
  judge 17 "R2u-R2u+U+U-U+")
# Problem 7 undone move by move: seven moves, a whole cube is not a top layer.
expect_output("{\"solved\": false, \"moves\": 7, \"limitReached\": false, \"formulasApplied\": 7}"
  judge 7 D+ L+ D2 L- R- D+ R+)
# Problem 21 solved within its limit of 13.
expect_output("{\"solved\": true, \"moves\": 9, \"limitReached\": false, \"formulasApplied\": 1}"
  judge 21 "R2U-B-F+R2B+F-U-R2")
# The limit of 6: the sixth move judges, later entries are not executed.
expect_output("{\"solved\": false, \"moves\": 6, \"limitReached\": true, \"formulasApplied\": 2}"
  judge 1 "U+U+U+U+U+" "X+R+" "F+")

foreach(bad "problem;0" "problem;31" "problem;x" "problem;-1" "judge;31;R+" "judge;0" "problem" "judge" "problem;1;2" "problem;001")
  expect_refused(${bad})
endforeach()
