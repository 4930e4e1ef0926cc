# tavio-cli convert and apply --notation, called as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

# Common notation to the program's formulas.
expect_exit(0 "{\"formula\": \"R+U+R-U-\"}" convert --to tavio "R U R' U'")
expect_exit(0 "{\"formula\": \"r2U+r2U2\"}" convert --to tavio "M2 U M2 U2")
expect_exit(0 "{\"formula\": \"Z+X-\"}" convert --to tavio "x y'")
expect_exit(0 "{\"formula\": \"R+U+R+U+F+f+\"}" convert --to tavio "(R U)2 // twice\nFw")
expect_exit(0 "{\"formula\": \"R+U-\"}" convert --to tavio "Ｒ　Ｕ’")
# Refusals name the character and count characters, not bytes.
expect_exit(2 "{\"error\": \"3文字目の「Ｑ」は一般記法では読めません。\", \"position\": 3}"
  convert --to tavio "Ｒ　Ｑ")
expect_exit(2 "{\"error\": \"2文字目の「)」に対応する「(」がありません。\", \"position\": 2}"
  convert --to tavio "R)")

# The program's formulas in the common notation; a character the program's
# notation has not is refused, named, with its place.
expect_exit(0 "{\"formula\": \"R M' y' x2\"}" convert --to common "R+r+X- Z2")
expect_exit(0 "{\"formula\": \"\"}" convert --to common "   ")
expect_exit(2 "{\"error\": \"1文字目の「d」はTAVIO記法では読めません。\", \"position\": 1}"
  convert --to common "d+x2")
expect_exit(2 "{\"error\": \"8文字目の「d」はTAVIO記法では読めません。\", \"position\": 8}"
  convert --to common "R+r+X- d+Z2")
expect_exit(2 "{\"error\": \"3文字目の「2」はこの位置では使えません。\", \"position\": 3}"
  convert --to common "R+2")
# Both single quotes a word processor puts read as a prime.
expect_exit(0 "{\"formula\": \"R-U-R2\"}" convert --to tavio "R’ U‘ R2‘")

# apply --notation common is apply of the formula the text reads as.
execute_process(COMMAND ${CLI} apply "R+U+R-U-F2" OUTPUT_VARIABLE plain RESULT_VARIABLE rc)
string(STRIP "${plain}" plain)
expect_exit(0 "${plain}" apply --notation common "R U R' U' F2")
expect_exit(0 "${plain}" apply --notation tavio "R+U+R-U-F2")
expect_exit(2 "{\"error\": \"1文字目の「'」はこの位置では使えません。\", \"position\": 1}"
  apply --notation common "'R")

# Wrong calls: usage on stderr, exit 2.
foreach(bad "convert" "convert;--to;tavio" "convert;--to;other;R" "convert;--from;tavio;R"
            "apply;--notation;other;R" "apply;--notation;common")
  expect_refused(${bad})
endforeach()
