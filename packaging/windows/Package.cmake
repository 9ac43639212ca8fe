# The Windows packages of both programs, made by scripts/windows: a zip that unpacks into one
# folder of its own, and an NSIS installer for one user (NSIS.template.in beside this file).

# The maps come from maps/, into share/dravik-font/maps beside the programs, where they look.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/README.txt DESTINATION .)

# Qt as the DLLs and plugin folders beside the programs that Qt's deployment tool would lay out,
# so that a user can put another build of Qt 6.4 in their place (its LGPL asks for that). MinGW's
# runtime is linked into each of them and into the programs: no other DLL ships.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Stripped as the programs are: Qt's own build keeps its symbols.
foreach(dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dll}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

# The licences of what the programs are built with, as Debian ships them with the same sources,
# the full texts of the LGPL and the GPL that Qt is used under, and what the installer shows.
set(linked_in
  "Qt libqt6core6"
  "FreeType libfreetype6"
  "libpng libpng16-16"
  "zlib zlib1g"
  "CLI11 libcli11-dev"
  "nlohmann-json nlohmann-json3-dev"
  "MinGW-w64-runtime mingw-w64-x86-64-dev"
  "GCC-runtime-libraries gcc-mingw-w64-x86-64-posix-runtime")
foreach(entry IN LISTS linked_in)
  separate_arguments(entry)
  list(GET entry 0 name)
  list(GET entry 1 package)
  if(NOT EXISTS /usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "/usr/share/doc/${package}/copyright is missing: scripts/windows installs ${package}")
  endif()
  install(FILES /usr/share/doc/${package}/copyright DESTINATION licences RENAME ${name}.txt)
endforeach()
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licences RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licences RENAME GPL-3.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/licence-en.txt ${CMAKE_CURRENT_LIST_DIR}/licence-ru.txt DESTINATION licences)

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME dravik-font-editor)
set(CPACK_PACKAGE_VENDOR "Dravik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the bitmap font files of the game")
set(CPACK_PACKAGE_FILE_NAME dravik-font-editor-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Dravik Font Editor")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Dravik Font Editor")
set(CPACK_STRIP_FILES ON)
# A 64-bit installer for 64-bit programs (Wine without its 32-bit half runs no other).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${DRAVIK_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DRAVIK_ICON_ICO})
set(CPACK_DRAVIK_LICENCE_EN ${CMAKE_CURRENT_LIST_DIR}/licence-en.txt)
set(CPACK_DRAVIK_LICENCE_RU ${CMAKE_CURRENT_LIST_DIR}/licence-ru.txt)
set(CPACK_DRAVIK_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PerGenerator.cmake)
include(CPack)
