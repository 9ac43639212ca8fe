# Translations of the editor: Qt Linguist .ts files kept in app/translations, one for each
# language (NAME_LANGUAGE.ts), brought up to date with their sources by
# `cmake --build build --target update_translations` (lupdate), compiled at build time (lrelease)
# and embedded in the target under :/translations. Each is remembered, so that the tests check it
# is up to date and finished (tests/app/check-translation.cmake).
function(dravik_add_translation target)
  cmake_parse_arguments(ARG "" "" "TS_FILES;SOURCES;LUPDATE_OPTIONS" ${ARGN})
  qt_add_translations(${target}
    TS_FILES ${ARG_TS_FILES}
    SOURCES ${ARG_SOURCES}
    RESOURCE_PREFIX /translations
    LUPDATE_OPTIONS ${ARG_LUPDATE_OPTIONS})
  string(REPLACE ";" "|" sources "${ARG_SOURCES}")
  string(REPLACE ";" "|" options "${ARG_LUPDATE_OPTIONS}")
  foreach(ts IN LISTS ARG_TS_FILES)
    set_property(GLOBAL APPEND PROPERTY DRAVIK_TRANSLATIONS ${ts})
    set_property(GLOBAL PROPERTY "DRAVIK_TRANSLATION_SOURCES_${ts}" "${sources}")
    set_property(GLOBAL PROPERTY "DRAVIK_TRANSLATION_OPTIONS_${ts}" "${options}")
  endforeach()
endfunction()
