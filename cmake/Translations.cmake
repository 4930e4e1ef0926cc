# The program's texts in other languages than Japanese: translations/*.ts,
# kept up to date from the sources by lupdate (target update_translations, run
# by hand after a text changes), made into .qm files by lrelease at build time
# and compiled into the program as resources under :/i18n. Japanese, the
# language of the sources, needs no file.
#   tavio_translations(target TS file... SOURCES folder...)
find_program(TAVIO_LUPDATE NAMES lupdate lupdate-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
find_program(TAVIO_LRELEASE NAMES lrelease lrelease-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH)
if(NOT TAVIO_LUPDATE OR NOT TAVIO_LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease are missing: install qt6-l10n-tools")
endif()

# The core marks the texts of its tables with TAVIO_TEXT(context, text)
# (text/TranslatedText.h). The texts its code hands straight to the windows'
# hooks (the support stages' stageText("..."), the solver's fail("...")) are
# read where they are written, as QT_TR_NOOP: lupdate files them under the
# class or namespace of the call and says that class has no Q_OBJECT, which is
# as it should be for the core; ui/common/QtText.h looks them up there.
set(TAVIO_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines -silent
    -tr-function-alias QT_TRANSLATE_NOOP+=TAVIO_TEXT,QT_TR_NOOP+=stageText,QT_TR_NOOP+=fail)

function(tavio_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 TR "" "" "TS;SOURCES")
  set(sources)
  foreach(folder ${TR_SOURCES})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/translations/sources.lst)
  string(REPLACE ";" "\n" list_text "${sources}")
  file(WRITE ${list_file}.new "${list_text}\n")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
  set_property(GLOBAL PROPERTY TAVIO_TRANSLATION_SOURCES ${list_file})

  set(qm_files)
  foreach(ts ${TR_TS})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${TAVIO_LRELEASE} -silent ${CMAKE_CURRENT_SOURCE_DIR}/${ts} -qm ${qm}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ts}
      COMMENT "Making ${name}.qm" VERBATIM)
    list(APPEND qm_files ${qm})
    list(APPEND ts_paths ${CMAKE_CURRENT_SOURCE_DIR}/${ts})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} tavio_translations PREFIX /i18n BASE ${CMAKE_BINARY_DIR}/translations
    FILES ${qm_files})
  add_custom_target(update_translations
    COMMAND ${TAVIO_LUPDATE} ${TAVIO_LUPDATE_OPTIONS} -I ${CMAKE_CURRENT_SOURCE_DIR} @${list_file} -ts ${ts_paths}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Bringing the translations up to date with the sources" VERBATIM)
endfunction()
