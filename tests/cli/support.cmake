# tavio-cli progress and support as a script would call them.
include(${CMAKE_CURRENT_LIST_DIR}/common/CliExpect.cmake)

expect_output("{\"completeFaceCount\": 6, \"layerCode\": 123}" progress "X+Z2")
expect_output("{\"completeFaceCount\": 2, \"layerCode\": 23}" progress "U+")
expect_output("{\"completeFaceCount\": 2, \"layerCode\": 2}" progress "U+D-")

expect_output("{\"startLayerCode\": 123, \"shown\": [], \"executed\": [], \"messages\": [\"６面がすべて揃っています。 \"], \"failure\": null, \"solved\": true}"
  support --net ${SOLVED_NET})
# One quarter turn of R: undone by the first formula, then only the rotations of each stage.
expect_output("{\"startLayerCode\": 0, \"shown\": [\"R-X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"X+\", \"Y-Y-X-\", \"X-\", \"X-\", \"X-\", \"X-\"], \"executed\": [\"Y-Y-X-\"], \"messages\": [], \"failure\": null, \"solved\": true}"
  support "R+")
# The white layer on top with the cube turned: set up, told, then the last layer.
expect_match("^{\"startLayerCode\": 12, \"shown\": \\[[^]]+\\], \"executed\": \\[\"Z2\", \"X\\+\", \"Y-Y-X-\"\\], \"messages\": \\[\"下段・中段が揃っています。 \"\\], \"failure\": null, \"solved\": true}$"
  support "D+")
expect_match("\"failure\": null, \"solved\": true}$" support "R+U-F2L+D-B2R2U+F-D2L-B+")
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
  execute_process(COMMAND ${CLI} ${bad} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "")
    message(FATAL_ERROR "tavio-cli ${bad}: expected exit 2 and no output, got ${rc}: ${out}")
  endif()
endforeach()
