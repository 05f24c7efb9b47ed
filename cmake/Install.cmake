# Install layout: the program, the window library it opens and the help file in one program
# folder (where the program also looks for plugins), a link to the program on the PATH, and the
# desktop entry, icons, AppStream metadata and manual page where desktops and man look for them.
include(GNUInstallDirs)

set(DUOVEX_PROGRAM_DIR lib/duovex CACHE STRING "The program folder, relative to the prefix")
set(DUOVEX_SHARE ${CMAKE_SOURCE_DIR}/share)
# The icon theme sizes of share/icons/duovex-SIZE.png (scripts/icons.sh renders them).
set(DUOVEX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS duovex RUNTIME DESTINATION ${DUOVEX_PROGRAM_DIR})
if(TARGET duovex_windows)
  install(TARGETS duovex_windows LIBRARY DESTINATION ${DUOVEX_PROGRAM_DIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/help/DUOVEX16.HLP DESTINATION ${DUOVEX_PROGRAM_DIR})
if(DUOVEX_QM_FILES)
  install(FILES ${DUOVEX_QM_FILES} DESTINATION ${DUOVEX_PROGRAM_DIR}/translations)
endif()

# bin/duovex is a relative link, so the tree works under any prefix and DESTDIR; the program
# finds its folder through /proc/self/exe, which names the link's target.
file(RELATIVE_PATH duovex_link_target /prefix/${CMAKE_INSTALL_BINDIR}
  /prefix/${DUOVEX_PROGRAM_DIR}/duovex)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-link)
file(CREATE_LINK ${duovex_link_target} ${CMAKE_BINARY_DIR}/install-link/duovex SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-link/duovex DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${DUOVEX_SHARE}/duovex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DUOVEX_SHARE}/io.github.duovex.Duovex.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DUOVEX_SHARE}/icons/duovex.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS DUOVEX_ICON_SIZES)
  install(FILES ${DUOVEX_SHARE}/icons/duovex-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME duovex.png)
endforeach()
# The manual page is installed compressed, as Debian keeps them, when gzip is there.
find_program(DUOVEX_GZIP gzip)
if(DUOVEX_GZIP)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/duovex.1.gz
    COMMAND ${DUOVEX_GZIP} -9nc ${CMAKE_SOURCE_DIR}/doc/duovex.1 > ${CMAKE_BINARY_DIR}/duovex.1.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/duovex.1)
  add_custom_target(duovex_man ALL DEPENDS ${CMAKE_BINARY_DIR}/duovex.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/duovex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${CMAKE_SOURCE_DIR}/doc/duovex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
