# Debian's translations of Qt's own texts (qt6-translations-l10n), compiled into a Windows program
# as resources under :/qt-translations, where setUpQtForTheInterface looks first: the Windows
# build has no Qt installed to find them in.
function(dravik_embed_qt_translations target)
  if(NOT WIN32)
    return()
  endif()
  find_file(DRAVIK_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT DRAVIK_QTBASE_RU)
    message(FATAL_ERROR "qtbase_ru.qm is missing: scripts/windows installs qt6-translations-l10n")
  endif()
  set(qrc ${PROJECT_BINARY_DIR}/qt-translations/qt-translations.qrc)
  file(WRITE ${qrc}.in "<RCC><qresource prefix=\"/qt-translations\">\n"
    "<file alias=\"qtbase_ru.qm\">${DRAVIK_QTBASE_RU}</file>\n</qresource></RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  target_sources(${target} PRIVATE ${qrc})
endfunction()
