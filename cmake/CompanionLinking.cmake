# How dravik-font is linked on Linux with GCC: with link-time optimisation over the libraries it
# stands on, every section it never calls left out, and the C++ runtime linked in. The kernel maps
# a program's code 64 KiB at a time around each page it runs, so the companion's scattered code and
# the shared libstdc++ (whose symbol tables the loader reads through too) cost a conversion 1.5 to
# 2.5 MiB of peak memory and a millisecond of start-up beyond a bare program doing the same work
# with the same libraries; packed together, what a command runs fits in a few of those windows.
#
# The libraries below the companion are compiled once for every program: their objects carry the
# optimiser's intermediate code beside the machine code (fat objects). A program that is not
# optimised at link time (the editor, the tests) is linked with -fno-lto and takes the machine
# code as before; the companion, marked below, takes the intermediate code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
  set(DRAVIK_COMPANION_LTO ON)
else()
  set(DRAVIK_COMPANION_LTO OFF)
endif()

# At most as many jobs as the build is asked to take; GCC's own default would take every core.
set(companion_lto -flto=4)

# A library the companion links: its objects fat, its functions and data in sections of their own.
function(dravik_companion_library library)
  if(NOT DRAVIK_COMPANION_LTO)
    return()
  endif()
  target_compile_options(${library} PRIVATE ${companion_lto} -ffat-lto-objects -ffunction-sections -fdata-sections)
  target_link_options(${library} INTERFACE $<$<NOT:$<BOOL:$<TARGET_PROPERTY:DRAVIK_LINK_TIME_OPTIMISED>>>:-fno-lto>)
endfunction()

# The companion itself, optimised at link time over those libraries.
function(dravik_companion_program program)
  if(NOT DRAVIK_COMPANION_LTO)
    return()
  endif()
  set_property(TARGET ${program} PROPERTY DRAVIK_LINK_TIME_OPTIMISED ON)
  target_compile_options(${program} PRIVATE ${companion_lto} -ffunction-sections -fdata-sections)
  target_link_options(${program} PRIVATE ${companion_lto} -Wl,--gc-sections -static-libstdc++ -static-libgcc)
endfunction()
