# The Debian package: `cpack -G DEB` in the build tree (scripts/package.sh builds a Release tree
# and runs it). The dependencies come from dpkg-shlibdeps over the installed program and library.
# Who maintains the package: the control file's Maintainer and the copyright file's contact.
set(DUOVEX_MAINTAINER "Seed 7108eb71 maintainers <maintainers@users.noreply.c-seed-7108eb71.example>"
  CACHE STRING "The package's maintainer, \"Name <address>\"")
set(DUOVEX_COPYRIGHT "2026 Duovex developers" CACHE STRING "The copyright file's holder line")
set(DUOVEX_LICENSE "other" CACHE STRING "The copyright file's licence name")
set(DUOVEX_LICENSE_TEXT "All rights reserved." CACHE STRING "The copyright file's licence text")
set(CPACK_PACKAGE_NAME duovex)
set(CPACK_PACKAGE_VENDOR "Duovex developers")
set(CPACK_PACKAGE_CONTACT "${DUOVEX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUOVEX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compare two folder trees or two text files side by side")
set(CPACK_PACKAGE_DESCRIPTION
  "Duovex compares two folder trees and two text files side by side and brings the sides into
line: copy, synchronise, delete and rename between the sides, step through text differences,
copy lines across, save either side, print or save reports. Headless modes compare files and
write reports for scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY duovex)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Windows on a Wayland desktop without going through XWayland, and Qt's standard buttons and
# dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The window library is found beside the program, not on the library path; dpkg-shlibdeps must
# not look for it as a system library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# Debian's policy wants the copyright file in the package's doc folder.
configure_file(${CMAKE_SOURCE_DIR}/share/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/duovex)
include(CPack)
