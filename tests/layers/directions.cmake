# Which headers each library of the program can include: those of its own
# folders and of folders below it, never one above it or beside it. For every
# library and every folder it must not use, a source including a header of that
# folder is preprocessed with the library's include folders and has to fail
# for want of that header; a header of its own folders has to be found.
# Called with -DTABLE= (the libraries, their folders and include folders, as
# the build has them), -DSOURCE= (the source tree), -DCXX= (the compiler) and
# -DWORK= (a scratch folder).
cmake_minimum_required(VERSION 3.25)

# What each folder may include besides itself, directly or through another.
set(core_folders text model engine solver/shortest solver support challenge colours)
set(below_text "")
set(below_model text)
set(below_engine text model)
set(below_solver/shortest text model engine)
set(below_solver text model engine)
set(below_support text model engine solver)
set(below_challenge text model engine solver support)
set(below_colours text model engine)
set(below_timer text model engine solver/shortest)
set(below_timer/store text model engine solver/shortest timer)
set(below_text/qt text)
set(below_cli ${core_folders} timer timer/store text/qt)
set(below_view text model)
set(below_ui/common text text/qt model engine solver support challenge view)
set(below_ui/help ${below_ui/common} view ui/common)
set(below_ui/speed ${below_ui/common} view ui/common)
set(below_ui/main ${core_folders} text/qt view ui/common ui/help ui/speed)
foreach(mode ui/autosolve ui/support ui/challenge ui/colours)
  set(below_${mode} ${below_ui/main} ui/main)
endforeach()
set(below_ui/shortest ${below_ui/main} ui/main ui/autosolve)
set(below_ui/timer ${below_ui/main} ui/main timer timer/store)
# The graphs' module: Qt Charts behind the one header it shares with the timer's window.
set(below_ui/timer/charts ui/timer)
set(below_ui/modes ${below_ui/main} ui/main ui/autosolve ui/shortest ui/support ui/challenge ui/colours ui/timer
    timer timer/store)

set(layers)
macro(layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;INCLUDES" ${ARGN})
  list(APPEND layers ${name})
  set(folders_${name} ${LAYER_FOLDERS})
  set(includes_${name} ${LAYER_INCLUDES})
endmacro()
include(${TABLE})

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(probe ${WORK}/probe.cpp)

# 0 when `header` is found with the include folders of `layer`; the compiler's
# complaint in `complaint` otherwise.
function(preprocess layer header result complaint)
  file(WRITE ${probe} "#include \"${header}\"\n")
  set(flags -std=c++20 -fPIC -E -o /dev/null)
  foreach(dir ${includes_${layer}})
    list(APPEND flags -I${dir})
  endforeach()
  execute_process(COMMAND ${CXX} ${flags} ${probe}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
  set(${result} ${code} PARENT_SCOPE)
  set(${complaint} "${errors}" PARENT_SCOPE)
endfunction()

function(first_header folder out)
  file(GLOB headers RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h)
  list(SORT headers)
  set(header "")
  if(headers)
    list(GET headers 0 header)
  endif()
  set(${out} "${header}" PARENT_SCOPE)
endfunction()

set(all_folders)
foreach(layer ${layers})
  list(APPEND all_folders ${folders_${layer}})
endforeach()
foreach(folder ${all_folders})
  if(NOT DEFINED below_${folder})
    message(SEND_ERROR "${folder}: no place in the direction table")
  endif()
endforeach()

set(probes 0)
foreach(layer ${layers})
  set(allowed ${folders_${layer}})
  foreach(folder ${folders_${layer}})
    list(APPEND allowed ${below_${folder}})
  endforeach()
  foreach(folder ${all_folders})
    if(folder IN_LIST allowed AND NOT folder IN_LIST folders_${layer})
      continue()  # may be used or not
    endif()
    first_header(${folder} header)
    if(header STREQUAL "")
      continue()  # a folder of sources only (the list of modes): nothing to include
    endif()
    preprocess(${layer} ${header} code complaint)
    math(EXPR probes "${probes} + 1")
    if(folder IN_LIST folders_${layer})
      if(NOT code EQUAL 0)
        message(SEND_ERROR "${layer} does not find its own ${header}:\n${complaint}")
      endif()
    elseif(NOT folder IN_LIST allowed)
      if(code EQUAL 0)
        message(SEND_ERROR "${layer} can include ${header}, against the direction")
      elseif(NOT complaint MATCHES "${header}: No such file")
        message(SEND_ERROR "${layer} including ${header} failed for another reason:\n${complaint}")
      endif()
    endif()
  endforeach()
endforeach()
message(STATUS "${probes} includes tried")
