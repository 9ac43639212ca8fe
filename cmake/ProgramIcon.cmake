# The editor's icon in every size a desktop or Windows asks for, drawn from its SVG at build time
# (rsvg-convert, librsvg2-bin): PNGs for Linux's hicolor theme, and on Windows one .ico of them
# all (icotool, icoutils) for both programs, the installer and the uninstaller.
set(DRAVIK_ICON_SIZES 16 24 32 48 64 128 256)
set(DRAVIK_ICON_SVG ${PROJECT_SOURCE_DIR}/app/icons/org.dravik.FontEditor.svg)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(DRAVIK_ICON_PNGS "")
foreach(size IN LISTS DRAVIK_ICON_SIZES)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/org.dravik.FontEditor.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${DRAVIK_ICON_SVG}
    DEPENDS ${DRAVIK_ICON_SVG}
    VERBATIM)
  list(APPEND DRAVIK_ICON_PNGS ${png})
endforeach()

if(WIN32)
  find_program(ICOTOOL icotool REQUIRED)
  set(DRAVIK_ICON_ICO ${PROJECT_BINARY_DIR}/icons/dravik-font-editor.ico)
  # The 256-pixel picture stays PNG inside the .ico, as Windows keeps it; the others are bitmaps.
  list(GET DRAVIK_ICON_PNGS -1 large_png)
  set(small_pngs ${DRAVIK_ICON_PNGS})
  list(REMOVE_AT small_pngs -1)
  add_custom_command(OUTPUT ${DRAVIK_ICON_ICO}
    COMMAND ${ICOTOOL} --create --output ${DRAVIK_ICON_ICO} ${small_pngs} --raw=${large_png}
    DEPENDS ${DRAVIK_ICON_PNGS}
    VERBATIM)
  add_custom_target(program_icon ALL DEPENDS ${DRAVIK_ICON_ICO})
else()
  add_custom_target(program_icon ALL DEPENDS ${DRAVIK_ICON_PNGS})
  foreach(size IN LISTS DRAVIK_ICON_SIZES)
    install(FILES ${PROJECT_BINARY_DIR}/icons/${size}x${size}/org.dravik.FontEditor.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${DRAVIK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
