# A translation of the editor: a Qt Linguist .ts file kept in app/translations, brought up to date
# with its sources by `cmake --build build --target update_translations` (lupdate), compiled at
# build time (lrelease) and embedded in the target under :/translations. Each is remembered, so
# that the tests check it is up to date and finished (tests/app/check-translation.cmake).
function(dravik_add_translation target)
  cmake_parse_arguments(ARG "" "TS_FILE" "SOURCES;LUPDATE_OPTIONS" ${ARGN})
  qt_add_translations(${target}
    TS_FILES ${ARG_TS_FILE}
    SOURCES ${ARG_SOURCES}
    RESOURCE_PREFIX /translations
    LUPDATE_OPTIONS ${ARG_LUPDATE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY DRAVIK_TRANSLATIONS ${ARG_TS_FILE})
  string(REPLACE ";" "|" sources "${ARG_SOURCES}")
  string(REPLACE ";" "|" options "${ARG_LUPDATE_OPTIONS}")
  set_property(GLOBAL PROPERTY "DRAVIK_TRANSLATION_SOURCES_${ARG_TS_FILE}" "${sources}")
  set_property(GLOBAL PROPERTY "DRAVIK_TRANSLATION_OPTIONS_${ARG_TS_FILE}" "${options}")
endfunction()
