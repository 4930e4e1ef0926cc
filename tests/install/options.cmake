# The program's command line: --help and --version answer and exit 0 (without
# a display too), anything else is refused with a message and exit 2.
function(run_program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# No display at all: the answers must not need one.
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)

foreach(option --help -h)
  run_program(${no_display} ${PROGRAM} ${option})
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: tavio333" OR NOT out MATCHES "--version"
     OR NOT out MATCHES "RCUBE.INI" OR NOT err STREQUAL "")
    message(FATAL_ERROR "tavio333 ${option}: want the usage on stdout and exit 0\n got (${rc}): ${out}${err}")
  endif()
endforeach()

run_program(${no_display} ${PROGRAM} --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tavio333 ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "tavio333 --version: want 'tavio333 ${VERSION}' and exit 0\n got (${rc}): ${out}${err}")
endif()

# Unknown options and stray arguments are refused before the window system
# starts, so without a display too; Qt's own options and their values are
# stepped over ("-platform offscreen", "--style=Fusion"), the program's
# --data-folder-blocked and --make-data-folder need their folder.
foreach(bad "--bogus" "-x" "RCUBE.INI" "--style=Fusion;extra" "--version=2" "-platform;offscreen;--bogus"
            "-style" "--data-folder-blocked" "--make-data-folder" "-reverse;-x")
  run_program(${no_display} ${PROGRAM} ${bad})
  list(GET bad -1 named)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown option '${named}'")
    message(FATAL_ERROR "tavio333 ${bad}: want '${named}' refused on stderr and exit 2\n got (${rc}): ${out}${err}")
  endif()
endforeach()

# --lang takes "ja" or "en" and nothing else, refused without a display too.
foreach(bad "--lang;fr" "--lang" "--lang;EN")
  run_program(${no_display} ${PROGRAM} ${bad})
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown option '--lang'")
    message(FATAL_ERROR "tavio333 ${bad}: want '--lang' refused on stderr and exit 2\n got (${rc}): ${out}${err}")
  endif()
endforeach()
run_program(${no_display} ${PROGRAM} --lang en --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tavio333 ${VERSION}\n")
  message(FATAL_ERROR "tavio333 --lang en --version: want the version\n got (${rc}): ${out}${err}")
endif()

# With the window system started, an option of another platform than the one
# running is left by Qt and refused all the same.
run_program(QT_QPA_PLATFORM=offscreen ${PROGRAM} -display :0)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown option '-display'")
  message(FATAL_ERROR "tavio333 -display :0 offscreen: want a message on stderr and exit 2\n got (${rc}): ${out}${err}")
endif()

# --make-data-folder makes the folder the launcher found missing and runs in
# it; --version answers first, without making it. A folder that cannot be
# made (a file of its name in the way) is named on stderr, exit 1, without a
# display, and the file is left as it was.
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/make-data-folder)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
run_program(${no_display} ${PROGRAM} --make-data-folder ${scratch}/new/tavio333 --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tavio333 ${VERSION}\n" OR EXISTS ${scratch}/new)
  message(FATAL_ERROR "tavio333 --make-data-folder F --version: want the version and no folder\n got (${rc}): ${out}${err}")
endif()
file(WRITE ${scratch}/tavio333 "not a folder\n")
run_program(--unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM} --make-data-folder ${scratch}/tavio333)
file(READ ${scratch}/tavio333 kept)
if(NOT rc EQUAL 1 OR NOT err MATCHES "data folder '${scratch}/tavio333' cannot be used" OR NOT kept STREQUAL "not a folder\n")
  message(FATAL_ERROR "tavio333 --make-data-folder over a file: want it named on stderr and exit 1\n got (${rc}): ${out}${err}")
endif()

# --in-data-folder does the same with the desktop's data folder:
# $XDG_DATA_HOME/tavio333, ~/.local/share/tavio333 when XDG_DATA_HOME is unset
# or relative. It needs a HOME for that.
file(WRITE ${scratch}/data/tavio333 "not a folder\n")
foreach(case "XDG_DATA_HOME=${scratch}/data" "XDG_DATA_HOME=relative;HOME=${scratch}/data/tavio333/..")
  run_program(--unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${case} ${PROGRAM} --in-data-folder)
  if(case MATCHES "^XDG_DATA_HOME=relative")
    set(named "${scratch}/data/tavio333/../.local/share/tavio333")
  else()
    set(named "${scratch}/data/tavio333")
  endif()
  if(NOT rc EQUAL 1 OR NOT err MATCHES "data folder '${named}' cannot be used")
    message(FATAL_ERROR "tavio333 --in-data-folder with ${case}: want '${named}' named on stderr and exit 1\n got (${rc}): ${out}${err}")
  endif()
endforeach()
run_program(--unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=XDG_DATA_HOME --unset=HOME
            ${PROGRAM} --in-data-folder)
if(NOT rc EQUAL 1 OR NOT err MATCHES "HOME is not set")
  message(FATAL_ERROR "tavio333 --in-data-folder without HOME: want it said on stderr and exit 1\n got (${rc}): ${out}${err}")
endif()
run_program(${no_display} HOME=${scratch}/home --unset=XDG_DATA_HOME ${PROGRAM} --in-data-folder --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "tavio333 ${VERSION}\n" OR EXISTS ${scratch}/home)
  message(FATAL_ERROR "tavio333 --in-data-folder --version: want the version and no folder\n got (${rc}): ${out}${err}")
endif()
file(REMOVE_RECURSE ${scratch})
