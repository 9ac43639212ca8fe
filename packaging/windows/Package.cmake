# The Windows packages of both programs, made by scripts/windows: a zip to unpack anywhere and an
# NSIS installer (Start-menu entry, uninstaller, a per-user install that needs no administrator).

# The maps come from maps/, into share/dravik-font/maps beside the programs, where they look.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/README.txt DESTINATION .)

# The licences of what is linked into the programs, as Debian ships them with the same sources.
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

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME dravik-font-editor)
set(CPACK_PACKAGE_VENDOR "Dravik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the bitmap font files of the game")
set(CPACK_PACKAGE_FILE_NAME dravik-font-editor-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Dravik Font Editor")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Dravik Font Editor")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_EXECUTABLES dravik-font-editor "Dravik Font Editor")
set(CPACK_NSIS_PACKAGE_NAME "Dravik Font Editor ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Dravik Font Editor")
set(CPACK_NSIS_INSTALLED_ICON_NAME dravik-font-editor.exe)
# Per user: into the user's own programs folder, with the user's rights alone.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
# A 64-bit installer for 64-bit programs (Wine without its 32-bit half runs no other).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CMake's own installer script, made per user throughout: it would switch to all users (the
# machine's programs folder, Start menu and registry) whenever the user is an administrator.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel user" nsis_template "${nsis_template}")
string(REPLACE "SetShellVarContext all" "SetShellVarContext current" nsis_template "${nsis_template}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PerGenerator.cmake)
include(CPack)
