# Each Windows program's resources, from packaging/windows/program.rc.in: the manifest, the icon
# and a version block of its own. Included once both programs' targets exist.
# FILEVERSION wants four numbers.
set(version_numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
list(TRANSFORM version_numbers REPLACE "^$" "0")
list(LENGTH version_numbers count)
while(count LESS 4)
  list(APPEND version_numbers 0)
  math(EXPR count "${count} + 1")
endwhile()
list(JOIN version_numbers "," DRAVIK_VERSION_COMMAS)
set(DRAVIK_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/programs.manifest)

function(dravik_program_resources target description)
  set(DRAVIK_PROGRAM ${target})
  set(DRAVIK_PROGRAM_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/resources/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${DRAVIK_ICON_ICO};${DRAVIK_MANIFEST}")
  add_dependencies(${target} program_icon)
endfunction()

dravik_program_resources(dravik-font-editor "Dravik Font Editor: the editor of the game's bitmap fonts")
dravik_program_resources(dravik-font "dravik-font: shows, compares and converts the game's bitmap fonts")
