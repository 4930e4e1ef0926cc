# tavio-cli progress and support as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

expect_output("{\"completeFaceCount\": 6, \"layerCode\": 123}" progress "X+Z2")
expect_output("{\"completeFaceCount\": 2, \"layerCode\": 23}" progress "U+")
expect_output("{\"completeFaceCount\": 2, \"layerCode\": 2}" progress "U+D-")

expect_output("{\"startLayerCode\": 123, \"shown\": [], \"executed\": [], \"sequence\": [], \"messages\": [\"６面がすべて揃っています。 \"], \"failure\": null, \"solved\": true}"
  support --net ${SOLVED_NET})
# One quarter turn of R: undone by the first formula, then only the rotations of each stage.
expect_output("{\"startLayerCode\": 0, \"shown\": [\"R-X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"Y-Y-X-\", \"X-\", \"X-\", \"X-\", \"X-\"], \"executed\": [\"Y-Y-X-\"], \"sequence\": [\"R-X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"Y-Y-X-\", \"X-\", \"X-\", \"X-\", \"X-\", \"Y-Y-X-\"], \"messages\": [], \"failure\": null, \"solved\": true}"
  support "R+")
# The white layer on top with the cube turned: set up, told, then the last layer.
expect_match("^{\"startLayerCode\": 12, \"shown\": \\[[^]]+\\], \"executed\": \\[\"Z2\", \"X\\+\", \"Y-Y-X-\"\\], \"sequence\": \\[\"Z2\", \"X\\+\", [^]]+, \"Y-Y-X-\"\\], \"messages\": \\[\"下段・中段が揃っています。 \"\\], \"failure\": null, \"solved\": true}$"
  support "D+")
expect_match("\"failure\": null, \"solved\": true}$" support "R+U-F2L+D-B2R2U+F-D2L-B+")
# "sequence" is the whole run in the order applied, the program's own turns
# among the user's: replayed after the set-up it leaves the cube solved, white
# up. Middle-slice turns and holds carry the centres away; the run first shows
# the holds that bring them home.
foreach(setUp "R+u+" "r2U-r-F2L2D2R2F-D+B2" "Z2D+" "X+U+" "u+U+" "Y+R2U+D-F2U-D+")
  expect_match("\"failure\": null, \"solved\": true}$" support "${setUp}")
  string(JSON sequence GET "${last_output}" sequence)
  string(JSON count LENGTH "${sequence}")
  math(EXPR last "${count} - 1")
  set(replay "${setUp}")
  foreach(i RANGE ${last})
    string(JSON formula GET "${sequence}" ${i})
    string(APPEND replay "${formula}")
  endforeach()
  expect_match("^{\"stickers\": \"${SOLVED_NET}\", \"centers\": \\[\"W\", \"O\", \"G\"" apply "${replay}")
endforeach()
expect_match("\"shown\": \\[\"X-\", \"R-X\\+\", " support "R+u+")

# One flipped edge: no real cube looks like this.
expect_match("\"messages\": \\[\"面の色が正しくありません\"\\], \"failure\": \"面の色が正しくありません\", \"solved\": false}$"
  support --net "WWWWWOWWWOOOWOOOOORRRRRRRRRBBBBBBBBBGGGGGGGGGYYYYYYYYY")

foreach(bad
    "progress"
    "progress;R+;U+"
    "support"
    "support;R+;U+"
    "support;--net"
    "support;--net;WWW"
    "support;--method;1;R+")
  expect_refused(${bad})
endforeach()
