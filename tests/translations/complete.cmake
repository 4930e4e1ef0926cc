# Every text the program shows has its English: lupdate reads the sources into
# a copy of each .ts file, and the copy must hold no message that is new or
# unfinished (a text added or changed in the sources without its translation)
# and nothing lupdate could not place.
# Called with -DLUPDATE= -DOPTIONS= (lupdate's options, a list) -DSOURCE= (the
# source tree) -DSOURCES= (the file listing the sources) -DWORK= (a scratch
# folder) -DTS= (the .ts files, a list).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(ts ${TS})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${SOURCE} @${SOURCES} -ts ${copy}
    WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name} (${code}):\n${out}${err}")
  endif()
  # Messages lupdate cannot give a context ("Qualifying with unknown
  # namespace/class") would land in the wrong one and never be found.
  if(err MATCHES "unknown namespace/class|Cannot invoke tr")
    message(FATAL_ERROR "lupdate cannot place some texts:\n${err}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*(<byte[^>]*>[^<]*)*</source>[^<]*<translation type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    string(REGEX REPLACE "<message[^>]*>[^<]*<source>|</source>[^<]*<translation type=\"unfinished\"" "" sources "${unfinished}")
    message(FATAL_ERROR "${name}: ${count} text(s) without a translation (run the target update_translations and translate):\n${sources}")
  endif()
endforeach()
