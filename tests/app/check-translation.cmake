# Whether a translation file is up to date with its sources and finished: lupdate, run on a copy
# with the build's own sources and options, changes nothing, and no message waits for its
# translation. Run by ctest with -DLUPDATE= -DTS= -DSOURCES= -DOPTIONS= (lists separated by |)
# -DWORK= (a folder of its own).
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" options "${OPTIONS}")
get_filename_component(name "${TS}" NAME)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/${name}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${options} ${sources} -ts "${copy}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
endif()
file(READ "${TS}" kept)
file(READ "${copy}" updated)
if(NOT kept STREQUAL updated)
  execute_process(COMMAND diff -u "${TS}" "${copy}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name} is not up to date with the sources: run `cmake --build build --target update_translations` "
    "and translate what it adds.\n${difference}")
endif()
file(STRINGS "${TS}" waiting REGEX "type=\"(unfinished|vanished|obsolete)\"")
list(LENGTH waiting count)
if(count GREATER 0)
  message(FATAL_ERROR "${name} has ${count} message(s) without a finished translation")
endif()
